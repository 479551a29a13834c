#include "battle/rm_main.h"

#include "state/clocks.h"

#include <algorithm>
#include <cmath>

#include "battle/bonuses.h"
#include "battle/boss_banners.h"
#include "battle/coins.h"
#include "battle/enemy.h"
#include "battle/heroes.h"
#include "battle/leaderboard_boards.h"
#include "battle/top_bar.h"
#include "display/plain_text.h"
#include "runtime/approx.h"
#include "state/clocks.h"
#include "state/money_screen.h"
#include "state/resets.h"
#include "state/run_end.h"
#include "state/save_file.h"

namespace fv {

namespace {

// Each offset moves by its speed x 2 x game_speed pixels a frame. The layers are drawn back to
// front, so the slowest stands at the back and the ground, the fastest, in front.
struct LayerScroll {
  double rm_main::*offset;
  double speed;
  int layer;  // index into the screen's five layers, 0 at the back
};
constexpr LayerScroll kLayers[] = {
    {&rm_main::xx1, 1.5, 4},  // the ground
    {&rm_main::xx2, 0.4, 1},
    {&rm_main::xx3, 0.6, 3},
    {&rm_main::xx4, 0.4, 2},
    {&rm_main::xx5, 0.2, 0},  // the sky
};

bool is(double field, double value) { return approx_eq(field, value); }

constexpr Colour kTopBarOrange{255, 160, 64};

// The top bar's outline is black; the text itself white at its top-left corner and orange at
// the other three, or one colour throughout.
void outlined_corners(Draw& d, double x, double y, const std::string& text, Colour tl, Colour rest) {
  d.set_colour(c_black);
  d.text(x - 1, y, text);
  d.text_again(x + 1, y);
  d.text_again(x, y - 1);
  d.text_again(x, y + 1);
  d.text_again_colour(x, y, tl, rest, rest, rest, 1);
}

}  // namespace

namespace {

HeroFigures hero_figures(const Runtime& rt, const char* kind) {
  const auto* hero = dynamic_cast<const UnitStats*>(rt.named(kind));
  if (!hero) return {};
  return {hero->dmg_min, hero->dmg_max, hero->atk_speed};
}

}  // namespace

std::optional<BattleFigures> battle_figures(const Runtime& rt) {
  if (rt.screen() != "main") return std::nullopt;
  const Entity* enemy = rt.named("enemy");
  if (!enemy) return std::nullopt;
  BattleFigures b;
  b.heroes = {hero_figures(rt, "ukko"), hero_figures(rt, "helper1"), hero_figures(rt, "helper2")};
  if (const auto* stats = dynamic_cast<const UnitStats*>(enemy)) b.enemy_hp_max = stats->hp_max;
  return b;
}

void rm_main::create() {
  GameState& g = gs();
  Runtime& r = rt();
  depth = -20;  // the top bar in front of the units
  // The clocks pay the offline gold from the figures of the battle that stands.
  hand_over_battle_figures(game(), &battle_figures);
  money_screen(g);
  r.create<screen_tint>(0, 0).depth = -100;
  if (is(g.leaderboards, 1)) alarm[2] = 60;
  autosave.arm(*this, true);  // the temporary save at 30 frames, the copy at 150
  if (is(g.sound, 1)) {
    Audio& a = r.audio();
    if (a.is_playing("music")) a.set_gain("music", 1, 2500);
    if (a.is_playing("music_intro")) a.set_gain("music_intro", 0, 2500);
    if (!a.is_playing("music")) {
      a.play("music", true);
      a.set_gain("music", 0, 0);
      a.set_gain("music", 1, 2500);
    }
  }
  g.draw_dust.clear();
  xx1 = xx2 = xx3 = xx4 = xx5 = 0;
  // The enemy standing at entry walks in from beyond the right edge.
  for (enemy* e : r.all<enemy>()) e->x = 600;
  for (int slot = 1; slot <= 3; ++slot)
    if (Hero* h = hero_in_slot(r, slot)) h->attack_anim = 0;
  g.boss_fight_mini = g.boss_fight = 0;
  money_screen(g);
}

void rm_main::keys() {
  Input& in = rt().input();
  // Under the run result the way out is the result's own last tap.
  if (in.key_pressed(key_back) && !prestige_under_way(gs())) {
    save(game());
    rt().goto_screen("main_menu");
  }
  // Only with --developer; the reset asks nothing and saves nothing.
  if (in.key_released(key_r)) developer_reset(game());
}

void rm_main::one_time_refund() {
  if (!is(gs().skillreseted090, 0)) return;
  const int coins = skill_point_refund(gs());
  const Hero* u = hero_in_slot(rt(), 1);
  const double y0 = u ? u->y : 0, depth0 = u ? u->depth - 1 : 0;
  for (int i = 0; i < coins; ++i) rt().create<caps_100>(180, y0).depth = depth0;
}

void rm_main::scroll_layers() {
  const GameState& g = gs();
  if (!is(g.walking_anim, 1)) return;
  auto& layers = rt().layers();
  for (const LayerScroll& l : kLayers) {
    this->*l.offset -= l.speed * 2 * g.game_speed;
    layers[l.layer].x = this->*l.offset;
  }
}

void rm_main::spawn_wave() {
  GameState& g = gs();
  Runtime& r = rt();
  const Hero* h[4] = {nullptr, hero_in_slot(r, 1), hero_in_slot(r, 2), hero_in_slot(r, 3)};
  auto row = [&](int slot) { return h[slot] ? h[slot]->y : 0; };
  // The count is raised up to three times; each raise makes its slot's enemy only when the
  // count became that slot.
  for (int slot = 1; slot <= 3; ++slot) {
    if (!(g.enemies_spawned_per_wave < g.max_enemies_per_wave)) continue;
    g.enemies_spawned_per_wave += 1;
    if (!is(g.enemies_spawned_per_wave, slot)) continue;
    // Each on the row of one hero, hired or not; the enemy takes its depth from its row.
    switch (slot) {
      case 1: r.create<enemy>(550, row(1)); break;
      case 2: r.create<enemy>(550, row(2) + 20); break;
      case 3: r.create<enemy>(550, row(3) - 20); break;
    }
  }
}

void rm_main::end_wave() {
  GameState& g = gs();
  Runtime& r = rt();
  if (!(g.enemies_killed_per_wave >= g.max_enemies_per_wave)) return;
  if (is(g.wave, 10)) {
    heal(r);
    for (int slot = 1; slot <= 3; ++slot)
      if (Hero* h = hero_in_slot(r, slot)) h->ressed = 1;
  }
  // The troll's party perk: a full heal after the mini boss.
  if (is(g.wave, 5) && party_member_has_race(r, g.cows, 7)) heal(r);
  if (!is(g.boss_fight_halted, 1)) g.wave += 1;
  g.max_enemies_per_wave =
      is(g.wave, 5) || is(g.wave, 10) ? 1 : static_cast<double>(r.random().irandom_range(1, 3));
  g.enemies_spawned_per_wave = 0;
  g.enemies_killed_per_wave = 0;
}

void rm_main::advance_stage() {
  GameState& g = gs();
  if (!(g.wave > 10)) return;
  g.wave = 1;
  if (g.stage < kLastStage) {
    g.area += 1;
    if (g.area > 30) g.area = 1;
    g.stage += 1;
  }
}

void rm_main::boss_flags() {
  GameState& g = gs();
  g.boss_fight_mini = is(g.wave, 5) ? 1 : 0;
  g.boss_fight = is(g.wave, 10) ? 1 : 0;
  if (g.boss_fight_mini == 1 || g.boss_fight == 1) {
    if (!rt().exists<boss_text>()) rt().create<boss_text>(360, 200).depth = -10;
    if (!rt().exists<boss_text2>()) rt().create<boss_text2>(1, 240).depth = -10;
  }
}

void rm_main::show_party() {
  const GameState& g = gs();
  Runtime& r = rt();
  Entity* weapons[4] = {nullptr, r.first<ase>(), r.first<ase_helper1>(), r.first<ase_helper2>()};
  for (int slot = 1; slot <= 3; ++slot) {
    Hero* h = hero_in_slot(r, slot);
    const bool shown = h && is(h->active, 1) && g.cows >= slot - kTolerance;
    if (h) h->visible = shown;
    if (weapons[slot]) weapons[slot]->visible = shown;
  }
}

void rm_main::step() {
  GameState& g = gs();
  keys();
  one_time_refund();
  scroll_layers();  // by the walking flag of the previous frame
  g.walking_anim = 1;
  if (const enemy* first = rt().first<enemy>(); first && first->x <= 300) g.walking_anim = 0;
  spawn_wave();
  end_wave();
  advance_stage();
  boss_flags();
  show_party();
  aggregate_bonuses(g, rt().clock().weekday());
}

void rm_main::draw_top_bar() {
  const GameState& g = gs();
  Draw& d = rt().draw();
  const Entity* money = rt().named("money_icon");
  const Entity* dust = rt().named("dust_icon");
  const Entity* caps = rt().named("caps_icon");
  const Entity* speed = rt().named("speed_icon");
  const Entity* wave_icon = rt().named("waves");
  d.set_font("title_font");
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::middle);
  d.set_alpha(1);
  if (money) outlined_corners(d, money->x + 16, money->y + 4, g.draw_money, c_white, kTopBarOrange);
  if (dust) outlined_corners(d, dust->x + 16, dust->y + 4, g.draw_dust, c_white, kTopBarOrange);
  if (caps) outlined_corners(d, caps->x + 16, caps->y + 4, plain_text(g.caps), c_white, kTopBarOrange);
  if (!money) return;
  const double line = money->y + 4;
  if (wave_icon) {
    d.set_halign(HAlign::center);
    outlined_corners(d, wave_icon->x, line, "STAGE: " + plain_text(g.stage), c_white, c_white);
  }
  d.set_font("small_font");
  d.set_halign(HAlign::left);
  if (speed)
    outlined_corners(d, speed->x + 10, money->y + 20, "X" + plain_text(g.game_speed), c_white, c_white);
  if (wave_icon) {
    // Placed by the width of the overall wave number's label, not of the stage label drawn.
    d.set_font("title_font");
    const double w = d.string_width("STAGE: " + plain_text((g.stage - 1) * 10 + g.wave));
    d.set_font("small_font");
    outlined_corners(d, wave_icon->x + w / 2, line, "(ms" + plain_text(g.max_stage) + ")",
                     kTopBarOrange, kTopBarOrange);
  }
}

void rm_main::draw() {
  GameState& g = gs();
  draw_top_bar();
  const bool boss = g.boss_fight == 1 || g.boss_fight_mini == 1;
  if (boss) {
    // The bar shows the time left before this frame's countdown; empty without a limit.
    const double share = g.boss_timer_max > 0 ? std::clamp(g.boss_timer_cur / g.boss_timer_max, 0.0, 1.0) : 0;
    rt().draw().sprite("HP_bar_tausta", 0, 100, 86, 5, 1);
    rt().draw().sprite("HB_bosstimer", 0, 100, 86, 5 * share, 1);
    if (g.boss_timer_cur > 0) g.boss_timer_cur -= g.game_speed;
  } else {
    g.boss_timer_cur = g.boss_timer_max;
  }
  if (g.stage > g.max_stage) g.max_stage = g.stage;
}

void rm_main::post_scores() {
  const GameState& g = gs();
  Leaderboard& board = rt().leaderboard();
  if (board.signed_in()) board.sign_in();
  // Scores go out only for a signed-in player.
  if (!board.signed_in()) return;
  boards::post_scores(g, board);
}

void rm_main::on_alarm(int i) {
  if (autosave.on_alarm(game(), *this, i)) return;
  if (i == 2 && is(gs().leaderboards, 1)) {
    post_scores();
    alarm[2] = 600;
  }
}

void rm_main::destroyed() { autosave.release(); }

}  // namespace fv
