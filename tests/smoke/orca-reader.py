#!/usr/bin/python3
"""Debian's Orca screen reader, run for a test: what it speaks is logged.

Usage: orca-reader.py LOG SETTINGS-FOLDER [SETTING=False ...]

Each SETTING named is switched off once Orca has loaded its settings.

Orca's own launcher is not used, for two reasons. Its debug file is
block-buffered, so a test polling the log would wait for seconds, and the
last utterances would be lost when the reader is stopped; here the log is
opened line-buffered. And the launcher names its process "orca", by which
name any other Orca started with --replace kills it (and it would refuse to
start beside another): under the interpreter's own name, readers of tests
that run side by side leave each other alone.
"""

import sys

from orca import debug


def main():
    log, settings_folder = sys.argv[1:3]
    switched_off = [argument.split("=")[0] for argument in sys.argv[3:]]
    # Every utterance is logged at the information level, with a time stamp.
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")

    from orca import orca

    manager = orca.getSettingsManager()
    # A fresh settings folder: Orca writes its defaults there and asks nothing.
    manager.activate(settings_folder, {})
    sys.path.insert(0, manager.getPrefsDir())

    def switch_off():
        for name in switched_off:
            manager.setSetting(name, False)
        return False

    # Orca loads its settings as its main loop starts: these go on top.
    from gi.repository import GLib

    GLib.idle_add(switch_off)
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
