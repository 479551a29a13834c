#include "frontend/rm_main_menu.h"

#include <array>

#include "battle/battle_screen.h"
#include "battle/crates.h"
#include "battle/effects.h"
#include "battle/heroes.h"
#include "battle/top_bar.h"
#include "battle/weekday_events.h"
#include "frontend/front_text.h"
#include "frontend/links_config.h"
#include "runtime/approx.h"
#include "state/resets.h"

namespace fv {

namespace {

constexpr double kFadeMs = 2500;       // music handover between title and battle
constexpr double kToggleFadeMs = 500;  // the MUSIC option

bool on(double flag) { return approx_eq(flag, 1); }

// Where each named layer stands among the battle's five (see battle_layers).
constexpr int kBackground = 4, kBackgrounds_2 = 0, kBackgrounds_3 = 2, kBackgrounds_4 = 3,
              kBackgrounds_5 = 1;

}  // namespace

// ---- Pop-in buttons ---------------------------------------------------------------------

void PopInButton::create() {
  sprite = kind();  // each button's art is named after it
  set_scale(0);
  image_speed = 0;
  if (delay_ > 0) {
    counter = -1;
    alarm[0] = delay_;
  } else {
    counter = 0;
  }
}

void PopInButton::on_alarm(int i) {
  if (i == 0) counter = 0;
}

void PopInButton::step() {
  if (approx_eq(counter, 0)) {
    set_scale(scale() + 0.4);
    if (approx_ge(scale(), peak_)) {
      counter = 1;
      set_scale(scale() - 0.2);
    }
  } else if (approx_eq(counter, 1) && !on(ready)) {
    set_scale(scale() - 0.2);
    if (approx_le(scale(), rest_)) {
      set_scale(rest_);
      ready = 1;
    }
  }
}

void PanelButton::step() {
  if (!on(ready)) {
    PopInButton::step();
    return;
  }
  if (panel_open()) {
    if (approx_lt(scale(), 1.8)) set_scale(std::min(scale() + 0.1, 1.8));
  } else if (approx_gt(scale(), rest())) {
    set_scale(std::max(scale() - 0.4, rest()));
  }
}

bool menu_options::panel_open() const {
  auto* c = rt().first<rm_main_menu>();
  return c && on(c->options);
}

bool menu_credits::panel_open() const {
  auto* c = rt().first<rm_main_menu>();
  return c && on(c->credits);
}

void OptionIcon::create() {
  sprite = kind();
  visible = false;
  image_speed = 0;
  image_index = 0;
}

// ---- Controller -------------------------------------------------------------------------

void rm_main_menu::click() {
  if (on(gs().sfx)) rt().audio().play("click", false);
}

void rm_main_menu::create() {
  GameState& g = gs();
  rt().create<screen_tint>(0, 0).depth = -100;
  shadex = 5;
  scale_t = 1.3;
  angle_t = 0;

  Audio& a = rt().audio();
  if (!a.is_playing("music_intro") && on(g.sound)) {
    a.play("music_intro", true);
    a.set_gain("music_intro", 0, 0);
    a.set_gain("music_intro", 1, kFadeMs);
  }
  // Coming back from the battle: its music fades out but keeps playing, so that the battle can
  // fade it in again; the title music the battle left at gain 0 comes back.
  if (a.is_playing("music")) a.set_gain("music", 0, kFadeMs);
  if (a.is_playing("music_intro") && on(g.sound)) a.set_gain("music_intro", 1, kFadeMs);

  options = credits = 0;
  xx1 = xx2 = xx3 = xx4 = xx5 = 0;
  g.walking_anim = 1;

  credit_line[1] = "FOGRIM VALE - A GAME OF THE FOGRIM VALE WORKSHOP";
  credit_line[2] = "DESIGN AND CODE: THE WORKSHOP CREW";
  credit_line[3] = "MUSIC: THE VALE LANTERN BAND";
  credit_line[4] = "SOUND EFFECTS: SYNTHESIZED IN THE WORKSHOP,";
  credit_line[5] = "TUNED BY THE CREW; BACKGROUNDS: WORKSHOP PAINTERS";
  credit_line[6] = "Contact:";
  credit_line[7] = "hello@fogrimvale.example";
  credit_line[8] = links_config::social_page;
  credit_line[9] = credit_line[10] = credit_line[11] = "";
  credit_line[12] = "WE SPENT A WHOLE SUMMER INDOORS MAKING THIS.";
  credit_line[13] = "THE SUN WILL HAVE TO WAIT FOR THE SEQUEL.";
  credit_line[14] = "";
  credit_line[15] = "\"EVERY FOG LIFTS FOR THE PATIENT WALKER.\"";
  credit_line[16] = "- AN OLD SAYING OF THE VALE";
  credit_line[17] = "";
}

void rm_main_menu::step() {
  GameState& g = gs();
  Runtime& r = rt();

  if (r.input().key_pressed(key_back)) {
    r.end_game();  // without saving
    return;
  }

  if (auto* play = r.first<menu_play>(); play && play->released_over()) {
    if (on(g.leaderboards)) r.leaderboard().sign_in();  // fire and forget
    g.enemies_spawned_per_wave = 1;
    g.max_enemies_per_wave = 1;
    g.enemies_killed_per_wave = 0;
    click();
    r.goto_screen("main");
  }
  // At most one panel is open: opening one closes the other.
  auto toggle = [](double& panel, double& other) {
    if (on(panel)) {
      panel = 0;
    } else {
      panel = 1;
      other = 0;
    }
  };
  if (auto* b = r.first<menu_options>(); b && b->released_over()) {
    click();
    toggle(options, credits);
  }
  if (auto* b = r.first<menu_credits>(); b && b->released_over()) {
    click();
    toggle(credits, options);
  }

  // The decoration party: the battle heroes, as many as are hired.
  auto show = [&](const char* kind, bool v) {
    if (Entity* e = r.named(kind)) e->visible = v;
  };
  show("ukko", true);
  show("ase", true);
  show("helper1", approx_ge(g.cows, 2));
  show("ase_helper1", approx_ge(g.cows, 2));
  show("helper2", approx_ge(g.cows, 3));
  show("ase_helper2", approx_ge(g.cows, 3));

  // Parallax at the battle's rates for game speed 1.
  xx1 -= 3;
  xx2 -= 0.8;
  xx3 -= 1.2;
  xx4 -= 0.8;
  xx5 -= 0.4;
  auto& layers = r.layers();
  layers[kBackground].x = xx1;
  layers[kBackgrounds_5].x = xx2;
  layers[kBackgrounds_4].x = xx3;
  layers[kBackgrounds_3].x = xx4;
  layers[kBackgrounds_2].x = xx5;

  // The community links play no click.
  if (auto* b = r.first<discord>(); b && b->released_over()) r.links().open(links_config::chat_invite);
  if (auto* b = r.first<fb>(); b && b->released_over()) r.links().open(links_config::social_page);
  if (auto* b = r.first<reddit>(); b && b->released_over()) r.links().open(links_config::forum);
}

void rm_main_menu::draw() {
  draw_title();
  draw_options();
  draw_credits();
  draw_event_line();
}

void rm_main_menu::draw_title() {
  Draw& d = rt().draw();
  d.set_alpha(1);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  d.set_font("menu_text_font");

  d.set_colour(c_black);
  d.set_alpha(0.4);
  d.text(180 + shadex, 25, "Fogrim");
  d.text(180 + shadex, 75, "Vale");
  d.set_alpha(1);
  if (approx_gt(shadex, -5)) shadex -= 0.05;

  draw_text_outlined_corners(d, 180, 20, "Fogrim", light_orange, light_orange, dark_orange,
                             dark_orange, 2);
  draw_text_outlined_corners(d, 180, 70, "Vale", c_white, front::light_blue, front::light_blue,
                             front::light_blue, 2);

  // Subtitle: shrinks onto scale 1 in six frames, tilted, with a rare jitter.
  if (approx_gt(scale_t, 1)) scale_t -= 0.05;
  angle_t = 5;
  const std::int64_t roll = rt().random().irandom_range(0, 15);
  const double j = roll == 14 ? 1 : roll == 15 ? 3 : 0;
  d.set_font("title_font");
  d.set_valign(VAlign::middle);
  draw_text_outlined_corners(d, 180 + j, 145, "OUTRIDGE", front::yellow, front::yellow,
                             dark_orange, dark_orange, 1, scale_t, angle_t);

  d.set_font("small_font");
  d.set_valign(VAlign::top);
  draw_text_outlined(d, 180, 585, "V0.9.03", light_orange);
  draw_text_outlined(d, 180, 598, "MUSIC: THE VALE LANTERN BAND", dark_orange);
  draw_text_outlined(d, 180, 611, "BACKGROUND ART: FOGRIM VALE WORKSHOP", dark_orange);
}

void rm_main_menu::draw_options() {
  Runtime& r = rt();
  GameState& g = gs();
  auto* music = r.first<menu_music>();
  auto* sfx = r.first<menu_sfx>();
  auto* board = r.first<menu_googlelogin>();
  auto* more = r.first<menu_moregames>();
  Entity* icons[] = {music, sfx, board, more};
  for (Entity* e : icons)
    if (e) e->visible = false;
  // In front of the icons, so the labels read over them.
  if (sfx) depth = sfx->depth - 1;
  if (!on(options)) return;

  for (Entity* e : icons)
    if (e) e->visible = true;
  Draw& d = r.draw();
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  d.set_font("title_font");
  if (music) draw_text_outlined(d, music->x, music->y - 14, "MUSIC", light_orange);
  if (sfx) draw_text_outlined(d, sfx->x, sfx->y - 14, "SFX", light_orange);
  if (more) draw_text_outlined(d, more->x, more->y - 14, "MORE GAMES", light_orange);
  d.set_font("main_font");
  if (board) {
    draw_text_outlined(d, board->x, board->y - 16, "LEADERBOARDS", light_orange);
    draw_text_outlined(d, board->x, board->y, "ENABLED", light_orange);
  }

  Audio& a = r.audio();
  if (music && music->released_over()) {
    click();
    // The toggle only fades title music that plays; it never starts or stops it.
    if (on(g.sound)) {
      g.sound = 0;
      if (a.is_playing("music_intro")) a.set_gain("music_intro", 0, kToggleFadeMs);
    } else {
      g.sound = 1;
      if (a.is_playing("music_intro")) a.set_gain("music_intro", 1, kToggleFadeMs);
    }
  }
  if (sfx && sfx->released_over()) {
    click();  // before the toggle: switching off clicks, switching on is silent
    g.sfx = on(g.sfx) ? 0 : 1;
  }
  if (board && board->released_over()) {
    click();
    g.leaderboards = on(g.leaderboards) ? 0 : 1;
  }
  if (more && more->released_over()) r.links().open(links_config::more_games);

  if (music) music->image_index = on(g.sound) ? 0 : 1;
  if (sfx) sfx->image_index = on(g.sfx) ? 0 : 1;
  if (board) board->image_index = on(g.leaderboards) ? 0 : 1;
}

void rm_main_menu::draw_credits() {
  if (!on(credits)) return;
  Draw& d = rt().draw();
  d.set_font("small_font");
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  for (int n = 1; n <= 17; ++n) {
    const double y = n <= 5 ? 188 + 12 * n : 200 + 12 * n;  // a blank row after line 5
    draw_text_outlined(d, 80, y, credit_line[n], c_white);
  }
}

void rm_main_menu::draw_event_line() {
  const WeekdayEvent& ev = weekday_event(rt().clock().weekday());
  Draw& d = rt().draw();
  d.set_font("small_font");
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  draw_text_outlined(d, 180, 550, "TODAYS EVENT", light_green);
  draw_text_outlined(d, 180, 560, ev.title, light_orange);
  draw_text_outlined(d, 180, 570, ev.effect, light_orange);
}

// ---- Layout -----------------------------------------------------------------------------

ScreenDef main_menu_screen() {
  ScreenDef s;
  s.name = "main_menu";
  s.background = Colour{70, 110, 170};
  s.layers = battle_layers();
  s.place<rm_main_menu>(0, 0);
  // The debris of crates broken here.
  s.place<effect_crate_expl>(0, 0);
  // The decoration party, heroes before their weapons as on the battle screen.
  place_party(s);
  // Crates and barrels roll by as decoration.
  s.place<env_controller>(0, 0);
  s.place<menu_play>(180, 440);
  s.place<menu_options>(110, 492);
  s.place<menu_credits>(250, 492);
  s.place<menu_music>(110, 200);
  s.place<menu_sfx>(250, 200);
  s.place<menu_googlelogin>(110, 262);
  s.place<menu_moregames>(250, 262);
  s.place<discord>(330, 530);
  s.place<reddit>(330, 566);
  s.place<fb>(330, 602);
  // The developer's full reset; it removes itself unless the game runs with --developer.
  s.place<reset_button>(50, 30);
  return s;
}

}  // namespace fv
