/*
 * Drives a headless game for tests: the constructor settles the save folder, builds the Game from
 * the options and boots it, then a test queues input, steps frames and reads what was drawn.
 * Queued input needs a frame to act, so a tap steps one after the press and another after the
 * release. The text lookups share the record of the last frame and return pointers into it, not
 * copies.
 */
#include "support/test_game.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "game/screens.h"
#include "state/save_keys.h"

namespace fv::testing {

TempDir::TempDir() {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array, not a pointer
  // to a literal.
  char tmpl[] = "/tmp/fogrim-test-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Rights a test took from the folder come back first, or its entries could not be removed;
  // errors go into `ec`, as a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void claim_every_trophy(GameState& g) {
  for (auto& row : g.trophy_claimed_) row.fill(1);
}

std::string every_trophy_claimed_ini() {
  // The leading line break ends a last line the save may have left open, so the section header
  // starts its own.
  std::string out = "\n[trophy]\n";
  for (const SaveKey& k : save_keys())
    if (k.section == "trophy" && k.key.starts_with("claimed")) out += k.key + "=\"1\"\n";
  return out;
}

double default_test_clock() { return days_from_civil(2026, 12, 22, 10, 0, 0); }

TestGame::TestGame(TestGameOptions o) {
  if (o.save_dir.empty()) {
    temp_ = std::make_unique<TempDir>();
    save_dir_ = temp_->path();
  } else {
    save_dir_ = o.save_dir;
  }
  GameOptions g;
  g.save_dir = save_dir_;
  g.seed = o.seed;
  g.clock_days = o.clock_days;
  g.headless = true;
  g.developer = o.developer;
  g.first_screen = o.first_screen;
  g.make_files = o.make_files;
  game_ = std::make_unique<Game>(std::move(g));
  // What the game says on stderr is kept for the test to read, not printed.
  game_->rt.notices().set_printing(false);
  boot();
}

TestGame::~TestGame() { game_.reset(); }

void TestGame::boot() { fv::boot(*game_); }

void TestGame::run(int frames) {
  for (int i = 0; i < frames && !rt().ended(); ++i) rt().frame();
}

bool TestGame::run_until_screen(const std::string& name, int limit) {
  // The screen is checked before each frame, so being there already runs none.
  for (int i = 0; i < limit && rt().screen() != name && !rt().ended(); ++i) rt().frame();
  return rt().screen() == name;
}

void TestGame::tap(double x, double y) {
  press(x, y);
  run(1);
  release(x, y);
  run(1);
}

bool TestGame::tap(const Entity& e) {
  auto b = e.box();
  if (!b) return false;
  tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
  return true;
}

void TestGame::key_back() {
  rt().input().key_down(fv::key_back);
  run(1);
  rt().input().key_up(fv::key_back);
}

std::vector<const DrawCall*> TestGame::texts() const {
  std::vector<const DrawCall*> out;
  for (const DrawCall& c : frame_record().calls)
    if (c.kind == DrawCall::Kind::text) out.push_back(&c);
  return out;
}

std::vector<std::string> TestGame::text_strings() const {
  std::vector<std::string> out;
  for (const DrawCall* c : texts()) out.emplace_back(c->name);
  return out;
}

const DrawCall* TestGame::find_text(const std::string& text) const {
  for (const DrawCall* c : texts())
    if (c->name == text) return c;
  return nullptr;
}

const DrawCall* TestGame::last_text(const std::string& text) const {
  const DrawCall* last = nullptr;
  for (const DrawCall* c : texts())
    if (c->name == text) last = c;
  return last;
}

const DrawCall* TestGame::last_text_at(double x, double y) const {
  const DrawCall* last = nullptr;
  // Compared exactly: the caller passes the very coordinates the text was drawn at.
  for (const DrawCall* c : texts())
    if (c->x == x && c->y == y) last = c;
  return last;
}

bool TestGame::drew_text(const std::string& text) const { return find_text(text) != nullptr; }

bool TestGame::drew_sprite(const std::string& sprite) const {
  for (const DrawCall& c : frame_record().calls)
    if (c.kind == DrawCall::Kind::sprite && c.name == sprite) return true;
  return false;
}

}  // namespace fv::testing
