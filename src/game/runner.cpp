#include "game/runner.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

#include "runtime/clock.h"
#include "runtime/close_signals.h"
#include "runtime/number_text.h"
#include "runtime/out_file.h"

namespace fv {

namespace {

// Frames and key codes.
bool to_int(std::string_view s, int& v) { return read_count(s, v) && v <= 100000000; }

// A coordinate or a number of seconds: a plain decimal, one leading '+' allowed (`clock +S`); what
// is not finite is no number the game can use.
bool to_real(std::string_view s, double& v) {
  if (s.size() > 1 && s[0] == '+' && s[1] != '+' && s[1] != '-') s.remove_prefix(1);
  const char* end = s.data() + s.size();
  auto [stop, err] = std::from_chars(s.data(), end, v);
  if (s.empty() || stop != end) return false;
  // Too small for a double is 0 (or the least one), as the C library reads it; too large is none.
  if (err == std::errc::result_out_of_range) {
    static const locale_t c_numbers = ::newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const std::string text(s);
    v = c_numbers ? ::strtod_l(text.c_str(), nullptr, c_numbers) : HUGE_VAL;
    err = {};
  }
  return err == std::errc{} && std::isfinite(v);
}

int key_code(const std::string& name) {
  if (name == "back") return key_back;
  if (name == "r") return key_r;
  int v;
  return to_int(name, v) ? v : -1;
}

// The longest jump of `clock`: the whole span the clock holds, so no jump is past its end.
constexpr double kLongestJumpSeconds = kClockLatestDays * 86400;

// Where `tap @KIND` aims: the centre of the first visible entity of the kind.
bool locate(const Game& g, const std::string& kind, double& x, double& y) {
  for (Entity* e : g.rt.entities()) {
    if (!e->visible || kind != e->kind()) continue;
    if (auto b = e->box()) {
      x = (b->x1 + b->x2) / 2, y = (b->y1 + b->y2) / 2;
    } else {
      x = e->x, y = e->y;
    }
    return true;
  }
  return false;
}

const char* halign_name(HAlign h) { return h == HAlign::left ? "left" : h == HAlign::center ? "center" : "right"; }
const char* valign_name(VAlign v) { return v == VAlign::top ? "top" : v == VAlign::middle ? "middle" : "bottom"; }

}  // namespace

bool parse_script(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ls(line);
    std::string frame;
    if (!(ls >> frame)) continue;
    ScriptEvent e;
    e.line = n;
    if (!to_int(frame, e.frame) || !(ls >> e.verb)) {
      error = "line " + std::to_string(n) + ": expected FRAME VERB";
      return false;
    }
    for (std::string a; ls >> a;) e.args.push_back(a);
    const std::string& v = e.verb;
    size_t want = (v == "press" || v == "release" || v == "move") ? 2
                  : (v == "key" || v == "keyup" || v == "clock" || v == "shot" || v == "dump" ||
                     v == "screen") ? 1
                  : (v == "quit") ? 0
                  : (v == "tap") ? (e.args.size() == 1 && !e.args[0].empty() && e.args[0][0] == '@' ? 1 : 2)
                  : 99;
    if (want == 99 || e.args.size() != want) {
      error = "line " + std::to_string(n) + ": bad verb or arguments: " + v;
      return false;
    }
    if ((v == "press" || v == "release" || v == "move" || (v == "tap" && want == 2)) &&
        (!to_real(e.args[0], e.x) || !to_real(e.args[1], e.y))) {
      error = "line " + std::to_string(n) + ": coordinates must be numbers";
      return false;
    }
    if ((v == "key" || v == "keyup") && (e.key = key_code(e.args[0])) < 0) {
      error = "line " + std::to_string(n) + ": unknown key " + e.args[0];
      return false;
    }
    if (v == "clock" && (!to_real(e.args[0], e.seconds) || e.seconds < 0 || e.seconds > kLongestJumpSeconds)) {
      error = "line " + std::to_string(n) + ": clock wants +SECONDS, at most " +
              std::to_string(static_cast<long long>(kLongestJumpSeconds));
      return false;
    }
    out.push_back(std::move(e));
  }
  return true;
}

nlohmann::json dump_frame(const Game& game) {
  using nlohmann::json;
  const Runtime& rt = game.rt;
  json j;
  j["screen"] = rt.screen();
  j["frame"] = rt.frame_count();
  json ents = json::array();
  for (Entity* e : rt.entities()) {
    json o;
    o["kind"] = e->kind();
    o["x"] = e->x;
    o["y"] = e->y;
    o["depth"] = e->depth;
    o["visible"] = e->visible;
    o["sprite"] = e->sprite;
    o["image_index"] = e->image_index;
    if (auto b = e->box()) o["box"] = {b->x1, b->y1, b->x2, b->y2};
    else o["box"] = nullptr;
    ents.push_back(std::move(o));
  }
  j["entities"] = std::move(ents);
  json texts = json::array();
  for (const DrawCall& c : rt.draw().record().calls) {
    if (c.kind != DrawCall::Kind::text) continue;
    texts.push_back({{"text", c.name},
                     {"font", c.font},
                     {"x", c.x},
                     {"y", c.y},
                     {"halign", halign_name(c.halign)},
                     {"valign", valign_name(c.valign)},
                     {"colour", {c.colours[0].r, c.colours[0].g, c.colours[0].b}}});
  }
  j["texts"] = std::move(texts);
  return j;
}

void Runner::before_frame(std::int64_t f, std::span<const ScriptEvent* const> now) {
  Input& in = game_.rt.input();
  auto [due, rest] = later_.equal_range(f);
  for (auto it = due; it != rest; ++it) in.push(it->second);
  later_.erase(due, rest);
  for (const ScriptEvent* ep : now) {
    const ScriptEvent& e = *ep;
    const auto& a = e.args;
    if (e.verb == "press" || e.verb == "release" || e.verb == "move") {
      if (e.verb == "press") in.press(e.x, e.y);
      else if (e.verb == "release") in.release(e.x, e.y);
      else in.move(e.x, e.y);
    } else if (e.verb == "tap") {
      double x = e.x, y = e.y;
      if (a.size() == 1 && !locate(game_, a[0].substr(1), x, y)) continue;  // nothing to tap
      in.press(x, y);
      later_.emplace(f + 1, InputEvent{InputEvent::Type::release, x, y, 0});
    } else if (e.verb == "key") {
      in.key_down(e.key);
      later_.emplace(f + 1, InputEvent{InputEvent::Type::key_up, 0, 0, e.key});
    } else if (e.verb == "keyup") {
      in.key_down(e.key);
      in.key_up(e.key);
    } else if (e.verb == "screen") {
      // A plain switch at the end of the frame, as the game's own screen changes are; screens
      // that only other, later screens open (the party screen) are reached this way.
      game_.rt.goto_screen(a[0]);
    } else if (e.verb == "clock") {
      if (auto* fake = dynamic_cast<FakeClock*>(&game_.rt.clock())) fake->advance_seconds(e.seconds);
    }
  }
}

bool Runner::after_frame(std::span<const ScriptEvent* const> now, bool& quit) {
  bool ok = true;
  for (const ScriptEvent* ep : now) {
    const ScriptEvent& e = *ep;
    // In play the game has not begun to close: any close signal so far ends a wait.
    if (e.verb == "shot") ok = write_shot(e.args[0], OutWait::before_the_close()) && ok;
    else if (e.verb == "dump") ok = write_dump(e.args[0], OutWait::before_the_close()) && ok;
    else if (e.verb == "quit") quit = true;
  }
  return ok;
}

bool Runner::write_shot(const std::string& path, const OutWait& wait) {
  if (!canvas_) {
    errors_.push_back("no canvas for screenshots");
    return false;
  }
  canvas_->render(game_.rt.draw().record());
  if (!canvas_->save_png(path, wait)) {
    errors_.push_back("could not write " + path);
    return false;
  }
  return true;
}

bool Runner::write_dump(const std::string& path, const OutWait& wait) {
  if (!write_out_file(path, dump_frame(game_).dump(1) + '\n', wait)) {
    errors_.push_back("could not write " + path);
    return false;
  }
  return true;
}

bool Runner::stop_asked() {
  if (stopped_ || !stop_ || !stop_()) return stopped_;
  stopped_ = true;
  stop_signals_ = close_signals_seen();
  stop_time_ = std::chrono::steady_clock::now();
  return true;
}

bool Runner::play(int frames, const std::vector<ScriptEvent>& script) {
  // The events by frame, those of one frame in file order, walked once.
  std::vector<const ScriptEvent*> order;
  order.reserve(script.size());
  for (const ScriptEvent& e : script) order.push_back(&e);
  std::stable_sort(order.begin(), order.end(),
                   [](const ScriptEvent* a, const ScriptEvent* b) { return a->frame < b->frame; });
  size_t next = 0;
  bool ok = true, quit = false;
  stopped_ = false;
  errors_.clear();
  // A wide count, so the last of INT_MAX frames steps past it safely.
  for (std::int64_t f = 1; f <= frames && !quit && !game_.rt.ended(); ++f) {
    if (stop_asked()) break;
    while (next < order.size() && order[next]->frame < f) ++next;  // frame 0 never runs
    size_t end = next;
    while (end < order.size() && order[end]->frame == f) ++end;
    const std::span<const ScriptEvent* const> now(order.data() + next, end - next);
    next = end;
    before_frame(f, now);
    game_.rt.frame();
    ok = after_frame(now, quit) && ok;
  }
  (void)stop_asked();
  return ok;
}

bool Runner::write_last(const std::string& shot, const std::string& dump) {
  // Once stopped the game is closing: whoever closes it waits a while for these, not for good.
  const OutWait wait = stopped_ ? OutWait{stop_signals_, stop_time_ + kLastOutputsWait} : OutWait::before_the_close();
  bool ok = true;
  if (!shot.empty()) ok = write_shot(shot, wait) && ok;
  if (!dump.empty()) ok = write_dump(dump, wait) && ok;
  (void)stop_asked();
  return ok;
}

bool Runner::run(int frames, const std::vector<ScriptEvent>& script, const std::string& shot,
                 const std::string& dump) {
  const bool played = play(frames, script);
  return write_last(shot, dump) && played;
}

}  // namespace fv
