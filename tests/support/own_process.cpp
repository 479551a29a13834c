/*
 * Forks a child that writes to a pipe, whose reading end the parent keeps until it has killed and
 * reaped the child.
 */
#include "support/own_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace fv::testing {

OwnProcess::OwnProcess(const std::function<void(int)>& serve) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return;
  const pid_t parent = ::getpid();
  // Text still buffered would be copied into the child and could print twice.
  std::fflush(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives its test
    if (::getppid() != parent) ::_exit(1);  // its test ended before the death signal was set
    ::close(pipe[0]);
    serve(pipe[1]);
    ::_exit(0);
  }
  ::close(pipe[1]);
  if (pid_ > 0) told_ = pipe[0];
  else ::close(pipe[0]);
}

OwnProcess::~OwnProcess() {
  // After a failed fork this is -1, and kill would signal every process it may.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (told_ >= 0) ::close(told_);
}

}  // namespace fv::testing
