#pragma once
// A file written for the player to look at (a screenshot, a dump), not one the game reads back:
// it is replaced where it stands, whatever stands there (a file, a pipe, a terminal).
#include <string>
#include <string_view>

namespace fv {

// Creates or truncates `path` and writes `bytes`; false when the open, any write or the close
// failed, so a full disk or a file that cannot be written is never taken for a written one. A
// pipe that nobody reads holds it until a close signal comes (runtime/close_signals), which
// ends it; a reader that reads, however slowly, gets the whole.
bool write_out_file(const std::string& path, std::string_view bytes);

}  // namespace fv
