/*
 * Answers a day with a row of a fixed table, the day itself being the index once it is wrapped
 * into 0..6.
 */
#include "battle/weekday_events.h"

#include <array>

namespace fv {

namespace {
// The percent stands in both the effect text and the value, so change both together.
constexpr std::array<WeekdayEvent, 7> kWeek{{
    {"BIG XP SUNDAY", "+50% Class XP", EventBonus::xp, 50},
    {"FACTORY MONDAY", "+20% Fogrim Factory Production", EventBonus::factory_production, 20},
    {"XP TUESDAY", "+25% Class XP", EventBonus::xp, 25},
    {"GOLDEN WEDNESDAY", "+50% All Gold Looted", EventBonus::gold, 50},
    {"PRESTIGE THURSDAY", "+20% Fogrim Shards", EventBonus::fogrimshards, 20},
    {"SPEED FRIDAY", "+50% Game Speed", EventBonus::speed, 50},
    {"BIG BRESTIGE SATURDAY", "+50% Fogrim Shards Gained", EventBonus::fogrimshards, 50},
}};
}  // namespace

// The second remainder handles negative days: -1 % 7 is -1, plus 7 is 6, Saturday's row.
const WeekdayEvent& weekday_event(int day) { return kWeek[static_cast<unsigned>(((day % 7) + 7) % 7)]; }

}  // namespace fv
