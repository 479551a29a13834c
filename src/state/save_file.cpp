#include "state/save_file.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// Finds the table's keys in a parsed file. A file written by the game holds them in table
// order, so the next key is nearly always where the last one ended; anything else is searched.
class KeyLookup {
 public:
  explicit KeyLookup(const IniFile& ini) : sections_(ini.sections()) {}

  const std::string* find(const std::string& section, const std::string& key) {
    if (!section_ || section_->first != section) {
      section_ = nullptr;
      for (const auto& s : sections_)
        if (s.first == section) {
          section_ = &s;
          break;
        }
      cursor_ = 0;
    }
    if (!section_) return nullptr;
    const auto& keys = section_->second;
    if (cursor_ < keys.size() && keys[cursor_].first == key) return &keys[cursor_++].second;
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i].first == key) {
        cursor_ = i + 1;
        return &keys[i].second;
      }
    return nullptr;
  }

 private:
  using Section = std::pair<std::string, std::vector<std::pair<std::string, std::string>>>;
  const std::vector<Section>& sections_;
  const Section* section_ = nullptr;
  size_t cursor_ = 0;
};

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

std::string save_text(const GameState& g) {
  FileSystem none;
  IniFile ini(none);
  write_save(g, ini);
  return ini.text();
}

void read_save(GameState& g, const IniFile& ini, LoadEnv& env) {
  KeyLookup lookup(ini);
  for (const SaveKey& k : save_keys()) {
    if (!k.row->read) {
      k.field(g) = k.default_value(g, env);
      continue;
    }
    const std::string* text = lookup.find(k.section, k.key);
    double v;
    if (text && text_to_real(*text, v)) k.field(g) = k.checked(v, g, env);
    else k.field(g) = k.default_value(g, env);
  }
  check_party(g);
  check_artifact_slots(g);
}

void check_artifact_slots(GameState& g) {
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
  FileSystem none;
  IniFile ini(none);
  ini.parse(text);
  KeyLookup lookup(ini);
  double v;
  for (const SaveKey& k : save_keys()) {
    const std::string* value = lookup.find(k.section, k.key);
    if (!value || !text_to_real(*value, v)) return false;
  }
  return true;
}

namespace {
bool write_whole(Game& game, const char* name, Flush flush) {
  return game.rt.files().write_atomic(game.save_path(name), save_text(game.gs), flush);
}
}  // namespace

bool save(Game& game) { return write_whole(game, kSaveFile, Flush::to_disk); }

// The temporary file is only read back and checked whole before the copy, which is flushed.
bool savetemp(Game& game) { return write_whole(game, kTempSaveFile, Flush::none); }

}  // namespace fv
