#pragma once
// A game started in the background. Every wait on it is bounded (a minute), and one that still
// runs when it goes out of scope is killed at once, so no test hangs on it or leaves it behind.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/headless_run.h"

namespace fv::testing {

class Background {
 public:
  // What it prints goes to out.txt in `dir`; `ignored`, `blocked` and `pending` as start_in takes
  // them.
  Background(const std::string& dir, const std::vector<std::string>& args, const std::vector<int>& ignored = {},
             const std::vector<int>& blocked = {}, const std::vector<int>& pending = {})
      : pid_(start_in(dir, args, "out.txt", ignored, blocked, pending)) {}
  ~Background() { kill_now(); }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  pid_t pid() const { return pid_; }
  bool exited() { return exited_ = exited_ || pid_ <= 0 || waitpid(pid_, &status_, WNOHANG) == pid_; }
  // Whether `done` came true while the game ran. `done` may do work of its own between looks.
  template <class F>
  bool running_until(F done) {
    for (int i = 0; i < 6000; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
      if (exited()) return false;
      if (done()) return true;
    }
    return false;
  }
  void signal(int sig) { kill(pid_, sig); }
  // How it ended, as waitpid says; killed when it runs on. `meanwhile` runs between the looks.
  int status(const std::function<void()>& meanwhile = {}) {
    (void)running_until([&] {
      if (meanwhile) meanwhile();
      return false;
    });
    kill_now();
    return status_;
  }

 private:
  void kill_now() {
    if (exited()) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    exited_ = true;
  }

  pid_t pid_;
  int status_ = 0;
  bool exited_ = false;
};

}  // namespace fv::testing
