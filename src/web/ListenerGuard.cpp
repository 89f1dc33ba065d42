/*
 * Runs a listener on its event so that no exception leaves it: a standard exception's message, or
 * a fixed text for anything else, goes to report.
 */
#include "web/ListenerGuard.h"

#include <exception>

void runGuarded(const std::function<void(const emscripten::val&)>& listener,
                const emscripten::val& event, void (*report)(const char* what))
{
    try {
        listener(event);
    } catch (const std::exception& failure) {
        report(failure.what());
    } catch (...) {
        report("unknown failure");
    }
}
