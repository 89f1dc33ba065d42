#!/usr/bin/env bash
# The long random-use run: the monkey of tests/monkey/ (whose short run is a test), 20,000
# actions and a new seed unless told. Same arguments:
#   bench/monkey/monkey.sh [--actions N] [--seed S] [--build-dir DIR] [--verbose]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exec bash "$root/tests/monkey/monkey.sh" "$@"
