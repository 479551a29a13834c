#pragma once
// A process of the test's own that serves it (a relay, a server) until it is killed: when this
// goes, or at once where its test ends first. What it tells the test comes on a pipe. A process:
// a test that forks a child while a thread of its own runs may leave the child a lock that
// thread held.
#include <sys/types.h>

#include <functional>

namespace fv::testing {

class OwnProcess {
 public:
  // Runs `serve` in a child with the pipe's writing end; `serve` does not return. Not running()
  // where no process could be made.
  explicit OwnProcess(const std::function<void(int tell)>& serve);
  ~OwnProcess();
  OwnProcess(const OwnProcess&) = delete;
  OwnProcess& operator=(const OwnProcess&) = delete;

  bool running() const { return pid_ > 0; }
  // The pipe's reading end.
  int told() const { return told_; }

 private:
  pid_t pid_ = -1;
  int told_ = -1;
};

}  // namespace fv::testing
