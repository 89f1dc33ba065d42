#pragma once

// For a check that something did not happen: it waits for a marker that
// must come after it, instead of a fixed time that a busy machine may
// outlast.
namespace EventLoop {

// Returns once everything already under way has been handled: the window
// system's events queued so far (activation, focus), then every event posted
// before a marker posted now. False if the marker never came.
[[nodiscard]] bool roundTrip();

} // namespace EventLoop
