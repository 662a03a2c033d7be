// Talking to the window system directly, where Qt leaves it until later.
#pragma once

namespace korventa {

// Sends the window requests made so far (show, hide, raise) to the window
// system at once rather than when control returns to the event loop, so
// that the window manager works on them while the program goes on. Does
// nothing where the program does not run on X11.
void SendWindowRequestsNow();

}  // namespace korventa
