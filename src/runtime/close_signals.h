#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to close, in the window and headless alike: once
// caught they only raise a flag, which the frame loops look at between frames, so the game
// closes as the window's close button closes it (the save on close, status 0).
namespace fv {

// For the whole process, from now on. No restart: a blocked call returns and the loop looks.
// A close signal that was ignored when the game started (nohup, a background job) stays
// ignored: whoever started the game asked for that.
void catch_close_signals();
bool close_signal_raised();

}  // namespace fv
