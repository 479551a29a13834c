#pragma once
// What the ARTIFACTS tab places on the battle screen: the slot strip, the selection frame, the
// five buttons and the vendor on the panel at rest, and the controller after them (after the
// bottom menu, whose creation and update set the widgets' places).
#include "runtime/runtime.h"

namespace fv {

// Column spacing of the slot strip: nine spacings span more than the 260 px between its bounds.
inline constexpr double kArtiColumnSpacing = 34;

void place_artifacts(ScreenDef& def);

}  // namespace fv
