/*
 * Starts a game by turning its options into a runtime configuration, building the runtime from
 * that and making the game the runtime's host.
 */
#include "core/game.h"

#include <random>

#include "art/art.h"

namespace fv {

namespace {
RuntimeConfig make_config(const GameOptions& o) {
  RuntimeConfig c;
  // A given start day wins over headless, so a game with a window can run on a fake clock too.
  if (o.clock_days) c.clock = std::make_unique<FakeClock>(*o.clock_days, o.clock_zone_seconds);
  else if (o.headless) c.clock = std::make_unique<FakeClock>(fake_clock_from_now());
  else c.clock = std::make_unique<SystemClock>();
  if (o.make_files) c.files = o.make_files();
  if (!o.headless) c.links = std::make_unique<DesktopLinkOpener>();
  c.seed = o.seed ? *o.seed : std::random_device{}();
  c.leaderboard_path = o.save_dir + "/" + kLeaderboardFile;
  c.places = o.places;
  return c;
}
}  // namespace

// make_config reads the member, not the moved-from parameter; this needs opts declared before rt.
Game::Game(GameOptions options) : opts(std::move(options)), rt(make_config(opts)) {
  // GameEntity::game() casts this host back to Game.
  rt.set_host(this);
  art::install(rt);
}

Game::~Game() = default;

std::string Game::save_path(const std::string& name) const { return opts.save_dir + "/" + name; }

}  // namespace fv
