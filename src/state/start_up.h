#pragma once
// Start-up: the entity `create_all` on the first screen fills the record once per launch (start
// values, the save file, the values derived from it) and hands over to the intro.
#include <string>

#include "state/record_host.h"

namespace fv {

// The unsaved start values, in the three groups start-up sets them in: A before the save file is
// opened, B among its reads, C after it is closed.
void set_list_a(GameState& g);
void set_list_b(GameState& g);
// The list-B copies of bases just read (claim periods, fishing threshold).
void copy_loaded_bases(GameState& g);
// List C up to the names (battle values, the committed party, perks, race and class names).
void set_list_c_party(GameState& g);
// The rest of list C (thresholds, artifact and money texts, prices, flags, bonuses, rune powers).
void set_list_c_rest(GameState& g);

// Second description line of racial perk i (1..16) at the given strength.
std::string party_perk_line_2(int i, double effect);
// The same line written over `out`, keeping its room.
void write_party_perk_line_2(std::string& out, int i, double effect);

// The whole start-up step; no caller but `create_all`.
void start_up(RecordHost& game);

class create_all : public RecordEntity {
  FV_KIND(create_all)
 public:
  void create() override { start_up(host()); }
  void draw() override {}
};

}  // namespace fv
