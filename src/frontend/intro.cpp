/*
 * Tells a short story as text scrolling up through five rows, with a picture behind it that ends
 * the screen by fading out. The controller's step counts frames and shifts the whole line table up
 * by one slot per scroll, and its draw shows the first five slots. The two entities steer each
 * other: the picture reads the controller's counters to time its drinks and its fade, and the
 * controller reads the picture's alpha to know when to open the main menu.
 */
#include "frontend/intro.h"

#include "battle/top_bar.h"
#include "runtime/approx.h"

namespace fv {

namespace {

constexpr const char* kStill = "sauna";
constexpr const char* kDrink = "sauna_drink";

// Top row first: a line enters bright at the bottom and darkens as it rises.
constexpr std::array<Colour, rm_intro::kRows> kRowColours{
    Colour{0, 20, 0}, Colour{0, 60, 0}, Colour{0, 100, 0}, Colour{0, 140, 0}, Colour{0, 200, 0}};

// The scrolls after which the bathers drink, and the frame after the scroll that starts it.
constexpr double kDrinkScrolls[] = {3, 7, 19};
constexpr double kDrinkFrame = 3;
constexpr double kLoylyScroll = 6;
// The picture fades after this many scrolls and the screen leaves once it is faint enough.
constexpr double kFadeAfter = 26;
// Alpha starts at 1 and loses 0.01 a draw, so it passes 0.2 after about 80 draws and the screen
// leaves before the fade reaches its floor.
constexpr double kFadeStep = 0.01, kFadeFloor = 0.1, kLeaveBelow = 0.2;
constexpr double kSkipHintUntil = 28;
constexpr double kLastDrinkFrame = 10;

// Slots left unset stay empty and scroll by as blank rows. After n scrolls row r shows slot r + n,
// so slot 5 enters the bottom row on the first scroll and the last text, slot 24, leaves the top
// on the 25th.
std::array<std::string, rm_intro::kSlots> make_lines() {
  std::array<std::string, rm_intro::kSlots> s{};
  s[5] = "FOGRIM VALE, BY THE BLACK LAKE";
  s[6] = "A SMOKE SAUNA, SATURDAY NIGHT";
  s[7] = "THE YEAR 1887";
  s[8] = "ORVO: HALLI, THROW SOME MORE";
  s[9] = "WATER ON THE STONES, WILL YOU?";
  s[11] = "HALLI: HELLFIRE!";
  s[13] = "ORVO: CURSES, IT'S HOT IN HERE!";
  s[18] = "SUDDENLY, A SHOUT FROM OUTSIDE:";
  s[19] = "VOICE: WE ARE UNDER ATTACK!";
  s[20] = "EVERYONE, COME OUTSIDE NOW!";
  s[23] = "HALLI: COMING, COMING...";
  s[24] = "ORVO: BLAZES!";
  return s;
}

}  // namespace

const std::array<std::string, rm_intro::kSlots>& intro_lines() {
  static const std::array<std::string, rm_intro::kSlots> lines = make_lines();
  return lines;
}

void rm_intro::create() {
  rt().create<screen_tint>(0, 0).depth = -100;
  counter = counter2 = startcounter = 0;
  line1y = 500, line2y = 516, line3y = 532, line4y = 548, line5y = 564;
  linetext_ = intro_lines();
}

void rm_intro::step() {
  Runtime& r = rt();
  if (r.input().released()) r.goto_screen("main_menu");
  // The first step only brings this to 60, so counting starts on the second step. A scroll then
  // comes on every 46th count, because counter has to exceed 45.
  startcounter += 60;
  if (startcounter > 60) counter += 1;
  if (counter > kScrollAfter) {
    counter2 += 1;
    // The last slot is never overwritten. It is empty, so blanks follow the story up.
    for (int i = 0; i + 1 < kSlots; ++i) linetext_[i] = linetext_[i + 1];
    counter = 0;
    if (approx_eq(counter2, kLoylyScroll) && approx_eq(gs().sfx, 1)) r.audio().play("sauna_loyly", false);
  }
}

void rm_intro::draw() {
  Runtime& r = rt();
  Draw& d = r.draw();
  d.set_font("main_font");
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  const double ys[kRows] = {line1y, line2y, line3y, line4y, line5y};
  for (int row = 0; row < kRows; ++row) {
    d.set_colour(kRowColours[row]);
    d.text(5, ys[row], linetext_[row]);
  }
  if (const sauna* pic = r.first<sauna>(); pic && approx_lt(pic->alpha, kLeaveBelow))
    r.goto_screen("main_menu");
  if (counter2 > 0 && approx_le(counter2, kSkipHintUntil)) {
    d.set_colour(c_white);
    d.set_halign(HAlign::right);
    d.text(355, 5, "TAP TO SKIP");
  }
}

void sauna::create() {
  sprite = kStill;
  image_index = 0;
  image_speed = 0;
  depth = 10;  // behind the story's rows
  arm_frame_timer();
  xscaleorig = image_xscale;
  yscaleorig = image_yscale;
  alpha = 1;
}

void sauna::arm_frame_timer() { alarm[0] = static_cast<int>(rt().random().irandom_range(15, 45)); }

// A drink must run through its own frames, so a new still frame is picked only for the still art.
// The timer is armed again in both cases, or the picture would stop changing after its first
// drink.
void sauna::on_alarm(int i) {
  if (i != 0) return;
  if (sprite == kStill) image_index = static_cast<double>(rt().random().irandom_range(0, 2));
  arm_frame_timer();
}

void sauna::draw() {
  Runtime& r = rt();
  r.draw().sprite(sprite, image_index, x, y, xscaleorig, yscaleorig, image_angle, image_blend, alpha);
  const rm_intro* ctl = r.first<rm_intro>();
  const double scrolls = ctl ? ctl->counter2 : 0;
  if (scrolls > kFadeAfter && approx_gt(alpha, kFadeFloor)) alpha -= kFadeStep;
  image_speed = sprite == kStill ? 0 : 1;
  // The scroll count holds its value for 46 frames, so the test on counter limits the start to one
  // of them; without it a finished drink would begin again within the same scroll.
  if (ctl && sprite == kStill && approx_eq(ctl->counter, kDrinkFrame)) {
    for (double s : kDrinkScrolls)
      if (approx_eq(scrolls, s)) {
        sprite = kDrink;  // the still frame's index carries over
        image_speed = 1;
        break;
      }
  }
  if (sprite == kDrink && approx_ge(image_index, kLastDrinkFrame)) {
    sprite = kStill;
    image_speed = 0;
  }
}

ScreenDef intro_screen() {
  ScreenDef s;
  s.name = "intro";
  s.background = Colour{8, 10, 8};
  s.place<rm_intro>(0, 0);
  s.place<sauna>(180, 250);
  return s;
}

}  // namespace fv
