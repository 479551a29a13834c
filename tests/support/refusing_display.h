#pragma once
// An X server of the test's own that refuses every client at its setup with a reason of its
// choosing, as a server refuses a client without its key, and counts the clients that came. It
// listens on the abstract local socket of a display number nothing else holds, in a process of
// its own, which never outlives its test.
#include <optional>
#include <string>

#include "support/own_process.h"

namespace fv::testing {

class RefusingDisplay {
 public:
  explicit RefusingDisplay(std::string reason);
  RefusingDisplay(const RefusingDisplay&) = delete;
  RefusingDisplay& operator=(const RefusingDisplay&) = delete;

  bool up() const { return !name_.empty(); }
  // ":N"
  const std::string& name() const { return name_; }
  // The X clients that came: connections that greeted it as a client does. Each is counted
  // before it is answered, so a client that has ended has been counted for every connection it
  // made.
  int connections();

 private:
  std::string name_;
  std::optional<OwnProcess> process_;  // it tells a byte for each client that came
  int seen_ = 0;
};

}  // namespace fv::testing
