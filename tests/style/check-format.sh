#!/usr/bin/env bash
# Every C++ file of the project as .clang-format at the root writes it; a
# file that drifts is named with the lines clang-format would change.
# Usage: check-format.sh PROJECT-ROOT
set -euo pipefail
root=$1
cd "$root"

mapfile -d '' files < <(find src tests bench resources \
    -type d -name build -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ((${#files[@]} == 0)); then
    echo "no C++ files found under $root" >&2
    exit 1
fi
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
