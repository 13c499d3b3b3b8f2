"""Runs Orca, Debian's screen reader, with its whole debug log written line
by line to a file, so a test can read what it speaks while it runs.

Usage: orca_logged.py LOG_FILE PREFS_DIR

Orca's own launcher buffers the log and refuses to start beside another
Orca of the same user; this starts it as that launcher does (Orca 43)
without either.
"""
import sys

import orca.debug as debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)

from orca import orca  # noqa: E402  (after the log is in place)

manager = orca.getSettingsManager()
if not manager:
    print("orca_logged: no settings manager", file=sys.stderr)
    sys.exit(1)
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
