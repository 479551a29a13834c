#include "runtime/sdl/sdl_app.h"

#include <cstdio>

namespace fv::sdl {

int run_window(Runtime&) {
  std::fprintf(stderr, "fogrim: the window is not built yet; use --headless\n");
  return 1;
}

std::unique_ptr<Canvas> make_offscreen_canvas(Runtime&) { return nullptr; }

}  // namespace fv::sdl
