#include "runtime/close_signals.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cerrno>

namespace fv {

namespace {
constexpr int kCloseSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Lock-free, so the handler may touch it; unsigned, so a count past its top wraps.
std::atomic<unsigned> close_count{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);
void on_close_signal(int) { close_count.fetch_add(1, std::memory_order_relaxed); }

void add_close_signals(sigset_t& set) {
  for (int sig : kCloseSignals) sigaddset(&set, sig);
}

// Those whose handler is ours.
std::atomic<unsigned> caught_mask{0};
}  // namespace

void catch_close_signals() {
  struct sigaction sa {};
  sa.sa_handler = on_close_signal;
  sigemptyset(&sa.sa_mask);
  add_close_signals(sa.sa_mask);  // one close signal's handler at a time
  // A read, a write or an fsync cut into resumes rather than fail; ppoll, under every wait, is
  // never restarted, so a wait still ends at once.
  sa.sa_flags = SA_RESTART;
  sigset_t caught;
  sigemptyset(&caught);
  for (int sig : kCloseSignals) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    if (sigaction(sig, &sa, nullptr) == 0) {
      sigaddset(&caught, sig);
      caught_mask.fetch_or(1u << sig, std::memory_order_relaxed);
    }
  }
  // A mask outlives exec: whoever started the game may have held these off. Let in after the
  // handler is in place, so one already waiting counts and does not end the process.
  pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
}

namespace {
std::atomic<int> exit_status{1};
static_assert(std::atomic<int>::is_always_lock_free);
void exit_on_signal(int) { _exit(exit_status.load(std::memory_order_relaxed)); }
}  // namespace

void exit_on_close_signals(int status) {
  exit_status = status;
  struct sigaction sa {};
  sa.sa_handler = exit_on_signal;
  sigemptyset(&sa.sa_mask);
  for (int sig : kCloseSignals)
    if (caught_mask.load(std::memory_order_relaxed) & (1u << sig)) sigaction(sig, &sa, nullptr);
}

bool close_signal_raised() { return close_signals_seen() != 0; }

unsigned close_signals_seen() { return close_count.load(std::memory_order_relaxed); }

bool wait_unless_closing(int fd, short events, unsigned seen, Deadline until) {
  // The close signals are held off while the count is compared, and let in only by ppoll, which
  // swaps the mask as it starts to wait: one that comes in between is held until then and ends
  // the wait at once, never lost in the gap.
  sigset_t close, old;
  sigemptyset(&close);
  add_close_signals(close);
  if (pthread_sigmask(SIG_BLOCK, &close, &old) != 0) return false;
  sigset_t waiting = old;
  for (int sig : kCloseSignals) sigdelset(&waiting, sig);
  bool again = close_signals_seen() == seen;
  if (again) {
    timespec left{};
    if (until != kNoDeadline) {
      const auto ns = std::max(std::chrono::nanoseconds(0), until - std::chrono::steady_clock::now()).count();
      left.tv_sec = static_cast<time_t>(ns / 1000000000);
      left.tv_nsec = static_cast<long>(ns % 1000000000);
    }
    pollfd p{fd, events, 0};
    const int r = ::ppoll(&p, fd >= 0 ? 1 : 0, until != kNoDeadline ? &left : nullptr, &waiting);
    again = r >= 0 || errno == EINTR;
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);  // a signal held off runs its handler here
  return again && close_signals_seen() == seen;
}

}  // namespace fv
