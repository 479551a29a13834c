#pragma once
// The artifact tables: items with their names, flavour lines and material ladders, the type
// bases, the prefixes and suffixes with their words, powers and bonus texts, and the roll bounds.
// The controller's creation writes them into `game_state`, step by step in its own order.
#include <array>
#include <string>

#include "state/game_state.h"

namespace fv::arti {

// The material ladder of an item: which table of `game_state` its word comes from.
enum class Ladder { none, metal, armor, wood, spell, jewelry };
Ladder ladder_of(double id);
// The ladder's table in the record, or null for none.
const Texts<6>* ladder_table(const GameState& g, Ladder l);
// The word of an item at a rarity 0..6 ("" for no ladder or another rarity).
std::string material_word(const GameState& g, double id, double rarity);

// "COMMON" .. "MYTHIC" for 1..6, "" otherwise.
std::string rarity_word(double rarity);

// The creation's table steps, each writing only its own fields.
void set_type_bases(GameState& g);       // the three bases, 25 each
void set_prefix_powers(GameState& g);    // arti_prefix_power_perlvl_1..10
void set_suffix_powers(GameState& g);    // arti_suffix_power_perlvl_1..11
void set_prefix_words(GameState& g);     // arti_max_prefix, arti_prefix_name emptied, the words
void set_suffix_words(GameState& g);     // arti_max_suffix, arti_suffix_name emptied, the words
void set_bonus_texts(GameState& g);      // types, prefixes, suffixes; each after emptying its line
void set_item_names(GameState& g);       // arti_name emptied, the names with entry 0
void set_flavour_lines(GameState& g);    // arti_desc1/2 emptied, the lines with entry 0
void set_material_ladders(GameState& g); // arti_material emptied, the five ladders

// Index of an item id in 0..29 (family × 10 + n - 1), or -1.
int item_index(double id);
// The 30 ids in family order.
extern const std::array<int, 30> kItemIds;

}  // namespace fv::arti
