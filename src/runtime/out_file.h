#pragma once
// A file written for the player to look at (a screenshot, a dump), not one the game reads back:
// it is replaced where it stands, whatever stands there (a file, a pipe, a terminal).
#include <string>
#include <string_view>

#include "runtime/close_signals.h"

namespace fv {

// What ends a write's wait for its reader: a close signal past the count `seen`
// (runtime/close_signals), or `until`. The count is always given: one taken where the wait is
// made would miss a signal that came before.
struct OutWait {
  explicit OutWait(unsigned seen, Deadline until = kNoDeadline) : seen(seen), until(until) {}
  // Before the game closes: any close signal since the start ends it.
  static OutWait before_the_close() { return OutWait{kSinceTheStart}; }
  unsigned seen;
  Deadline until;
};

// Creates or truncates `path` and writes `bytes`; false when the open, any write or the close
// failed, so a full disk or a file that cannot be written is never taken for a written one. A
// pipe that nobody opens or reads holds it until `wait` ends; a reader that reads, however
// slowly, gets the whole within it.
bool write_out_file(const std::string& path, std::string_view bytes, const OutWait& wait);

}  // namespace fv
