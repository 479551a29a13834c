/*
 * Drives a test game to the title or party screen and reads back the texts and click sounds it
 * produced. The reach functions return false when the screen never comes, so callers must check
 * them, and a click count means something only after count_clicks_from_now.
 */
#include "frontend/front_helpers.h"

#include <algorithm>

namespace fv::testing {

bool reach_title(TestGame& t) {
  // The limit counts passes, not frames, so start-up that gets stuck ends in false instead of
  // hanging the test.
  for (int i = 0; i < 3000 && t.rt().screen() != "main_menu" && !t.rt().ended(); ++i) {
    if (t.rt().screen() == "intro") t.tap(180, 320);
    else t.run(1);
  }
  return t.rt().screen() == "main_menu";
}

bool reach_party(TestGame& t) {
  if (!t.run_until_screen("intro")) return false;
  t.rt().goto_screen("create_char");
  t.run(1);
  return t.rt().screen() == "create_char";
}

const DrawCall* fill_of(const TestGame& t, const std::string& text) {
  const DrawCall* found = nullptr;
  for (const DrawCall* c : t.texts())
    if (c->name == text) found = c;
  return found;
}

// A click that lasts forever leaves one voice per play.
void count_clicks_from_now(TestGame& t) {
  // Dropping the voices already playing makes the count start at 0.
  t.rt().audio().stop("click");
  t.rt().audio().set_length("click", 1e12);
}

int clicks(const TestGame& t) {
  // The cast is needed to reach the runtime through a const game; the voices are then just read.
  const auto& v = const_cast<TestGame&>(t).rt().audio().voices();
  return static_cast<int>(std::count_if(v.begin(), v.end(), [](const Audio::Voice& x) { return x.sound == "click"; }));
}

}  // namespace fv::testing
