#pragma once
// The one record of lasting game state.
namespace fv {

struct GameState {};

}  // namespace fv
