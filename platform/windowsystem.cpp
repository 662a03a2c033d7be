/*
 * Empties the output buffer of Qt's own xcb connection, without waiting for the server to answer.
 */
#include "platform/windowsystem.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace korventa {

void SendWindowRequestsNow() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection()) xcb_flush(x11->connection());
}

}  // namespace korventa
