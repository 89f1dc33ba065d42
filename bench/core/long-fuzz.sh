#!/usr/bin/env bash
# Long fuzz run of the integer text conversion and the arithmetic against their references:
# builds the fuzz targets with clang++ and gives each RUNS executions (10 million unless told).
# Stops at the first divergence, crash or sanitizer report, with the input saved beside it.
#   bench/core/long-fuzz.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
runs=${1:-10000000}
build="$root/build/fuzz-long"
clangxx=$(command -v clang++ || command -v clang++-14 || true)

cmake -DSOURCE_DIR="$root/tests/fuzz" -DBUILD_DIR="$build" -DCLANGXX="$clangxx" \
    -DGENERATOR=Ninja -P "$root/tests/fuzz/BuildFuzzTargets.cmake"

# The corpora are kept between runs, so each run starts where the last one got to.
mkdir -p "$build/corpus-text" "$build/corpus-arithmetic"
cd "$build"
# The full output goes to text.log and arithmetic.log; shown here are the counts and any failure.
summary='^(Done|stat::number|checked|DIVERGENCE)|ERROR|runtime error'
echo "== TextToInteger and IntegerToText, $runs runs"
./fuzz_text_to_integer -runs="$runs" -dict="$root/tests/fuzz/integer.dict" \
    -print_final_stats=1 corpus-text 2>&1 | tee text.log | grep -E "$summary"
echo "== Sum, Difference, Product, Quotient, Remainder, $runs runs"
./fuzz_arithmetic -runs="$runs" -print_final_stats=1 corpus-arithmetic 2>&1 |
    tee arithmetic.log | grep -E "$summary"
