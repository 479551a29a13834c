#pragma once
// The "!" marks over what waits for the player: a daily reward, the free racial chest, a
// prestige worth making, unspent skill points, a free factory claim, scraps for a drone part.
// A mark stands at its placed spot by the tab bar, and over the page's button that leads to the
// waiting thing while that page is shown. Marks only show; they take no input.
#include <string>

#include "core/game.h"

namespace fv {

// The engineer's hut's controller derives from this, so the scraps mark can tell its workshop
// view (0) from the DRONE COLLECTION view (1).
struct EngineerView {
  virtual ~EngineerView() = default;
  double drone_collection = 0;
};

struct MarkRule {
  bool (*waiting)(const GameState&);
  int tab;             // the tab whose page holds the button
  const char* widget;  // that button's kind
  double dx, dy;       // where the mark sits from the button
  bool workshop_only;  // only while the engineer's hut shows its workshop
};

class NotificationMark : public GameEntity {
 public:
  explicit NotificationMark(const MarkRule& rule) : rule_(rule), widget_(rule.widget) {}
  void create() override;
  void step() override;
  double xorig = 0, yorig = 0;

 private:
  bool page_shown() const;
  MarkRule rule_;
  std::string widget_;  // rule_.widget, looked up every frame without building the name anew
};

namespace marks {
bool daily_waiting(const GameState& s);
bool chest_waiting(const GameState& s);
bool prestige_waiting(const GameState& s);
bool skill_waiting(const GameState& s);
bool factory_waiting(const GameState& s);
bool scraps_waiting(const GameState& s);

inline constexpr MarkRule kDaily{daily_waiting, 6, "market_button_1", 0, -28, false};
inline constexpr MarkRule kChest{chest_waiting, 6, "market_button_3", 0, -28, false};
inline constexpr MarkRule kPrestige{prestige_waiting, 5, "prestige_prestige", 32, 0, false};
inline constexpr MarkRule kSkill{skill_waiting, 3, "village_button_8", 0, -28, false};
inline constexpr MarkRule kFactory{factory_waiting, 3, "village_button_1", 0, -28, false};
inline constexpr MarkRule kScraps{scraps_waiting, 2, "engineer_craft", 0, -28, true};
}  // namespace marks

#define FV_MARK(kind_, rule_)                      \
  class kind_ : public NotificationMark {          \
    FV_KIND(kind_)                                 \
   public:                                         \
    kind_() : NotificationMark(marks::rule_) {}    \
  };

FV_MARK(huutomerkki_daily, kDaily)
FV_MARK(huutomerkki_daily_chest, kChest)
FV_MARK(huutomerkki_prestige, kPrestige)
FV_MARK(huutomerkki_skill, kSkill)
FV_MARK(huutomerkki_fogrim_factory, kFactory)
FV_MARK(huutomerkki_scraps, kScraps)

#undef FV_MARK

}  // namespace fv
