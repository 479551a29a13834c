/*
 * Runs the six racial chests, from payment through the dealt races to the experience poured into
 * them. Most of the work happens in the controller's draw: it lists the chests, raises levels,
 * darkens the screen, then lets chest_handler open, pour or close; step handles just the exit and
 * the free respec, and neither while a chest is open. An opening is tracked by opening_chest_, the
 * dealt races by race_ and the experience still to give by xp_pool. The new and level-up flags sit
 * in GameState, where new_texts reads them to label the cards.
 */
#include "market/racial.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "display/plain_text.h"
#include "runtime/approx.h"
#include "state/race_levels.h"

namespace fv {

namespace {

using G = GameState;

// Slots count from 1 in these tables, in kCardY and in race_, so index 0 is a filler.
constexpr double G::*kNew[] = {nullptr, &G::new1, &G::new2, &G::new3};
constexpr double G::*kLevelUp[] = {nullptr, &G::lvlup1, &G::lvlup2, &G::lvlup3};
constexpr Colour kMagenta{255, 0, 255};

constexpr double kIconX = 40, kFirstRow = 50, kRowStep = 86, kButtonDy = 44;
constexpr double kCardX = 180;
constexpr double kCardY[] = {0, 190, 340, 490};
constexpr double kOverlayTop = 0.8, kOverlayStep = 0.05;

Entity* button(const Runtime& rt, int k) { return family_member(rt, kRacialButton, k); }
Entity* icon(const Runtime& rt, int k) { return family_member(rt, kRacialIcon, k); }
Entity* card(const Runtime& rt, int slot) { return family_member(rt, kRaceReward, slot); }
double button_depth(const Runtime& rt) {
  const Entity* b = button(rt, 1);
  return b ? b->depth : 0;
}
// Turns a stored race into an array index. Anything outside 1 to 16 becomes 0, which callers take
// as no race, as in the slots a chest does not fill.
int race_index(double race) {
  return race >= 1 && race <= 16 ? static_cast<int>(race) : 0;
}

template <size_t... I>
void place_chests(ScreenDef& s, std::index_sequence<I...>) {
  (s.place<racial_button<I + 1>>(kIconX, kFirstRow + kRowStep * I + kButtonDy), ...);
  (s.place<racial_icon<I + 1>>(kIconX, kFirstRow + kRowStep * I), ...);
}

}  // namespace

// Within bands, top_roll is cumulative: chest 2 gives races 1 to 4 on rolls 1 to 50, 5 to 7 on 51
// to 95 and 8 to 10 on 96 to 100. draw_chest_list depends on the texts: chest 1 needs exactly
// three lines for its countdown to be coloured as the fourth, and the respec line is recognised by
// its exact wording.
const std::array<RacialChest, 6> kRacialChests{{
    {"ADVENTURER'S CHEST", &G::chests_1, 0, 1, 10, {{70, 1, 4}, {100, 5, 7}},
     {"CONTAINS 1 X RACE, WORTH 10 RACIAL XP", "GREAT CHANCE FOR COMMON RACE",
      "MODERATE CHANCE FOR UNCOMMON RACE"}},
    {"HEROIC CHEST", &G::chests_2, 60, 2, 30, {{50, 1, 4}, {95, 5, 7}, {100, 8, 10}},
     {"CONTAINS 2 X RACES, WORTH 30 RACIAL XP EA.", "GOOD CHANCE FOR COMMON RACE",
      "GOOD CHANCE FOR UNCOMMON RACE", "SMALL CHANCE FOR RARE RACE", "COMES WITH FREE PARTY RESPEC"}},
    {"PREMIUM CHEST", &G::chests_3, 110, 2, 40, {{50, 5, 7}, {95, 8, 10}, {100, 11, 12}},
     {"CONTAINS 2 X RACES, WORTH 40 RACIAL XP EA.", "GOOD CHANCE FOR UNCOMMON RACE",
      "GOOD CHANCE FOR RARE RACE", "SMALL CHANCE FOR EPIC RACE", "COMES WITH FREE PARTY RESPEC"}},
    {"POTENT CHEST", &G::chests_4, 220, 3, 30, {{50, 8, 10}, {95, 11, 12}, {100, 13, 14}},
     {"CONTAINS 3 X RACES, WORTH 30 RACIAL XP EA.", "GOOD CHANCE FOR RARE RACE",
      "GOOD CHANCE FOR EPIC RACE", "SMALL CHANCE FOR LEGENDARY RACE", "COMES WITH FREE PARTY RESPEC"}},
    {"POWERFUL CHEST", &G::chests_5, 410, 3, 40, {{65, 11, 12}, {95, 13, 14}, {100, 15, 16}},
     {"CONTAINS 3 X RACES, WORTH 40 RACIAL XP EA.", "GOOD CHANCE FOR EPIC RACE",
      "GOOD CHANCE FOR LEGENDARY RACE", "SMALL CHANCE FOR MYTHIC RACE", "COMES WITH FREE PARTY RESPEC"}},
    {"MYTHIC CHEST", &G::chests_6, 750, 2, 50, {{50, 13, 14}, {100, 15, 16}},
     {"CONTAINS 2 X RACES, WORTH 50 RACIAL XP EA.", "GOOD CHANCE FOR LEGENDARY RACE",
      "GOOD CHANCE FOR MYTHIC RACE", "COMES WITH FREE PARTY RESPEC"}},
}};

// The first band whose top reaches the roll wins, so bands must stand in rising order. In chest 1
// a roll of 70 gives races 1 to 4 and 71 gives 5 to 7. A roll above the last top gets the last
// band, and chest numbers are clamped to 1 to 6.
ChestBand chest_band(int chest, int roll) {
  const auto& bands = kRacialChests[std::clamp(chest, 1, 6) - 1].bands;
  for (const ChestBand& b : bands)
    if (roll <= b.top_roll) return b;
  return bands.back();
}

int race_rarity(double race) {
  int rarity = 1;
  // The bounds fall, and each one that holds overwrites the rarity before it, so the tightest
  // decides. Race 9 passes 16, 14, 12 and 10 but not 7 and ends at 3. In rising order every race
  // up to 16 would end at 6.
  const std::pair<double, int> bounds[] = {{16, 6}, {14, 5}, {12, 4}, {10, 3}, {7, 2}, {4, 1}};
  for (const auto& [bound, r] : bounds)
    if (race <= bound) rarity = r;
  return rarity;
}

// ---- The controller -------------------------------------------------------------------------

void racial_controller::create() {
  SideScreenController::create();
  opening_chest_.fill(0);
  race_.fill(0);
  noppa_.fill(0);
  // Starts at 1, not 0, because draw_glows uses the rarity less one as the picture index.
  rarity_.fill(1);
  for (int k = 2; k <= 6; ++k) chest_cost_[k] = kRacialChests[k - 1].price;
  xp_pool = xp_gotten = 0;
  alpha = bigartiangle = 0;
  bigartitaustascale = 4;
  GameState& g = gs();
  // These flags live in GameState and outlast the controller, so a new visit clears them.
  g.new1 = g.new2 = g.new3 = g.lvlup1 = g.lvlup2 = g.lvlup3 = 0;
}

int racial_controller::open_chest() const {
  for (int k = 1; k <= 6; ++k)
    if (approx_eq(opening_chest_[k], 1)) return k;
  return 0;
}

int racial_controller::draw_roll(int lo, int hi) {
  if (!scripted_rolls.empty()) {
    // Clamping keeps a scripted value inside the asked range, so a scripted race cannot leave its
    // band.
    const int v = std::clamp(scripted_rolls.front(), lo, hi);
    scripted_rolls.erase(scripted_rolls.begin());
    return v;
  }
  return static_cast<int>(rt().random().irandom_range(lo, hi));
}

void racial_controller::step() {
  // Not while a chest is open: leaving mid-pour would lose the experience still in the pool.
  if (open_chest()) return;
  if (const Entity* back = rt().named(racial_back::kind_name); back && back->released_over()) {
    exit_to_battle(game());
    return;
  }
  const Entity* respec = rt().named(free_respec::kind_name);
  // The respec button stays on the screen, merely undrawn, when none are held, so the count has to
  // be tested here as well.
  if (respec && respec->released_over() && approx_gt(gs().free_respecs, 0)) {
    gs().free_respecs -= 1;
    leave_side_screen(game(), "create_char");
  }
}

// Compares the experience poured by earlier draws with the stored threshold, for the three dealt
// races. Locked races at level 0 are passed over, and level 5 is the last that can rise, so 6 is
// the top. race_ keeps its races after a chest closes, so a threshold met by the last point still
// counts in the next draw.
void racial_controller::race_level_up() {
  GameState& g = gs();
  for (int k = 1; k <= 3; ++k) {
    const int r = race_index(race_[k]);
    if (!r) continue;
    const double level = g.race_level_[r];
    if (!(approx_ge(g.race_xp_cur_[r], g.race_xp_needed_[r]) && level > 0 && approx_le(level, 5))) continue;
    // A race dealt twice levels once, at its first slot, since its experience is then 0; this loop
    // marks its later slots too, so each of its cards shows the line.
    for (int j = k; j <= 3; ++j)
      if (j == k || race_[j] == race_[k]) g.*kLevelUp[j] = 1;
    g.race_level_[r] += 1;
    // Starts over at 0: with a need of 20, a race at 21 keeps nothing of the extra point.
    g.race_xp_cur_[r] = 0;
  }
}

void racial_controller::open(int k) {
  GameState& g = gs();
  const RacialChest& c = kRacialChests[k - 1];
  double& stock = g.*c.stock;
  // Given for chests 2 to 6 however they are paid for, from stock or with caps.
  if (k >= 2) g.free_respecs += 1;
  // Stock is used up before anything else. Only when chest 1 has none does its countdown start
  // again, shortened by the merchant bonus; an opening from stock leaves the timer alone.
  if (approx_gt(stock, 0)) {
    stock -= 1;
  } else if (k == 1) {
    g.chest_1_timer_cur = g.chest_1_timer_max - g.merchant_bonus_chest_1_timer;
  } else {
    g.caps -= chest_cost_[k];
  }
  opening_chest_[k] = 1;

  Random& rnd = rt().random();
  // All three slots roll, even those the chest does not fill, and before any race is drawn.
  // Scripted rolls therefore run as three rolls first, then one race for each filled slot.
  for (int s = 1; s <= 3; ++s) {
    rnd.randomize();
    noppa_[s] = draw_roll(1, 100);
  }
  for (int s = 1; s <= 3; ++s) {
    if (s > c.slots) {
      race_[s] = 0;
      continue;
    }
    const ChestBand b = chest_band(k, static_cast<int>(noppa_[s]));
    race_[s] = draw_roll(b.first_race, b.last_race);
  }
  for (int s = 1; s <= c.slots; ++s) {
    double& level = g.race_level_[race_index(race_[s])];
    // Level 0 means locked. The first slot with a locked race lifts it to 1, so a second slot with
    // the same race finds it unlocked and is not flagged here.
    if (approx_eq(level, 0)) {
      level = 1;
      g.*kNew[s] = 1;
    }
  }
  // Copies the flag to slots that repeat a newly unlocked race. new2 must be settled first,
  // because new3 may be taken from it.
  if (approx_eq(g.new1, 1) && race_[2] == race_[1]) g.new2 = 1;
  if ((approx_eq(g.new1, 1) && race_[3] == race_[1]) || (approx_eq(g.new2, 1) && race_[3] == race_[2]))
    g.new3 = 1;
  // The unlocked races get their thresholds now, so the tap frame's lines read 20, not 0.
  refresh_race_xp_needed(g);
}

void racial_controller::reveal_lines(int k) {
  Draw& d = rt().draw();
  const GameState& g = gs();
  for (int s = 1; s <= kRacialChests[k - 1].slots; ++s) {
    const Entity* c = card(rt(), s);
    const int r = race_index(race_[s]);
    if (!c || !r) continue;
    const double need = g.race_xp_needed_[r];
    // An empty bar without a need; never past full.
    const double fill = need > 0 ? std::clamp(g.race_xp_cur_[r] / need, 0.0, 1.0) : 0;
    // The bar's width is 1.5 at full: 5 of 20 gives a fill of 0.25 and a width of 0.375.
    d.sprite("HB_bosstimer", 0, 156, c->y + 12, 1.5 * fill, 1);
    d.set_font("main_font");
    d.set_halign(HAlign::center);
    d.set_valign(VAlign::top);
    d.set_colour(light_orange);
    d.text(180, c->y - 79, g.race_draw_[r]);
    draw_centred_small(d, 180, c->y + 10, whole_text(g.race_xp_cur_[r]) + "/" + whole_text(need));
    draw_centred_small(d, 180, c->y + 20, "LVL " + whole_text(g.race_level_[r]));
  }
}

// Takes one chest through its opening, once per draw. The same call that opens a chest goes on to
// draw its lines, fill the pool and pour the first point. release_spent is shared by the six calls
// of one draw.
void racial_controller::chest_handler(int k, bool& release_spent) {
  GameState& g = gs();
  const RacialChest& c = kRacialChests[k - 1];
  const Entity* b = button(rt(), k);
  const double stock = g.*c.stock;
  // Chest 1 opens from stock or once its timer has run out, never for caps; the others open from
  // stock or for their price.
  const bool affordable = k == 1 ? (approx_gt(stock, 0) || approx_le(g.chest_1_timer_cur, 0))
                                 : (approx_gt(stock, 0) || approx_ge(g.caps, chest_cost_[k]));
  if (!release_spent && b && b->released_over() && !open_chest() && affordable) {
    open(k);
  } else if (approx_eq(opening_chest_[k], 1) && rt().input().released() && approx_le(xp_pool, 0)) {
    opening_chest_[k] = 0;
    xp_gotten = 0;
    g.new1 = g.new2 = g.new3 = g.lvlup1 = g.lvlup2 = g.lvlup3 = 0;
    // The release that ends a reveal opens nothing under it.
    release_spent = true;
  }
  if (!approx_eq(opening_chest_[k], 1)) return;
  reveal_lines(k);
  // xp_gotten lets the pool fill once per opening; without it the pool would fill again each time
  // it ran dry.
  if (approx_eq(xp_gotten, 0)) {
    xp_pool += c.xp;
    xp_gotten = 1;
  }
  // One point per draw goes to every filled slot while the pool drops by one, so the pool counts
  // points per race. Chest 2 pours for 30 draws and gives each of its two races 30; a race in both
  // slots gains two a draw.
  if (approx_gt(xp_pool, 0)) {
    for (int s = 1; s <= c.slots; ++s)
      if (const int r = race_index(race_[s])) g.race_xp_cur_[r] += 1;
    xp_pool -= 1;
  }
}

void racial_controller::draw_chest_list(Draw& d) {
  const GameState& g = gs();
  draw_side_top_bar(d);
  d.set_font("main_font");
  d.set_halign(HAlign::right);
  d.set_valign(VAlign::top);
  d.set_colour(c_white);
  d.text(340, 3, whole_text(g.caps) + "X");

  // The caps icon marks a price, so chests with stock, which open without caps, go without it.
  for (int k = 2; k <= 6; ++k)
    if (const Entity* b = button(rt(), k); b && approx_le(g.*kRacialChests[k - 1].stock, 0))
      d.sprite("caps_icon_single", 0, b->x - 28, b->y + 1);
  for (int k = 1; k <= 6; ++k) {
    Entity* b = button(rt(), k);
    if (!b) continue;
    const bool stocked = approx_gt(g.*kRacialChests[k - 1].stock, 0);
    if (k == 1) {
      const bool waiting = approx_gt(g.chest_1_timer_cur, 0) && !stocked;
      b->sprite = waiting ? "button_gray" : "button_green";
      draw_caption(d, b->x, b->y, waiting ? "OPENS" : "OPEN", waiting ? "SOON" : "CHEST",
                   VAlign::top);
    } else {
      b->sprite = stocked ? "button_green" : "button_purple";
      draw_caption(d, b->x, b->y, stocked ? "OPEN" : "BUY",
                   stocked ? "CHEST" : whole_text(chest_cost_[k]), VAlign::top);
    }
  }
  for (int k = 1; k <= 6; ++k) {
    const Entity* i = icon(rt(), k);
    if (!i) continue;
    const RacialChest& c = kRacialChests[k - 1];
    draw_left(d, i->x + 70, i->y, c.name, "main_font", kMagenta, false);
    // A copy, because chest 1 adds its countdown to it on each draw and the table is const.
    std::vector<std::string> lines(c.lines.begin(), c.lines.end());
    if (k == 1) lines.push_back("OPENS IN " + format_hms(g.chest_1_timer_cur));
    for (size_t n = 0; n < lines.size(); ++n) {
      Colour col = c_white;
      if (k == 1 && n == 3) col = light_green;
      if (lines[n] == "COMES WITH FREE PARTY RESPEC") col = light_orange;
      draw_left(d, i->x + 70, i->y + 16 + 10 * static_cast<double>(n), lines[n], "small_font", col, false);
    }
  }
}

void racial_controller::draw_glows(Draw& d) {
  bigartiangle += 1;
  const int k = open_chest();
  if (!k) return;
  // The glow is centred 16 above the card's position, the same point where new_texts writes "NEW".
  for (int s = 1; s <= kRacialChests[k - 1].slots; ++s)
    if (const Entity* c = card(rt(), s))
      d.sprite("big_arti_tausta", rarity_[s] - 1, c->x, c->y - 16, bigartitaustascale, bigartitaustascale,
               bigartiangle, c_white, 0.7);
}

// The order here is the layering: list first, dark cover over it, glows on the cover, then the
// reveal's lines from the handlers.
void racial_controller::draw() {
  depth = button_depth(rt()) - 1;
  Draw& d = rt().draw();
  GameState& g = gs();
  draw_chest_list(d);

  // Read before the handlers run, so the cover, cards and glows follow one draw after the opening
  // tap, while the handler writes its lines in the tap's own draw.
  const int open_k = open_chest();
  for (Entity* e : {rt().named(racial_caps_icon::kind_name), rt().named(racial_back::kind_name)})
    if (e) e->visible = open_k == 0;
  for (int k = 1; k <= 6; ++k) {
    const Entity* i = icon(rt(), k);
    const double stock = g.*kRacialChests[k - 1].stock;
    if (!i || !approx_gt(stock, 0)) continue;
    d.set_font("main_font");
    d.set_halign(HAlign::center);
    d.set_colour(c_white);
    d.text(i->x + 32, i->y, "X" + whole_text(stock));
  }
  // Shows as many cards as the open chest has slots: one for chest 1, three for chests 4 and 5.
  for (int s = 1; s <= 3; ++s)
    if (Entity* c = card(rt(), s))
      c->visible = open_k && s <= kRacialChests[open_k - 1].slots;

  race_level_up();

  if (open_k) {
    // From 0, sixteen steps of 0.05 reach 0.8; the small margin stops a seventeenth when the sum
    // lands a hair below.
    if (alpha < kOverlayTop - 1e-9) alpha += kOverlayStep;
    d.set_colour(c_black);
    d.set_alpha(alpha);
    d.rectangle(0, 0, 360, 640, false);
    // Without this the glows and texts drawn next would be see-through as well.
    d.set_alpha(1);
  }
  draw_glows(d);

  bool release_spent = false;
  for (int k = 1; k <= 6; ++k) chest_handler(k, release_spent);

  // Comes after the handlers, which may just have dealt new races; the glows pick the rarities up
  // in the next draw.
  for (int s = 1; s <= 3; ++s) rarity_[s] = race_rarity(race_[s]);
  for (int s = 1; s <= 3; ++s)
    if (Entity* c = card(rt(), s)) {
      c->image_speed = 0.4;
      if (const int r = race_index(race_[s])) c->sprite = "race_ukko_" + std::to_string(r);
    }
  // Done last, so that the next draw's race_level_up measures a raised race against the need of
  // its new level.
  refresh_race_xp_needed(g);
}

// ---- The widgets ----------------------------------------------------------------------------

void RacialIcon::create() {
  MarketArt::create();
  // Cuts the prefix off the kind to get the number: "racial_icon_3" becomes "chest_icon_3". The -
  // 1 leaves out the terminating zero that sizeof counts.
  sprite = "chest_icon_" + std::string(kind()).substr(sizeof(kRacialIcon) - 1);
}

// The controller's drawing shows and hides the caps icon, the exit and the cards, which stand in
// front of it, so a reveal opens and closes whole in one frame.
void racial_caps_icon::create() {
  MarketArt::create();
  // Set after the base create, which writes a depth of its own. Two below the buttons is one in
  // front of the controller, which draws at one below.
  depth = button_depth(rt()) - 2;
  visible_at_turn = true;
}

void racial_back::create() {
  sprite = "button_orange";
  image_speed = 0;
  depth = -2;
  visible_at_turn = true;
}

void racial_back::draw() {
  depth = -2;
  draw_self();
  draw_caption(rt().draw(), x, y, "EXIT", "VENDOR", VAlign::top);
}

void free_respec::create() {
  sprite = "button_blue";
  image_speed = 0;
}

void free_respec::draw() {
  depth = button_depth(rt()) - 1;
  if (!approx_gt(gs().free_respecs, 0)) return;
  draw_self();
  draw_caption(rt().draw(), x, y, "FREE", "RESPEC", VAlign::top);
}

void RewardCard::create() {
  MarketArt::create();
  visible_at_turn = true;
}

// Sets its depth from the chest buttons, in front of the controller's dark cover; cards 2 and 3
// keep the fixed -2 of their constructor, which is the same place while the buttons are at depth
// 0.
void race_reward_1::create() {
  RewardCard::create();
  visible = false;
  depth = button_depth(rt()) - 2;
}

// Swings the scale in steps of 0.05, with large and small as the direction. Both blocks can run in
// one step: on reaching 1.3 the first turns round and the second takes 0.05 off at once, so the
// largest size drawn is 1.25, while the smallest is 0.8.
void new_texts::step() {
  if (approx_eq(large, 1)) {
    if (scale < 1.3 - 1e-9) scale += 0.05;
    if (approx_ge(scale, 1.3)) {
      large = 0;
      small = 1;
    }
  }
  if (approx_eq(small, 1)) {
    if (scale > 0.8 + 1e-9) scale -= 0.05;
    if (approx_le(scale, 0.8)) {
      small = 0;
      large = 1;
    }
  }
}

void new_texts::draw() {
  const Entity* first = rt().named(race_reward_1::kind_name);
  // Well in front of the cards, so the words are not covered by the pictures they label.
  depth = (first ? first->depth : 0) - 25;
  Draw& d = rt().draw();
  const GameState& g = gs();
  const Entity* cards[] = {nullptr, rt().named(race_reward_1::kind_name), rt().named(race_reward_2::kind_name),
                           rt().named(race_reward_3::kind_name)};
  d.set_font("main_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  for (int s = 1; s <= 3; ++s) {
    if (!cards[s] || !approx_eq(g.*kNew[s], 1)) continue;
    const double x = cards[s]->x, y = cards[s]->y - 16;
    // Four black copies, each a pixel off, form the outline; they use the same scale as the yellow
    // one, so it pulses along.
    d.set_colour(c_black);
    d.text_transformed(x, y - 1, "NEW", scale, scale, 0);
    d.text_transformed(x, y + 1, "NEW", scale, scale, 0);
    d.text_transformed(x - 1, y, "NEW", scale, scale, 0);
    d.text_transformed(x + 1, y, "NEW", scale, scale, 0);
    d.set_colour(c_yellow);
    d.text_transformed(x, y, "NEW", scale, scale, 0);
  }
  d.set_valign(VAlign::top);
  for (int s = 1; s <= 3; ++s)
    if (cards[s] && approx_eq(g.*kLevelUp[s], 1))
      draw_centred_small(d, 180, cards[s]->y - 63, "LEVEL UP! DMG AND HP X2", light_green);
}

ScreenDef racialchests_screen() {
  ScreenDef s;
  s.name = "racialchests";
  s.background = Colour{34, 30, 46};
  // The chests come first: the caps icon and the first card read button 1's depth in their create
  // and fall back to 0 without it.
  place_chests(s, std::make_index_sequence<6>{});
  s.place<racial_caps_icon>(343, 4);
  s.place<racial_back>(300, 606);
  s.place<free_respec>(180, 606);
  s.place<race_reward_1>(kCardX, kCardY[1]);
  s.place<race_reward_2>(kCardX, kCardY[2]);
  s.place<race_reward_3>(kCardX, kCardY[3]);
  s.place<new_texts>(0, 0);
  s.place<racial_controller>(0, 0);
  return s;
}

}  // namespace fv
