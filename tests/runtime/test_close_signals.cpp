// The close signals cut into a blocked call: a file call resumes, a wait for a pipe ends.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "runtime/close_signals.h"

namespace fv {
namespace {

// The state letter of /proc/PID/stat and whether a signal waits for it; 0 once it is gone.
char state_of(pid_t pid, bool& pending) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) return 0;
  const char state = line[line.rfind(')') + 2];
  pending = false;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string key, value; status >> key >> value;)
    if ((key == "SigPnd:" || key == "ShdPnd:") && value.find_first_not_of('0') != std::string::npos) pending = true;
  return state;
}

// Runs `blocked` on a pipe's reading end in a child that catches the close signals (the test's
// own process keeps its handlers). Once the child sleeps in it, a SIGTERM comes; once that is
// taken, a byte. The child's exit code: what `blocked` returned.
int signalled_in(const std::function<int(int fd)>& blocked) {
  int ends[2];
  if (::pipe(ends) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[1]);
    catch_close_signals();
    ::_exit(blocked(ends[0]));
  }
  // The parent keeps a reading end too, so its byte never meets a pipe without a reader.
  auto until = [child](auto done) {
    for (int i = 0; i < 1000; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
      bool pending = false;
      const char state = state_of(child, pending);
      if (state == 0 || state == 'Z' || done(state, pending)) return;
    }
  };
  until([](char state, bool pending) { return state == 'S' && !pending; });
  ::kill(child, SIGTERM);
  until([](char state, bool pending) { return state == 'S' && !pending; });
  (void)!::write(ends[1], "x", 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(ends[0]);
  ::close(ends[1]);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CloseSignals, AFileCallResumesAndAWaitEnds) {
  struct Case {
    const char* name;
    std::function<int(int fd)> blocked;  // 0 when it does as it should
  };
  const Case cases[] = {
      {"a read gets its byte", [](int fd) {
         char c;
         return ::read(fd, &c, 1) == 1 ? 0 : 1;
       }},
      {"a wait for the pipe ends before the byte", [](int fd) {
         return !wait_unless_closing(fd, POLLIN, 0) && close_signal_raised() ? 0 : 1;
       }},
  };
  for (const Case& c : cases) EXPECT_EQ(signalled_in(c.blocked), 0) << c.name;
}

}  // namespace
}  // namespace fv
