#include "runtime/close_signals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace fv {

namespace {
volatile std::sig_atomic_t close_signal = 0;
void on_close_signal(int) { close_signal = 1; }
}  // namespace

void catch_close_signals() {
  struct sigaction sa {};
  sa.sa_handler = on_close_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no restart: a blocked call returns, and the loop looks at the flag
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &sa, nullptr);
  }
}

bool close_signal_raised() { return close_signal != 0; }

}  // namespace fv
