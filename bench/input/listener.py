#!/usr/bin/python3
# Stands in for a screen reader on the accessibility bus: it asks for the
# events a reader asks for (so that the program sends them) and reads each
# one as it comes, touching the text it carries. Runs until killed.
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

heard = 0


def on_event(event):
    global heard
    heard += 1
    if isinstance(event.any_data, str):
        len(event.any_data)


listener = Atspi.EventListener.new(on_event)
for kind in ("object:text-changed", "object:text-caret-moved", "object:property-change",
             "object:state-changed", "object:children-changed", "window:", "focus:"):
    listener.register(kind)
print("listening", flush=True)
Atspi.event_main()
