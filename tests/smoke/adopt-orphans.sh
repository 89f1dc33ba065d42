# Sourced first, with the test's own arguments, by a test whose services start
# helpers of their own (the accessibility bus's daemon, the registry, a speech
# service's output module) that are orphaned when their parents stop: the
# test's shell becomes a "child subreaper", so it adopts them and collects
# them, whatever the system's first process does with orphans. Becoming one
# needs prctl, hence the interpreter.
if [[ -z "${CALCOLO_TEST_ADOPTS_ORPHANS:-}" ]]; then
    export CALCOLO_TEST_ADOPTS_ORPHANS=1
    exec /usr/bin/python3 -c 'import ctypes, os, sys
PR_SET_CHILD_SUBREAPER = 36
ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
os.execvp("bash", ["bash"] + sys.argv[1:])' "$0" "$@"
fi
