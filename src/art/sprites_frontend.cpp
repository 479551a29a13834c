// The front-end screens: the title screen's buttons, option icons and community links, and the
// party screen's arrows, slot cover and the race and class icons.
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "art/palette.h"
#include "art/sprites.h"

namespace fv::art {

namespace {

// Paints small menu and party-screen art from code and registers it by sprite name.
// add_frontend_sprites, the one function visible outside, hands the catalogue a size, origin,
// frame count and painter lambda for each sprite; the lambda calls the helpers above it. The
// helpers work in the raster's own pixels with y growing downwards, and build a picture from back
// to front, so the order of calls within a painter decides what covers what. They share only
// constant tables, and whatever varies arrives as an argument: the frame, a race or class number,
// a colour set.
constexpr double kPi = std::numbers::pi;

// A 5x7 pixel face for the words baked into button art; one row a string, '#' set.
struct Glyph {
  char c;
  // Each row needs at least five characters, because paint_word reads columns 0 to 4 without
  // checking the length.
  std::array<const char*, 7> rows;
};
// Holds the letters of PLAY, OPTIONS and CREDITS, plus a space. A button with a new letter needs
// an entry here and a larger array size.
constexpr std::array<Glyph, 14> kGlyphs{{
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
}};

// Linear search for an exact match, so lower-case letters are not found. The result points into
// the static table, or is null for a character it lacks.
const Glyph* glyph(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

// A word centred on (cx, cy), white with a dark drop shadow.
void paint_word(Raster& r, std::string_view word, double cx, double cy, Colour fill, Colour shade) {
  // Each letter advances 6 pixels, 5 of glyph and 1 of gap, and the gap after the last one is
  // dropped: "PLAY" is 4 * 6 - 1 = 23 wide.
  const double w = static_cast<double>(word.size()) * 6 - 1;
  // Rounding to whole pixels keeps every glyph dot on the grid. On a 76x24 button "PLAY" starts at
  // 38 - 11.5 = 26.5, rounded to 27, and at 11 - 3.5 = 7.5, rounded to 8.
  const int x0 = static_cast<int>(std::lround(cx - w / 2)), y0 = static_cast<int>(std::lround(cy - 3.5));
  // The shadow goes down for the whole word first, one pixel right and down. In a single pass a
  // dot's shadow would darken the fill of its lower right neighbour.
  for (int pass = 0; pass < 2; ++pass) {
    const int off = pass == 0 ? 1 : 0;
    const Colour c = pass == 0 ? shade : fill;
    for (size_t i = 0; i < word.size(); ++i) {
      const Glyph* g = glyph(word[i]);
      // A character without a glyph is skipped but still takes up its 6 pixels, since positions
      // come from the index i.
      if (!g) continue;
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g->rows[row][col] == '#')
            r.fill_rect(x0 + static_cast<int>(i) * 6 + col + off, y0 + row + off,
                        x0 + static_cast<int>(i) * 6 + col + off + 1, y0 + row + off + 1, c);
    }
  }
}

// Stacks ink, rim, face and a half-transparent gloss, each inset from the last. The ink reaches h
// while the rim stops at h - 2, which leaves a dark lip along the bottom.
void paint_word_button(Raster& r, const pal::ButtonColours& c, std::string_view word) {
  const double w = r.width(), h = r.height();
  r.round_rect(0, 1, w, h, 6, pal::ink);
  r.round_rect(1, 0, w - 1, h - 2, 5, c.rim);
  r.round_rect(2, 1, w - 2, h - 4, 4, c.face);
  r.round_rect(4, 2, w - 4, h / 2 - 1, 3, c.light, 0.5);
  // Centred on the rim's height rather than the raster's: with h = 24 the rim spans 0 to 22, so
  // the middle is 11. The 72-pixel face has room for 12 letters, 12 * 6 - 1 = 71.
  paint_word(r, word, w / 2, (h - 2) / 2, pal::white, c.rim);
}

// A round badge the community links and option icons sit on.
void paint_badge(Raster& r, double cx, double cy, double rad, const pal::ButtonColours& c) {
  // The ink disc sits 0.8 lower to show as a shadow. With the centre at 14 and radius 13 it ends
  // at 27.8, just inside a 28-pixel sprite.
  r.circle(cx, cy + 0.8, rad, pal::ink);
  r.circle(cx, cy, rad - 0.5, c.rim);
  r.circle(cx, cy, rad - 1.8, c.face);
  r.ellipse(cx, cy - rad * 0.45, rad * 0.6, rad * 0.3, c.light, 0.45);
}

// The state mark in an option icon's corner: a green tick while on, a red cross while off.
void paint_state(Raster& r, double cx, double cy, bool on) {
  r.circle(cx, cy, 4.6, pal::ink);
  if (on) {
    r.circle(cx, cy, 3.8, Colour{60, 190, 70});
    // The two strokes of the tick share the point (cx - 0.5, cy + 1.8), so both must move
    // together.
    r.line(cx - 2, cy, cx - 0.5, cy + 1.8, 1.3, pal::white);
    r.line(cx - 0.5, cy + 1.8, cx + 2.2, cy - 1.8, 1.3, pal::white);
  } else {
    r.circle(cx, cy, 3.8, Colour{200, 50, 45});
    r.line(cx - 1.8, cy - 1.8, cx + 1.8, cy + 1.8, 1.3, pal::white);
    r.line(cx + 1.8, cy - 1.8, cx - 1.8, cy + 1.8, 1.3, pal::white);
  }
}

void paint_note(Raster& r, double cx, double cy) {
  r.ellipse(cx - 3, cy + 4, 2.6, 2, pal::white);
  r.ellipse(cx + 3, cy + 3, 2.6, 2, pal::white);
  // The stems stand 0.4 inside the right edge of their heads (-3 + 2.6 = -0.4 against -0.8), so
  // stroke and head join without a gap.
  r.line(cx - 0.8, cy + 4, cx - 0.8, cy - 5, 1.3, pal::white);
  r.line(cx + 5.2, cy + 3, cx + 5.2, cy - 6, 1.3, pal::white);
  r.line(cx - 0.8, cy - 5, cx + 5.2, cy - 6, 2, pal::white);
}

void paint_speaker(Raster& r, double cx, double cy) {
  r.fill_rect(cx - 6, cy - 2.5, cx - 3, cy + 2.5, pal::white);
  // Points are x, y pairs and the count passed to polygon is of points, not numbers: 8 values make
  // 4 points.
  const double cone[] = {cx - 3, cy - 2.5, cx + 1, cy - 6, cx + 1, cy + 6, cx - 3, cy + 2.5};
  r.polygon(cone, 4, pal::white);
  // The ring is centred on the cone's mouth. Its left half largely merges with the white cone and
  // box, leaving the right half to read as a sound wave.
  r.ring(cx + 1, cy, 4.5, 1.2, pal::white);
}

void paint_trophy(Raster& r, double cx, double cy) {
  r.round_rect(cx - 5, cy - 6, cx + 5, cy + 1, 3, pal::gold);
  // The handles are centred on the cup's sides, so their inner halves vanish into the same gold.
  r.ring(cx - 5, cy - 3, 2.5, 1.1, pal::gold);
  r.ring(cx + 5, cy - 3, 2.5, 1.1, pal::gold);
  r.fill_rect(cx - 1, cy + 1, cx + 1, cy + 4, pal::gold_dark);
  r.fill_rect(cx - 4, cy + 4, cx + 4, cy + 6, pal::gold);
  r.ellipse(cx - 2, cy - 4, 1.2, 1.8, pal::gold_light);
}

void paint_gamepad(Raster& r, double cx, double cy) {
  r.round_rect(cx - 8, cy - 4, cx + 8, cy + 5, 4, pal::white);
  r.fill_rect(cx - 6, cy - 0.5, cx - 2, cy + 1, pal::steel_dark);
  // Crosses the bar above at their common centre (cx - 4, cy + 0.25); both are 4 long and 1.5
  // thick.
  r.fill_rect(cx - 4.75, cy - 1.75, cx - 3.25, cy + 2.25, pal::steel_dark);
  r.circle(cx + 3, cy - 0.5, 1.2, Colour{200, 50, 45});
  r.circle(cx + 5.5, cy + 1.5, 1.2, Colour{60, 110, 210});
}

void paint_chat(Raster& r, double cx, double cy) {
  r.round_rect(cx - 8, cy - 6, cx + 8, cy + 4, 4, pal::white);
  // The tail starts at cy + 3, one pixel inside the bubble, so the two white shapes join.
  const double tail[] = {cx - 5, cy + 3, cx - 1, cy + 3, cx - 6, cy + 8};
  r.polygon(tail, 3, pal::white);
  for (int i = -1; i <= 1; ++i) r.circle(cx + i * 4, cy - 1, 1.3, pal::steel_dark);
}

void paint_forum(Raster& r, double cx, double cy) {
  r.round_rect(cx - 8, cy - 7, cx + 8, cy + 7, 2, pal::white);
  for (int i = 0; i < 3; ++i) {
    const double y = cy - 4 + i * 4;
    r.circle(cx - 5, y + 0.5, 1.2, Colour{232, 127, 23});
    // The middle line ends 3 pixels short, at cx + 3 instead of cx + 6, so the rows look like text
    // of uneven length.
    r.fill_rect(cx - 3, y, cx + 6 - (i == 1 ? 3 : 0), y + 1.4, pal::steel_dark);
  }
}

void paint_people(Raster& r, double cx, double cy) {
  r.circle(cx - 4, cy - 3, 2.6, pal::white);
  r.ellipse(cx - 4, cy + 4, 4.4, 3.6, pal::white);
  r.circle(cx + 4, cy - 4, 3, pal::white);
  r.ellipse(cx + 4, cy + 4, 5, 4.4, pal::white);
}

// ---- Party screen ------------------------------------------------------------------------------

// Rarity of each race, as the badges tint them.
constexpr std::array<int, 17> kRaceRarity{0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6};
// Indexed by the rarity from kRaceRarity: race 11 has rarity 4, which gives {150, 60, 170}.
constexpr std::array<Colour, 7> kRarityColours{{
    {0, 0, 0}, {200, 200, 200}, {40, 160, 60}, {50, 90, 230}, {150, 60, 170}, {255, 160, 64}, {220, 40, 40},
}};
// Indexed by race number. Entry 0 is a filler that lets races 1 to 16 be used without subtracting
// one.
constexpr std::array<Colour, 17> kRaceSkins{{
    {0, 0, 0},       {236, 188, 150}, {120, 170, 70},  {220, 170, 130}, {245, 215, 190}, {90, 140, 70},
    {150, 180, 60},  {110, 140, 160}, {240, 190, 160}, {140, 160, 120}, {230, 226, 200}, {130, 96, 66},
    {200, 160, 110}, {120, 90, 60},   {200, 220, 240}, {200, 60, 50},   {250, 220, 120},
}};

// 12x12 race icon: the race's face on a disc of its rarity.
void paint_race_icon(Raster& r, int race) {
  // Neither table lookup is checked, so race must lie within 0 to 16. A new race needs an entry in
  // both tables.
  const Colour rim = kRarityColours[kRaceRarity[race]];
  const Colour skin = kRaceSkins[race];
  r.circle(6, 6, 6, pal::ink);
  r.circle(6, 6, 5.3, rim);
  r.circle(6, 6, 4.3, mix(rim, pal::ink, 0.55));
  // Ears and horns are drawn before the face, whose disc then covers their roots.
  switch (race) {
    case 2: case 4:  // pointed ears
      r.line(2, 5, 0.5, 2.5, 1.4, skin);
      r.line(10, 5, 11.5, 2.5, 1.4, skin);
      break;
    case 11:  // furred ears
      r.line(3, 4, 2.5, 1, 1.8, skin);
      r.line(9, 4, 9.5, 1, 1.8, skin);
      break;
    case 15:  // horns
      r.line(3.5, 3.5, 2, 0.5, 1.3, pal::ink);
      r.line(8.5, 3.5, 10, 0.5, 1.3, pal::ink);
      break;
    default:
      break;
  }
  // Race 14 gets a face at 0.7 opacity, so the dark disc shows through; its eyes stay solid.
  const double ghost = race == 14 ? 0.7 : 1;
  r.circle(6, 6.3, 3.6, skin, ghost);
  r.fill_rect(4, 5.2, 5.2, 6.4, pal::ink);  // eyes
  r.fill_rect(6.8, 5.2, 8, 6.4, pal::ink);
  // These features lie on top of the face, hence a second switch after it. Races 1, 6, 7 and 14
  // are in neither switch and keep the plain face.
  switch (race) {
    case 3:  // beard
      r.ellipse(6, 9, 3.2, 2.2, pal::hair);
      break;
    case 5: case 12:  // tusks
      r.fill_rect(4, 8, 4.8, 9.4, pal::white);
      r.fill_rect(7.2, 8, 8, 9.4, pal::white);
      break;
    case 8:  // pointed hat
      {
        // The tip is at y = -0.5, above the raster's top edge, so this relies on polygon accepting
        // points outside the raster.
        const double hat[] = {2.5, 4, 9.5, 4, 6, -0.5};
        r.polygon(hat, 3, Colour{200, 50, 45});
      }
      break;
    case 9:  // stitches
      r.line(3.5, 8.5, 8.5, 8.5, 0.7, pal::ink);
      break;
    case 10:  // bare skull
      r.fill_rect(4.5, 8.2, 7.5, 9, pal::ink);
      break;
    case 13:  // leaves
      r.circle(3, 3, 1.6, pal::tree_light);
      r.circle(9, 3, 1.6, pal::tree_light);
      break;
    case 16:  // a crown of light
      r.fill_rect(3.5, 2, 8.5, 3, pal::gold_light);
      break;
    default:
      break;
  }
}

// 12x12 class icon: the class's tool on a disc of its damage kind.
void paint_class_icon(Raster& r, int cls) {
  // Classes up to 5 are grey, 6 to 9 yellow and the rest green; class 7, for example, fails the
  // first test and passes the second.
  const Colour kind = cls <= 5 ? Colour{192, 192, 192} : cls <= 9 ? Colour{230, 210, 60} : Colour{60, 200, 80};
  r.round_rect(0, 0, 12, 12, 3, pal::ink);
  r.round_rect(0.8, 0.8, 11.2, 11.2, 2.5, mix(kind, pal::ink, 0.55));
  const Colour c = mix(kind, pal::white, 0.35);
  switch (cls) {
    case 1:  // pistol
      r.fill_rect(3, 4, 10, 6, c);
      r.fill_rect(3, 6, 5.5, 9.5, c);
      break;
    case 2:  // club
      r.line(3, 9.5, 8, 3.5, 1.6, c);
      r.circle(8.2, 3.4, 2, c);
      break;
    case 3:  // shield
      {
        const double sh[] = {2.5, 2.5, 9.5, 2.5, 9.5, 6, 6, 10, 2.5, 6};
        r.polygon(sh, 5, c);
      }
      break;
    case 4:  // two daggers
      r.line(2.5, 9.5, 6, 2.5, 1.2, c);
      r.line(9.5, 9.5, 6, 2.5, 1.2, c);
      break;
    case 5:  // katana
      r.line(2.5, 9.5, 9.5, 2.5, 1.3, c);
      // A short dark stroke at right angles to the blade, crossing it at (4, 8), sets the grip
      // apart.
      r.line(3, 7, 5, 9, 1.4, pal::ink);
      break;
    case 6:  // staff with a gear
      r.line(3, 10, 7, 4, 1.3, c);
      r.ring(8, 3.5, 2.3, 1, c);
      break;
    case 7:  // totem
      r.fill_rect(4.5, 2, 7.5, 10, c);
      r.fill_rect(5, 4, 5.8, 4.8, pal::ink);
      r.fill_rect(6.2, 4, 7, 4.8, pal::ink);
      break;
    case 8:  // eye
      r.ellipse(6, 6, 4, 2.4, c);
      r.circle(6, 6, 1.3, pal::ink);
      break;
    case 9:  // moon
      r.circle(6, 6, 3.6, c);
      // The crescent is made by covering part of the disc with the tile's own colour. This mix
      // must stay equal to the one that fills the tile, or the covering disc would show.
      r.circle(7.6, 5, 3, mix(kind, pal::ink, 0.55));
      break;
    case 10:  // flask
      r.fill_rect(5, 2, 7, 5, c);
      r.ellipse(6, 7.5, 3.2, 2.8, c);
      break;
    case 11:  // gear
      r.ring(6, 6, 3.6, 1.6, c);
      for (int i = 0; i < 6; ++i) {
        // Six teeth, 60 degrees apart: i = 1 puts one at (6 + 2, 6 + 3.46) = (8, 9.46). They reach
        // 4 + 1 = 5 from the centre, so they stay within the 12-pixel tile.
        const double a = kPi * i / 3;
        r.circle(6 + std::cos(a) * 4, 6 + std::sin(a) * 4, 1, c);
      }
      break;
    // Any number outside 1 to 11 also ends up here, so a new class without its own case would get
    // the skull.
    default:  // 12: skull of the contaminator
      r.circle(6, 5.5, 3.3, c);
      r.fill_rect(4.5, 8, 7.5, 10, c);
      r.fill_rect(4.3, 4.8, 5.5, 6, pal::ink);
      r.fill_rect(6.5, 4.8, 7.7, 6, pal::ink);
      break;
  }
}

void paint_drone_icon(Raster& r) {
  r.round_rect(0, 0, 12, 12, 3, pal::ink);
  r.round_rect(0.8, 0.8, 11.2, 11.2, 2.5, Colour{40, 60, 80});
  r.ellipse(6, 7, 3.6, 2.2, pal::steel);
  r.line(1.5, 4, 10.5, 4, 1, pal::steel_dark);
  // The mast ends at 5.5, inside the body, whose top is at 7 - 2.2 = 4.8, so rotor and body are
  // joined.
  r.line(6, 4, 6, 5.5, 1, pal::steel_dark);
  r.circle(6, 7, 1, Colour{90, 220, 240});
}

void paint_arrow(Raster& r, bool right) {
  const double w = r.width(), h = r.height();
  const double pts_right[] = {3, 2, w - 2, h / 2, 3, h - 2};
  // Mirror image of the right arrow, each x becoming w - x: in a 22-pixel sprite the tip at 20
  // moves to 2. The highlight points below are mirrored the same way, so edits must be made in
  // pairs.
  const double pts_left[] = {w - 3, 2, 2, h / 2, w - 3, h - 2};
  r.polygon(right ? pts_right : pts_left, 3, pal::btn_yellow.face);
  const double hi_right[] = {5, 5, w - 7, h / 2, 5, h / 2};
  const double hi_left[] = {w - 5, 5, 7, h / 2, w - 5, h / 2};
  r.polygon(right ? hi_right : hi_left, 3, pal::btn_yellow.light, 0.6);
  // The outline is given no shape and works from what is already painted, so it has to come last.
  r.outline(pal::ink);
}

}  // namespace

// The numbers after each name are width, height, x origin, y origin and frame count; the painter's
// second argument is the frame to draw.
void add_frontend_sprites(SpriteCatalog& cat) {
  // Title screen: three word buttons that pop in, 76x24 at their centre.
  add_painted(cat, "menu_play", 76, 24, 38, 12, 1,
              [](Raster& r, int) { paint_word_button(r, pal::btn_green, "PLAY"); });
  add_painted(cat, "menu_options", 76, 24, 38, 12, 1,
              [](Raster& r, int) { paint_word_button(r, pal::btn_orange, "OPTIONS"); });
  add_painted(cat, "menu_credits", 76, 24, 38, 12, 1,
              [](Raster& r, int) { paint_word_button(r, pal::btn_purple, "CREDITS"); });

  // Option icons hang below their point (the labels are written above it); frame 0 on, 1 off.
  add_painted(cat, "menu_music", 28, 28, 14, 0, 2, [](Raster& r, int f) {
    paint_badge(r, 14, 14, 13, pal::btn_blue);
    paint_note(r, 13, 14);
    // Painted last so that the mark lies over the badge and the symbol. At (22, 22) with radius
    // 4.6 it ends at 26.6, inside the sprite.
    paint_state(r, 22, 22, f == 0);
  });
  add_painted(cat, "menu_sfx", 28, 28, 14, 0, 2, [](Raster& r, int f) {
    paint_badge(r, 14, 14, 13, pal::btn_blue);
    paint_speaker(r, 13, 14);
    paint_state(r, 22, 22, f == 0);
  });
  // Its label has a second line at its own y, so the badge starts lower.
  SpriteInfo board;
  board.width = 28, board.height = 42, board.xorigin = 14, board.yorigin = 0, board.frames = 2;
  // The box starts at 14 to leave out the empty strip above the badge, covering the same 28x28
  // area as the other option icons.
  board.box_left = 0, board.box_top = 14, board.box_right = 28, board.box_bottom = 42;
  add_painted_box(cat, "menu_googlelogin", board, [](Raster& r, int f) {
    // Same layout as the other option icons moved down by 14: the badge goes from 14 to 28 and the
    // mark from 22 to 36.
    paint_badge(r, 14, 28, 13, pal::btn_blue);
    paint_trophy(r, 14, 28);
    paint_state(r, 22, 36, f == 0);
  });
  add_painted(cat, "menu_moregames", 28, 28, 14, 0, 1, [](Raster& r, int) {
    paint_badge(r, 14, 14, 13, pal::btn_purple);
    paint_gamepad(r, 14, 14);
  });

  // The community links, 28x28 at their centre.
  add_painted(cat, "discord", 28, 28, 14, 14, 1, [](Raster& r, int) {
    paint_badge(r, 14, 14, 13, pal::btn_blue);
    // Centred at 13 because the tail reaches 8 below the centre and the bubble only 6 above: the
    // whole shape then spans 7 to 21, even about 14.
    paint_chat(r, 14, 13);
  });
  add_painted(cat, "reddit", 28, 28, 14, 14, 1, [](Raster& r, int) {
    paint_badge(r, 14, 14, 13, pal::btn_orange);
    paint_forum(r, 14, 14);
  });
  add_painted(cat, "fb", 28, 28, 14, 14, 1, [](Raster& r, int) {
    paint_badge(r, 14, 14, 13, pal::btn_green);
    paint_people(r, 14, 14);
  });

  // Party screen.
  add_painted(cat, "button_arrow_left", 22, 30, 11, 15, 1, [](Raster& r, int) { paint_arrow(r, false); });
  add_painted(cat, "button_arrow_right", 22, 30, 11, 15, 1, [](Raster& r, int) { paint_arrow(r, true); });
  // The lambda captures race by value, so each painter keeps its own number after the loop has
  // moved on. Starting at 1 skips the tables' filler entry.
  for (int race = 1; race <= 16; ++race)
    add_painted(cat, "icon_race_" + std::to_string(race), 12, 12, 6, 6, 1,
                [race](Raster& r, int) { paint_race_icon(r, race); });
  for (int cls = 1; cls <= 12; ++cls)
    add_painted(cat, "icon_class_" + std::to_string(cls), 12, 12, 6, 6, 1,
                [cls](Raster& r, int) { paint_class_icon(r, cls); });
  add_painted(cat, "icon_drone", 12, 12, 6, 6, 1, [](Raster& r, int) { paint_drone_icon(r); });
  // The cover over a slot that is not being edited.
  add_painted(cat, "peita", 12, 12, 6, 6, 1,
              [](Raster& r, int) { r.round_rect(0, 0, 12, 12, 2, pal::shadow, 0.6); });
}

}  // namespace fv::art
