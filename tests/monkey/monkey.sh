#!/usr/bin/env bash
# Random use of both windows under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer: builds the monkey with -DCALCOLO_SANITIZE=ON (only the targets it needs) and
# runs it on the offscreen platform. Prints the seed first and "actions=N failures=F" last;
# exits non-zero on any failure, sanitizer report or time-out.
#   tests/monkey/monkey.sh [--actions N] [--seed S] [--build-dir DIR] [--verbose]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build/monkey"
actions=20000
args=()
while (($#)); do
    case $1 in
    --actions) actions=$2; shift 2 ;;
    --seed) args+=(--seed "$2"); shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    --verbose) args+=(--verbose); shift ;;
    *) echo "usage: $0 [--actions N] [--seed S] [--build-dir DIR] [--verbose]" >&2; exit 2 ;;
    esac
done

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALCOLO_SANITIZE=ON \
    -DCALCOLO_TESTS=ON -DCALCOLO_BENCH=OFF >/dev/null
cmake --build "$build" --target calcolo_monkey

# The monkey sets its own sanitizer options: every report is fatal, and leaks are looked for.
# A run never takes more than a second or so for each ten actions; beyond that it is stuck.
exec timeout --kill-after=10 $((120 + actions / 10)) \
    "$build/tests/monkey/calcolo_monkey" --actions "$actions" "${args[@]}"
