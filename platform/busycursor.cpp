/*
 * Each live object holds one entry on Qt's override cursor stack and one count in g_depth, so
 * nested scopes unwind together.
 */
#include "platform/busycursor.h"

#include <QApplication>
#include <QCursor>

namespace korventa {

namespace {
int g_depth = 0;
}

BusyCursor::BusyCursor() {
    ++g_depth;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
    --g_depth;
}

bool IsBusyCursorShown() { return g_depth > 0; }

}  // namespace korventa
