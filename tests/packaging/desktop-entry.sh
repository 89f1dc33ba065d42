#!/usr/bin/env bash
# desktop-file-validate on the desktop entry; a warning or a hint fails as an
# error does.
# Usage: desktop-entry.sh FILE
set -euo pipefail
report=$(desktop-file-validate "$1" 2>&1) || true
if [[ -n "$report" ]]; then
    echo "$report" >&2
    echo "FAIL: desktop-file-validate found problems in $1" >&2
    exit 1
fi
echo "PASS: $1"
