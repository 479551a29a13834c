/*
 * Holds the fixed artifact data in constant tables and copies it into the game state, from where
 * the recomputation reads names, words and powers. The setters therefore have to run before a
 * recomputation can give useful results. For a material word, the item id is turned into a table
 * row, the row names a ladder, the ladder selects one of five word lists in the game state, and
 * the rarity selects the word. Prefixes and suffixes are looked up directly by their number, with
 * row 0 standing for none.
 */
#include "artifacts/tables.h"

#include "artifacts/model.h"

namespace fv::arti {

namespace {

// One artifact: its id, display name, the ladder its material words come from, and the two halves
// of its flavour text.
struct Item {
  int id;
  const char* name;
  Ladder ladder;
  const char* line1;
  const char* line2;
};

// The order of the rows is fixed by item_index, which computes a row from the id instead of
// searching: ten rows for each group of ids, ascending without gaps. A row moved or inserted in
// the middle would give other items the wrong ladder.
constexpr std::array<Item, 30> kItems{{
    {1, "DAGGER", Ladder::metal, "Small enough to hide in a boot,", "sharp enough to matter."},
    {2, "SWORD", Ladder::metal, "A plain blade with a long memory", "of every fight it has won."},
    {3, "AXE", Ladder::metal, "Splits firewood by day and", "goblin helmets by night."},
    {4, "HAMMER", Ladder::metal, "Every foe looks like a nail", "to the one who swings this."},
    {5, "KATANA", Ladder::metal, "Folded a thousand times, or so", "the peddler swore."},
    {6, "CLEAVER", Ladder::metal, "Borrowed from the camp cook.", "He wants it back."},
    {7, "MAUL", Ladder::wood, "Heavy, slow and very convincing", "in any argument."},
    {8, "STAFF", Ladder::wood, "Good for walking, better for", "knocking sense into trolls."},
    {9, "WAND", Ladder::wood, "It hums softly when something", "nasty is near."},
    {10, "KNUCKLES", Ladder::metal, "For heroes who like to settle", "things up close."},
    {1001, "BLUNT PISTOL", Ladder::metal, "Fires round stones. Mostly", "in the right direction."},
    {1002, "BLUNT RIFLE", Ladder::metal, "A long barrel for bruises", "at a long range."},
    {1003, "REVOLVER", Ladder::metal, "Six chances to make a good", "first impression."},
    {1004, "SHOTGUN", Ladder::metal, "Aiming is optional.", "Hitting is not."},
    {1005, "SMG", Ladder::metal, "Spits lead faster than a", "gnome spits gossip."},
    {1006, "RIFLE", Ladder::metal, "Patient, precise and loud", "enough to wake the vale."},
    {1007, "SPELL BOOK", Ladder::spell, "Half the pages are spells,", "the rest are soup recipes."},
    {1008, "FLASK", Ladder::spell, "Do not drink it. Throw it.", "Then run."},
    {1009, "NANO-GUN", Ladder::metal, "Nobody knows who built it,", "but it works."},
    {1010, "BIO-GUN", Ladder::metal, "Shoots something green.", "Best not to ask what."},
    {2001, "ARMOR", Ladder::armor, "Dented in all the right places", "by those who tried."},
    {2002, "GLOVES", Ladder::armor, "Keeps the fingers warm and", "the grip steady."},
    {2003, "BOOTS", Ladder::armor, "Made for long roads and", "short tempers."},
    {2004, "BELT", Ladder::armor, "Holds up the trousers and", "the spirits."},
    {2005, "HELMET", Ladder::armor, "A dome of metal between", "your head and trouble."},
    {2006, "LEGGINGS", Ladder::armor, "Tight enough to march in,", "loose enough to run in."},
    {2007, "BRACERS", Ladder::armor, "They turn the blow that", "would have turned you."},
    {2008, "RING", Ladder::jewelry, "Found inside a fish. The fish", "did not need it."},
    {2009, "AMULET", Ladder::jewelry, "Warm to the touch even on", "the coldest nights."},
    {2010, "EARRING", Ladder::jewelry, "It whispers when enemies", "draw near."},
}};

// Rarity 1..6 of each ladder; entry 0 is "".
constexpr const char* kMetal[] = {"", "IRON", "BRONZE", "MITHRIL", "ADAMANTINE", "SARONITE",
                                  "CAVORITE"};
constexpr const char* kArmor[] = {"", "LEATHER", "IRON", "SNAKESKIN", "BRONZE", "WYRMSCALE",
                                  "MITHRIL"};
constexpr const char* kWood[] = {"", "HICKORY", "WALNUT", "ASHWOOD", "WHIPWOOD", "DREAMWOOD",
                                 "DARKWOOD"};
constexpr const char* kSpell[] = {"", "WEAK", "POTENT", "STRONG", "POWERFULL", "MASTERFULL", "OP"};
constexpr const char* kJewelry[] = {"", "IRON", "SILVER", "GOLD", "PLATINUM", "RUBY", "DIAMOND"};

constexpr const char* kRarityWords[] = {"", "COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY",
                                        "MYTHIC"};

constexpr const char* kTypeTexts[] = {"", "MELEE DAMAGE", "RANGED DAMAGE", "HIT POINTS"};

// A prefix or suffix: its word in the artifact's name, the bonus it gives per level, and the text
// that describes the bonus.
struct Affix {
  const char* word;
  double power;
  const char* text;
};
// The row number is the prefix number and must match the order of kPrefixKinds, which says where
// the bonus is stored. HEAVY is prefix 1, so at level 4 its 50 per level puts 200 into the
// physical damage array.
constexpr std::array<Affix, 11> kPrefixTable{{
    {"", 0, ""},
    {"HEAVY", 50, "PHYSICAL DAMAGE"},
    {"GLOWING", 50, "MAGIC DAMAGE"},
    {"EPIDEMIC", 50, "CHEMICAL DAMAGE"},
    {"GIGANTIC", 50, "HIT POINTS"},
    {"BRUTAL", 25, "CRIT DAMAGE"},
    {"BURGLAR'S", 25, "NON BOSS GOLD"},
    {"PROSPEROUS", 25, "BOSS GOLD"},
    {"MASTER'S", 2, "FOGRIM SHARDS"},
    {"THIEF'S", 25, "GOLDEN CRATE GOLD"},
    {"VETERAN'S", 2, "CLASS XP GAINED"},
}};
// Rows match kSuffixKinds in the same way. Since the level counts only up to 5, a row's power
// times 5 is the most one slot can give: CLERIC ends at 0.2 × 5 = 1.
constexpr std::array<Affix, 12> kSuffixTable{{
    {"", 0, ""},
    {"LUCK", 10, "CHANCE FOR EXTRA BOTTLE CAP FROM A BARREL"},
    {"GREED", 1, "GOLDEN CRATE CHANCE"},
    {"ANATOMY", 2, "CRITICAL CHANCE"},
    {"CHAOS", 2, "LESS BOSS HIT POINTS"},
    {"FOGRIM", 10, "MAX FOGRIM"},
    {"CLERIC", 0.2, "FASTER HERO REVIVE TIME"},
    {"ENGINEER", 5, "DRONE DAMAGE"},
    {"TICKING", 0.5, "FOGRIM REGENERATION"},
    {"BOAR", 2, "HIT POINTS"},
    {"WOLF", 1, "PARRY CHANCE"},
    {"GHOST", 1, "DODGE CHANCE"},
}};

// The three types share this base; the rest of a type bonus comes from rarity, the rolled factor
// and level.
constexpr double kTypeBase = 25;

// The array reference fixes the length at seven, so a word list with a missing or extra entry does
// not compile.
void fill_ladder(Texts<6>& t, const char* const (&words)[7]) {
  for (int r = 0; r <= 6; ++r) t[r] = words[r];
}

}  // namespace

const std::array<int, 30> kItemIds = [] {
  std::array<int, 30> ids{};
  for (size_t i = 0; i < kItems.size(); ++i) ids[i] = kItems[i].id;
  return ids;
}();

// The thousands digit picks the group of ten and the remainder the place in it: 1 gives 0, 1001
// gives 10 + 1 - 1 = 10, and 2010 gives 20 + 10 - 1 = 29. The check comes first because other ids,
// such as -1 for an empty slot, have no row.
int item_index(double id) {
  if (!is_item_id(id)) return -1;
  const int v = static_cast<int>(id);
  return (v / 1000) * 10 + v % 1000 - 1;
}

Ladder ladder_of(double id) {
  const int i = item_index(id);
  return i < 0 ? Ladder::none : kItems[i].ladder;
}

// The pointer refers into the given game state, so it is valid only as long as that object lives.
// Null means the id had no ladder, and callers have to test for it.
const Texts<6>* ladder_table(const GameState& g, Ladder l) {
  switch (l) {
    case Ladder::metal: return &g.arti_material_metal_;
    case Ladder::armor: return &g.arti_material_armor_;
    case Ladder::wood: return &g.arti_material_wood_;
    case Ladder::spell: return &g.arti_material_spell_;
    case Ladder::jewelry: return &g.arti_material_jewelry_;
    case Ladder::none: break;
  }
  return nullptr;
}

std::string material_word(const GameState& g, double id, double rarity) {
  const Texts<6>* t = ladder_table(g, ladder_of(id));
  // The range test is written as a negation so that NaN fails it too, and it precedes the cast to
  // an index. A fractional rarity such as 2.5 gives an empty word instead of being rounded down.
  if (!t || !(rarity >= 0 && rarity <= 6) || rarity != std::floor(rarity)) return "";
  return (*t)[static_cast<int>(rarity)];
}

// Reads the constant list, so it works before any setter has run; index_of maps an invalid rarity
// to 0, the empty word.
std::string rarity_word(double rarity) { return kRarityWords[index_of(rarity, 6)]; }

void set_type_bases(GameState& g) {
  g.arti_melee_dmg_per_lvl = g.arti_ranged_dmg_per_lvl = g.arti_gold_per_lvl = kTypeBase;
}

// The power goes through the member pointer that prefix_pass later reads, so table and
// recomputation agree on the field for each prefix number.
void set_prefix_powers(GameState& g) {
  for (int p = 1; p <= kPrefixes; ++p) g.*kPrefixKinds[p].power = kPrefixTable[p].power;
}

void set_suffix_powers(GameState& g) {
  for (int s = 1; s <= kSuffixes; ++s) g.*kSuffixKinds[s].power = kSuffixTable[s].power;
}

// Only entries 1..10 are written here; entry 0 is what the recomputation reads for a slot without
// a valid prefix.
void set_prefix_words(GameState& g) {
  g.arti_max_prefix = kPrefixes;
  g.arti_prefix_name.clear();
  for (int p = 1; p <= kPrefixes; ++p) g.arti_prefix_name_[p] = kPrefixTable[p].word;
}

void set_suffix_words(GameState& g) {
  g.arti_max_suffix = kSuffixes;
  g.arti_suffix_name.clear();
  for (int s = 1; s <= kSuffixes; ++s) g.arti_suffix_name_[s] = kSuffixTable[s].word;
}

void set_bonus_texts(GameState& g) {
  g.arti_desc_line1.clear();
  for (int t = 1; t <= 3; ++t) g.arti_desc_line1_[t] = kTypeTexts[t];
  g.arti_desc_line2.clear();
  for (int p = 1; p <= kPrefixes; ++p) g.arti_desc_line2_[p] = kPrefixTable[p].text;
  g.arti_desc_line3.clear();
  for (int s = 1; s <= kSuffixes; ++s) g.arti_desc_line3_[s] = kSuffixTable[s].text;
}

// The array is indexed by the id itself, not by the row, so it must reach 2010, and the entries
// between the id groups are left untouched.
void set_item_names(GameState& g) {
  g.arti_name.clear();
  g.arti_name_[0].clear();
  for (const Item& it : kItems) g.arti_name_[it.id] = it.name;
}

void set_flavour_lines(GameState& g) {
  g.arti_desc1.clear();
  g.arti_desc2.clear();
  g.arti_desc1_[0].clear();
  g.arti_desc2_[0].clear();
  for (const Item& it : kItems) {
    g.arti_desc1_[it.id] = it.line1;
    g.arti_desc2_[it.id] = it.line2;
  }
}

// Fills all five lists that ladder_table can return; until this has run, material_word finds
// whatever the game state held before.
void set_material_ladders(GameState& g) {
  g.arti_material.clear();
  fill_ladder(g.arti_material_metal_, kMetal);
  fill_ladder(g.arti_material_armor_, kArmor);
  fill_ladder(g.arti_material_wood_, kWood);
  fill_ladder(g.arti_material_spell_, kSpell);
  fill_ladder(g.arti_material_jewelry_, kJewelry);
}

}  // namespace fv::arti
