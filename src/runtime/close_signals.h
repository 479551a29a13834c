#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to close, in the window and headless alike: once
// caught they only raise a flag, which the frame loops look at between frames, so the game
// closes as the window's close button closes it (the save on close, status 0).
#include <chrono>

namespace fv {

// For the whole process, from now on. A call the signal cuts into is restarted, so no file call
// fails by it; the waits below end on it all the same, and the loops look at the flag each turn.
// A close signal that was ignored when the game started (nohup, a background job) stays
// ignored: whoever started the game asked for that. One that was only blocked is let in, as a
// game that cannot be closed is no use to anyone; one that was already waiting then comes.
void catch_close_signals();
// The close signals caught so far end the process at once with `status`: for a wait that no
// signal can cut short (a message box), when there is nothing left to save.
void exit_on_close_signals(int status);
bool close_signal_raised();
// How many close signals have come so far: a wait given one count that sees another knows that
// one came since. Before the game closes, its waits are given kSinceTheStart: any signal since
// the start ends them.
unsigned close_signals_seen();
inline constexpr unsigned kSinceTheStart = 0;
// A moment on the steady clock by which a wait ends; kNoDeadline for none.
using Deadline = std::chrono::steady_clock::time_point;
inline constexpr Deadline kNoDeadline = Deadline::max();

// Waits until `fd` is ready for `events` (poll's POLLIN, POLLOUT), or until `until` comes; with
// `fd` -1 only for that. False once a close signal has come since the count was `seen`, or when
// the wait itself fails; true otherwise, `until` reached too (the caller looks at the clock). A
// signal that comes just before the wait ends it as one that comes during it does. Meant for the
// thread that takes the signals: the headless game has no other.
bool wait_unless_closing(int fd, short events, unsigned seen, Deadline until = kNoDeadline);

}  // namespace fv
