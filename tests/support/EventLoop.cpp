/*
 * Flushes window-system events, then waits for a queued marker to run.
 */
#include "EventLoop.h"

#include <QCoreApplication>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace EventLoop {

bool roundTrip()
{
    QWindowSystemInterface::flushWindowSystemEvents();
    bool arrived = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&arrived] { arrived = true; }, Qt::QueuedConnection);
    // The marker runs only after events posted before it.
    return QTest::qWaitFor([&arrived] { return arrived; });
}

} // namespace EventLoop
