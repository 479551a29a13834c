#include "state/save_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "runtime/approx.h"
#include "state/record_host.h"

namespace fv {

namespace {

bool unlocked_pair(const GameState& g, double race, double cls) {
  if (!(race >= 1 && race <= 16 && race == std::floor(race))) return false;
  if (!(cls >= 1 && cls <= 12 && cls == std::floor(cls))) return false;
  return approx_gt(g.race_level_[static_cast<int>(race)], 0) &&
         approx_gt(g.class_level_[static_cast<int>(cls)], 0);
}

}  // namespace

void write_save(const GameState& g, IniFile& ini) {
  for (const SaveKey& k : save_keys()) ini.write_real(k.section, k.key, k.get(g));
}

namespace {

// The save's text in the order an ini file of the table keeps it: sections by their first key,
// each with its keys in table order. Worked out once; the autosave writes from it every two
// seconds without building a file in memory.
struct SaveLayout {
  struct Key {
    const SaveKey* key;
    std::string head;  // key="
  };
  struct Section {
    std::string head;  // [section]
    std::vector<Key> keys;
  };
  std::vector<Section> sections;
};

const SaveLayout& save_layout() {
  static const SaveLayout layout = [] {
    SaveLayout l;
    std::unordered_map<std::string, size_t> at;
    for (const SaveKey& k : save_keys()) {
      auto [it, fresh] = at.try_emplace(k.section, l.sections.size());
      if (fresh) l.sections.push_back({"[" + k.section + "]", {}});
      l.sections[it->second].keys.push_back({&k, k.key + "=\""});
    }
    return l;
  }();
  return layout;
}

void append_real(std::string& out, double v) {
  if (std::isnan(v)) {
    out += "nan";
  } else if (std::isinf(v)) {
    out += v > 0 ? "inf" : "-inf";
  } else {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
  }
}

// A quoted value as real_to_text writes it.
bool quoted_real(std::string_view v) {
  if (v.size() < 3 || v.front() != '"' || v.back() != '"') return false;
  v = v.substr(1, v.size() - 2);
  if (v == "nan" || v == "inf" || v == "-inf") return true;
  double d;
  auto r = std::from_chars(v.data(), v.data() + v.size(), d);
  return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// True when the text is exactly the layout's lines with a number each, as the game writes it.
bool complete_in_order(std::string_view text) {
  size_t pos = 0;
  auto next_line = [&](std::string_view& line) {
    if (pos >= text.size()) return false;
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    line = text.substr(pos, end - pos);
    pos = end + 1;
    return true;
  };
  std::string_view line;
  for (const SaveLayout::Section& s : save_layout().sections) {
    if (!next_line(line) || line != s.head) return false;
    for (const SaveLayout::Key& k : s.keys) {
      const std::string_view head(k.head.data(), k.head.size() - 1);  // key=
      if (!next_line(line) || !line.starts_with(head) || !quoted_real(line.substr(head.size())))
        return false;
    }
  }
  return pos >= text.size();
}

}  // namespace

void append_save_text(const GameState& g, std::string& out) {
  out.clear();
  for (const SaveLayout::Section& s : save_layout().sections) {
    out += s.head;
    out += '\n';
    for (const SaveLayout::Key& k : s.keys) {
      out += k.head;
      append_real(out, k.key->get(g));
      out += "\"\n";
    }
  }
}

std::string save_text(const GameState& g) {
  std::string out;
  out.reserve(32 * 1024);
  append_save_text(g, out);
  return out;
}

void read_save(GameState& g, const IniFile& ini, LoadEnv& env) {
  std::vector<const SaveKey*> later;
  for (const SaveKey& k : save_keys()) {
    const std::string* text = k.row->read ? ini.find(k.section, k.key) : nullptr;
    double v;
    bool again = false;
    if (text && text_to_real(*text, v)) k.field(g) = k.checked(v, g, env, &again);
    else k.field(g) = k.default_in_range(g, env);
    if (again) later.push_back(&k);
  }
  for (const SaveKey* k : later) k->field(g) = k->row->refused(g, env, k->n);
  check_party(g);
  check_artifact_slots(g);
}

void check_artifact_slots(GameState& g) {
  // Only unlocking opens a slot, so a filled slot was open: a count that is missing, damaged or
  // below it is raised to cover it rather than lose the artifact with the next save.
  for (int n = 20; n > g.arti_slots_open; --n)
    if (g.arti_id_[n] != -1) {
      g.arti_slots_open = n;
      break;
    }
  double owned = 0;
  for (int n = 1; n <= 20; ++n) {
    if (g.arti_id_[n] == -1) {
      g.arti_rarity_[n] = g.arti_level_[n] = g.arti_prefix_[n] = g.arti_suffix_[n] = 0;
      g.artikerroin_[n] = g.arti_power_[n] = 1;
      continue;
    }
    ++owned;
    g.arti_rarity_[n] = std::max(g.arti_rarity_[n], 1.0);
    g.arti_prefix_[n] = std::max(g.arti_prefix_[n], 1.0);
    g.arti_suffix_[n] = std::max(g.arti_suffix_[n], 1.0);
  }
  g.arti_owned = owned;
}

bool check_party(GameState& g) {
  bool ok = true;
  for (int s = 1; s <= 3 && ok; ++s) {
    ok = unlocked_pair(g, g.race_selected_[s], g.class_selected_[s]);
    for (int t = 1; t < s && ok; ++t)
      ok = !(g.race_selected_[s] == g.race_selected_[t] && g.class_selected_[s] == g.class_selected_[t]);
  }
  if (ok) return true;
  // The new-game party; its races and classes are open from the first launch on, so a file
  // that has them locked is damaged and they open again.
  static constexpr int races[] = {0, 1, 2, 3}, classes[] = {0, 1, 3, 2};
  for (int s = 1; s <= 3; ++s) {
    g.race_selected_[s] = races[s];
    g.class_selected_[s] = classes[s];
    if (!approx_gt(g.race_level_[races[s]], 0)) g.race_level_[races[s]] = 1;
    if (!approx_gt(g.class_level_[classes[s]], 0)) g.class_level_[classes[s]] = 1;
  }
  return false;
}

bool is_complete_save(const std::string& text) {
  // The game's own files pass the quick test; anything else is read as an ini file.
  if (complete_in_order(text)) return true;
  FileSystem none;
  IniFile ini(none);
  ini.parse(text);
  double v;
  for (const SaveKey& k : save_keys()) {
    const std::string* value = ini.find(k.section, k.key);
    if (!value || !text_to_real(*value, v)) return false;
  }
  return true;
}

namespace {
std::string cannot_save_reason(RecordHost& game, const char* why) {
  const std::string& reason = game.runtime().files().last_error();
  return why ? why : reason.empty() ? "unknown error" : reason;
}
}  // namespace

bool note_save_write(RecordHost& game, SaveStep step, const std::string& path, bool ok, const char* why) {
  SaveTrouble& trouble = game.save_trouble();
  bool& failing = step == SaveStep::temp ? trouble.temp : trouble.save;
  std::string& line = step == SaveStep::temp ? trouble.temp_line : trouble.save_line;
  if (!ok) {
    std::string reason = cannot_save_reason(game, why);
    line = "cannot save to " + path + ": " + reason;
    if (step == SaveStep::save) trouble.save_reason = std::move(reason);
    if (!failing) game.runtime().notices().say(line);
  }
  if (step == SaveStep::temp) {
    // From the failure on the play is in neither file, until saves1.ini is written.
    if (!ok && !failing) trouble.temp_unsaved = true;
    if (ok) trouble.temp_unsaved = false;
  } else if (ok) {
    // Only saves1.ini is the player's save: a temporary file that works again tells nothing.
    if (failing) game.runtime().notices().say("saving works again");
    trouble.temp_unsaved = false;
  }
  failing = !ok;
  return ok;
}

bool save(RecordHost& game) {
  const std::string path = game.save_path(kSaveFile);
  const bool ok = game.runtime().files().write_atomic(path, save_text(game.record()), Flush::to_disk);
  return note_save_write(game, SaveStep::save, path, ok);
}

bool save_and_say_any_failure(RecordHost& game) {
  const bool was_failing = game.save_trouble().save;
  if (save(game)) return true;
  if (was_failing) game.runtime().notices().say(game.save_trouble().save_line);
  return false;
}

// The temporary file is only read back and checked whole before the copy, which is flushed, so
// it is written as the autosave writes it.
bool savetemp(RecordHost& game) {
  const std::string path = game.save_path(kTempSaveFile);
  const bool ok = game.runtime().files().write_in_place(path, save_text(game.record()));
  return note_save_write(game, SaveStep::temp, path, ok);
}

}  // namespace fv
