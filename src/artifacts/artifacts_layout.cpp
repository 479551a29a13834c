#include "artifacts/artifacts_layout.h"

#include "artifacts/arti_controller.h"

namespace fv {

void place_artifacts(ScreenDef& def) { def.place<arti_controller>(0, 0); }

}  // namespace fv
