// How many threads Qt's painting may use.
#pragma once

namespace korventa {

// Qt's raster painter hands the rows of every fill taller than about a
// hundred pixels to the process's global thread pool (a scroll bar's groove
// or a text box's background). The program's windows are small, so waking
// a dozen pool threads costs more than the fill itself, above all after the
// program has been idle for a while and the threads have ended. One pool
// thread, kept alive, does these fills instead.
void KeepPaintFillsOnOneThread();

}  // namespace korventa
