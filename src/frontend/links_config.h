#pragma once
// Every web address the game opens. They are fixed here, never read from the save or any other
// file, and all are https; the link opener refuses anything else.
namespace fv::links_config {

// The title screen's community links.
inline constexpr const char* chat_invite = "https://fogrimvale.example/community/chat";
inline constexpr const char* forum = "https://fogrimvale.example/community/forum";
inline constexpr const char* social_page = "https://fogrimvale.example/social";
// MORE GAMES in the title screen's options.
inline constexpr const char* more_games = "https://fogrimvale.example/games";
// The game's own store page, for the review prompt.
inline constexpr const char* store_page = "https://fogrimvale.example/store";

}  // namespace fv::links_config
