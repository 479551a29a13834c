#include "art/art.h"

namespace fv::art {

void install(Runtime&) {}

}  // namespace fv::art
