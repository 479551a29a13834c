/*
 * Shows a scrolling help page built from a fixed table. The table is made once, and
 * help_controller draws all of it on every draw, shifted by its own y, which dragging changes.
 * Stage numbers are filled in as the lines are drawn, so they follow the game state. help_button
 * opens the screen, and help_back leads back to the battle.
 */
#include "frontend/help.h"

#include <cmath>

#include "display/plain_text.h"
#include "display/text.h"

namespace fv {

namespace {

using K = HelpItem::Kind;

constexpr Colour kSectionTitle{0, 255, 255};
// The table's y positions are spaced by hand for this step. ENGINEERS HUT at 439 has nine lines,
// at 449 to 529, and the next title stands at 559.
constexpr double kLineStep = 10;

// Each item gives its title, kind, icon, y position and body lines. The positions count from the
// top of the page, not from the item before, so inserting an item or adding lines may mean moving
// every later one down by hand. A line may hold {stage} or {whole}, which help_line replaces.
std::vector<HelpItem> make_page() {
  return {
      {"CURRENCIES IN FOGRIM VALE", K::section, "", 34, {}},
      {"", K::currency, "help_currency_1", 44,
       {"COINS ARE THE BASIC CURRENCY OF FOGRIM VALE.", "YOU GAIN THEM BY KILLING MONSTERS",
        "AND BY BREAKING CRATES."}},
      {"", K::currency, "help_currency_2", 84,
       {"BOTTLE CAPS ARE THE VALUABLE CURRENCY.", "YOU GAIN THEM BY COMPLETING ACHIEVEMENTS",
        "AND BY BREAKING BARRELS,", "OR YOU CAN WIN THEM BY PLAYING", "SPINNING GNOME."}},
      {"", K::currency, "help_currency_3", 144,
       {"FOGRIM SHARDS ARE GAINED BY PRESTIGING,", "PRESTIGING AFTER STAGE {whole}",
        "THEY ARE SPENT ON BUYING AND", "UPGRADING ARTIFACTS AND ON", "UNLOCKING CLASSES."}},
      {"", K::currency, "help_currency_4", 204,
       {"METAL SCRAPS ARE DROPPED BY BIG BOSSES", "AT STAGE 20 AND AFTER.", "THEY ARE USED TO CRAFT",
        "DRONE PARTS."}},
      {"", K::currency, "help_currency_5", 254,
       {"PET VOUCHERS BUY PETS.", "YOU EARN THEM WITH DAILY REWARDS", "AND IN THE FACTORY."}},
      {"", K::currency, "help_currency_6", 294,
       {"FISHING BAITS CATCH FISH ON THE FISHING POND.", "YOU EARN THEM WITH DAILY REWARDS",
        "AND IN THE FACTORY."}},
      {"", K::currency, "help_currency_7", 334,
       {"SPINNING GNOME TOKENS PLAY THE", "SPINNING GNOME MINI GAME.",
        "YOU EARN THEM WITH DAILY REWARDS", "AND IN THE FACTORY."}},
      {"", K::currency, "help_currency_8", 384,
       {"RUNE TOKENS ARE GAINED BY RESETTING", "THE RUNES. THEY ARE USED TO",
        "REDISTRIBUTE RUNES."}},
      {"ENGINEERS HUT", K::section, "help_icon_1", 439,
       {"IN THE ENGINEERS HUT YOU CRAFT AND UPGRADE", "DRONE PARTS WITH SCRAP METAL.",
        "BIG BOSSES DROP SCRAP METAL FROM STAGE 20 ON.",
        "DRONE PARTS RAISE THE DAMAGE OF YOUR HEROES,", "THE GOLD YOU LOOT AND MORE.",
        "CRAFT EVERY PART OF A TYPE TO", "COMPLETE THAT TYPE'S SET.",
        "COMPLETE SETS BOOST YOUR GOLD,", "DAMAGE AND MORE."}},
      {"THE SHELTER", K::section, "help_icon_2", 559, {"THE VILLAGE IS THE HEART OF FOGRIM VALE."}},
      {"FOGRIM FACTORY", K::entry, "help_icon_2_1", 599,
       {"THE FACTORY MINI GAME YIELDS FISH BAITS,", "SPINNING GNOME TOKENS AND PET VOUCHERS",
        "WHEN YOUR PUMPS REACH CERTAIN", "LEVELS."}},
      {"CLASS SKILLS", K::entry, "help_icon_2_8", 659,
       {"AT A PRESTIGE YOUR ACTIVE CLASSES COLLECT", "THE EXPERIENCE OF THE RUN AND LEVEL UP.",
        "EACH NEW CLASS LEVEL EARNS", "A CLASS SKILL POINT, WHICH BUYS", "CLASS SKILLS."}},
      {"HALL OF FAME", K::entry, "help_icon_2_9", 739,
       {"COMPARE YOUR ACHIEVEMENTS AND", "STATISTICS WITH OTHER", "PLAYERS."}},
      {"TROPHY ROOM", K::entry, "help_icon_2_2", 789,
       {"EARN TROPHIES AND MEDALS", "BY COMPLETING TASKS.", "EVERY TROPHY AND MEDAL COMES",
        "WITH A REWARD."}},
      {"EVENT MANAGER", K::entry, "help_icon_2_5", 849, {"SHOWS THE UPCOMING EVENTS."}},
      {"HALL OF RECORDS", K::entry, "help_icon_2_6", 889, {"GAME STATISTICS."}},
      {"FISHING POND", K::entry, "help_icon_2_4", 929,
       {"BAITS CATCH FISH.", "TAP THE POND TO CAST THE ROD.", "TAP WHILE THE BOBBER IS UNDER",
        "WATER TO CATCH THE FISH.", "A TAP WHILE THE BOBBER IS UNDER", "OR ON THE WATER USES UP",
        "A BAIT."}},
      {"SPINNING GNOME", K::entry, "help_icon_2_7", 1019,
       {"SPIN TOKENS PLAY THE SLOT MACHINE.", "EVERY SPIN WINS BOTTLE CAPS.",
        "PLAY WITH 1X OR 3X TOKENS:", "3X MAKES THE WINS THREE TIMES HIGHER.",
        "THE JACKPOT IS 5000 BOTTLE CAPS."}},
      {"PET VENDOR", K::entry, "help_icon_2_3", 1089,
       {"TRADE PET VOUCHERS FOR PETS.", "PETS GIVE PASSIVE BONUSES SUCH AS", "GOLD OR DAMAGE.",
        "ONE PET AT A TIME IS ACTIVE AND", "ACCOMPANIES YOUR PARTY."}},
      {"ARTIFACTS", K::section, "help_icon_3", 1159,
       {"SHARDS FROM PRESTIGING BUY AND UPGRADE", "ARTIFACTS.",
        "ARTIFACTS RAISE YOUR DAMAGE, THE GOLD", "YOU GAIN AND MORE.",
        "EACH ARTIFACT HAS A BASE STAT, A PREFIX", "AND A SUFFIX. LEVELLING AN ARTIFACT",
        "RAISES ALL THREE.", "FURTHER ARTIFACT SLOTS ARE UNLOCKED", "WITH BOTTLE CAPS."}},
      {"MARKETPLACE", K::section, "help_icon_4", 1279, {"THE MARKETPLACE SELLS POWERFUL UPGRADES."}},
      {"DAILY REWARDS", K::entry, "help_market_1", 1319,
       {"DAILY REWARDS ALSO GIVE", "V.I.P EXPERIENCE.", "EACH REWARD YOU COLLECT ADDS",
        "A FURTHER 10% GOLD."}},
      {"RUNE VENDOR", K::entry, "help_market_2", 1379,
       {"BOTTLE CAPS BUY RUNES.", "A RESET OF THE RUNES GIVES", "1 RUNE TOKEN FOR EACH 250 CAPS",
        "SPENT ON RUNES."}},
      {"RACIAL CHESTS", K::entry, "help_market_3", 1439,
       {"CHESTS UNLOCK NEW RACES AND GIVE", "RACIAL EXPERIENCE, WHICH RAISES",
        "A RACE'S LEVEL."}},
      {"VIDEDURO FACTORY", K::entry, "help_market_4", 1489,
       {"THE BOTTLE CAP FOUNTAIN.", "IT YIELDS BOTTLE CAPS", "EVERY 12 HOURS."}},
      {"TRAVELING MERCHANT", K::entry, "help_market_5", 1539,
       {"THE MERCHANT SELLS ITEMS", "THAT GIVE PERMANENT", "BOOSTS."}},
      {"V.I.P ROOM", K::entry, "help_market_8", 1679,
       {"COLLECTING A DAILY REWARD EARNS", "20 V.I.P EXPERIENCE.", "V.I.P EXPERIENCE RAISES YOUR",
        "V.I.P LEVEL, WHICH OPENS", "V.I.P TRAITS."}},
      {"PRESTIGE", K::section, "help_icon_5", 1759,
       {"YOU CAN PRESTIGE UPON REACHING STAGE {stage}.",
        "PRESTIGING EARNS YOU SHARDS, WHICH BUY AND", "UPGRADE ARTIFACTS AND UNLOCK CLASSES.",
        "AT A PRESTIGE YOUR CLASSES ALSO GAIN", "CLASS EXPERIENCE."}},
      {"MODIFY PARTY", K::section, "", 1839,
       {"YOU MAY CHANGE YOUR PARTY FOR FREE", "AFTER A PRESTIGE.",
        "CHANGING IT WITHOUT A PRESTIGE CUTS THE", "CLASS EXPERIENCE OF THE RUN BY 50%."}},
      {"RACES", K::section, "help_race", 1909,
       {"EACH RACE HAS ITS OWN STATS: STR, DEX,", "MAG AND OTHERS. THEY RAISE YOUR DAMAGE,",
        "ATTACK SPEED AND MORE.", "BELOW THE STATS THE PARTY SCREEN LISTS",
        "ONLY THE BENEFITS OF THE STATS.", "EACH RACE HAS A RACIAL GROUP PERK.",
        "A PERK DOES NOT STACK WHEN TWO OR MORE", "HEROES SHARE THE RACE."}},
      {"CLASSES", K::section, "help_class", 2019,
       {"EACH CLASS DEALS PHYSICAL, MAGICAL OR", "CHEMICAL DAMAGE.", "EVERY MONSTER RESISTS ONE",
        "OF THE THREE.", "MELEE CLASSES HIT ALL ENEMIES,", "RANGED CLASSES A SINGLE", "ENEMY."}},
  };
}

// The x positions of an item's icon, title and body, with the colour of its title.
struct Columns {
  double icon, title, body;
  Colour title_colour;
};
// Entries are indented 10 px further than sections, and their body 10 px more than their title,
// which shows them as parts of the section above.
Columns columns(K kind) {
  switch (kind) {
    case K::entry: return {30, 50, 60, light_green};
    case K::currency: return {20, 40, 40, c_white};
    // Sections leave the switch for the return below, which also serves as the fallback for a kind
    // without a case.
    case K::section: break;
  }
  return {20, 40, 40, kSectionTitle};
}

// Replaces every occurrence in place. The search goes on behind the inserted text, so a
// replacement that contained the token would not be replaced again without end. The token must not
// be empty, as an empty one is found at every position.
void replace_all(std::string& s, const std::string& token, const std::string& with) {
  for (size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + with.size()))
    s.replace(at, token.size(), with);
}

}  // namespace

// The page is built on the first call and kept, so the reference stays valid between draws and
// later calls cost nothing.
const std::vector<HelpItem>& help_page() {
  static const std::vector<HelpItem> page = make_page();
  return page;
}

// With a stage of 50.5, {stage} passes 50.5 to plain_text and {whole} passes 50.
std::string help_line(const char* line, double stage) {
  std::string s = line;
  // A line without a brace has nothing to replace and skips the number formatting.
  if (s.find('{') == std::string::npos) return s;
  replace_all(s, "{stage}", plain_text(stage));
  // An infinite or NaN stage goes to plain_text as it is, without rounding.
  replace_all(s, "{whole}", plain_text(std::isfinite(stage) ? std::floor(stage) : stage));
  return s;
}

// Here y is the scroll offset and not a place on the screen: 0 shows the top of the page, and
// negative values move the text up.
void help_controller::create() {
  SideScreenController::create();
  x = 0;
  y = 0;
  depth = 0;
}

void help_controller::step() {
  // The lookup can return null, so the button is tested before its release is read.
  if (const help_back* back = rt().first<help_back>(); back && back->released_over())
    exit_to_battle(game());
  // The upper bound of 0 keeps the top of the page from being dragged down. kLowest sets how far
  // the end can be pulled up, so it has to keep pace with the table's length.
  drag.step_y(rt().input(), y, {kLowest, 0});
}

// Walks the table from top to bottom and adds y to every position, with no test for items that lie
// outside the screen.
void help_controller::draw() {
  Draw& d = rt().draw();
  const double stage = gs().shards_stage_needed;
  d.set_font("small_font");
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  for (const HelpItem& item : help_page()) {
    const Columns c = columns(item.kind);
    const bool currency = item.kind == K::currency;
    // A currency item's text starts at title_y itself, and other kinds leave one line for the
    // title. The coins text at 44 runs 44, 54, 64, while FOGRIM FACTORY at 599 starts its text at
    // 609.
    const double first_line = currency ? item.title_y : item.title_y + kLineStep;
    // Icon and title are dereferenced to test for an empty string, so an item without one needs an
    // empty string and not null. The icon's y is 8 px below the first line in either case: 52 for
    // the coins, 617 for FOGRIM FACTORY.
    if (*item.icon)
      d.sprite(item.icon, 0, c.icon, y + (currency ? first_line + 8 : item.title_y + 18));
    if (*item.title) {
      d.set_colour(c.title_colour);
      d.text(c.title, y + item.title_y, item.title);
    }
    // Set again for each item, because a title may have changed the colour.
    d.set_colour(c_white);
    for (size_t i = 0; i < item.lines.size(); ++i)
      d.text(c.body, y + first_line + kLineStep * static_cast<double>(i), help_line(item.lines[i], stage));
  }
}

void help_back::create() {
  sprite = "help_back";
  image_speed = 0;
  // Below the controller's depth of 0, so the button stays in front of the text that scrolls
  // behind it.
  depth = -2;
}

// The button's own art goes first, so that the caption lies on top of it.
void help_back::draw() {
  draw_self();
  Draw& d = rt().draw();
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  draw_text_outlined(d, x, y - 12, "BACK TO", c_white);
  draw_text_outlined(d, x, y, "GAME", c_white);
}

void help_button::create() {
  sprite = "help_button";
  image_speed = 0;
  depth = -18;  // with the bottom menu's buttons
}

void help_button::step() {
  // The name must match the one that help_screen gives its ScreenDef.
  if (released_over()) open_side_screen(game(), "help");
}

ScreenDef help_screen() {
  ScreenDef s;
  s.name = "help";
  s.background = Colour{24, 28, 40};
  // The controller's position doubles as the scroll offset, so it starts at 0, as its create()
  // also sets. The back button is a separate entity and stays put while the page moves.
  s.place<help_controller>(0, 0);
  s.place<help_back>(300, 606);
  return s;
}

}  // namespace fv
