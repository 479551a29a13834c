#include "support/headless_run.h"

#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>

namespace fv::testing {

int run_in(const std::string& dir, const std::vector<std::string>& args) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(FOGRIM_BINARY));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(FOGRIM_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

bool Picture::at(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
  std::uint8_t px[4];
  std::memcpy(px, &pixels[static_cast<size_t>(y * width + x)], 4);
  return px[0] == r && px[1] == g && px[2] == b;
}

Picture load_png(const std::string& path) {
  Picture p;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return p;
  p.width = s->w, p.height = s->h;
  p.pixels.resize(static_cast<size_t>(s->w * s->h));
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&p.pixels[static_cast<size_t>(y * s->w)], static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  SDL_FreeSurface(s);
  return p;
}

int colours_in(const std::string& path) {
  const Picture p = load_png(path);
  if (p.width != 360 || p.height != 640) return 0;
  std::set<std::uint32_t> seen;
  for (int y = 0; y < p.height; y += 3)
    for (int x = 0; x < p.width; x += 3) seen.insert(p.pixels[static_cast<size_t>(y * p.width + x)]);
  return static_cast<int>(seen.size());
}

}  // namespace fv::testing
