#pragma once
// The event of each day of the week (local time, 0 = Sunday): the line the title screen shows
// and the bonus the battle grants that day. One table, so the two never disagree.
namespace fv {

// The bonus field of game_state that a day's event raises.
enum class EventBonus { factory_production, xp, gold, fogrimshards, speed };

struct WeekdayEvent {
  const char* title;   // "BIG XP SUNDAY"
  const char* effect;  // "+50% Class XP"
  EventBonus bonus;
  double value;  // percent
};

// The row of a day; a day outside 0..6 is taken modulo 7.
const WeekdayEvent& weekday_event(int day);

}  // namespace fv
