#pragma once
// A display reached by TCP, as ssh forwards one: a relay of the test's own listens on the
// loopback address (127.0.0.1, or ::1) at port 6000 + N, for a free N from 100 up, and carries
// each connection to a VirtualDisplay's local socket. It can cut a connection at a chosen
// request, so a test meets the display's loss at one point of a client's start; and a server that
// ends ends every connection through it. It runs in a process of its own (OwnProcess).
#include <chrono>
#include <optional>
#include <string>

#include "support/own_process.h"
#include "support/virtual_display.h"

namespace fv::testing {

class XRelay {
 public:
  enum class Family { v4, v6 };
  // Whether this machine has the family's loopback address to listen on (one without IPv6 has
  // no ::1).
  static bool has_loopback(Family family);

  // With `cut_at` (an X request's major opcode, 16 for InternAtom), each connection is cut both
  // ways, unsent, at the client's first request of that opcode after its setup. Not up() where
  // the family's loopback cannot be listened on.
  explicit XRelay(const VirtualDisplay& to, Family family = Family::v4, int cut_at = -1);
  XRelay(const XRelay&) = delete;
  XRelay& operator=(const XRelay&) = delete;

  bool up() const { return !name_.empty(); }
  // "127.0.0.1:N", or "[::1]:N" as xcb reads an IPv6 address.
  const std::string& name() const { return name_; }
  // Whether every connection through it has ended (a client's end now sees the server's),
  // within `limit`.
  bool all_ended_within(std::chrono::milliseconds limit);

 private:
  std::string name_;
  std::optional<OwnProcess> process_;  // it tells its count of connections each time it changes
  int last_count_ = -1;
};

}  // namespace fv::testing
