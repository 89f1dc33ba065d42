#!/usr/bin/env bash
# Builds the Debian package as a distributor would: a Release configuration
# of its own without tests, then CPack. The package lands in FOLDER/deb.
# Usage: build-package.sh SOURCE FOLDER CXX_COMPILER
set -euo pipefail
source=$1 folder=$2 compiler=$3

rm -rf "$folder/deb"
cmake -S "$source" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER="$compiler" -DCALCOLO_TESTS=OFF -DCALCOLO_BENCH=OFF -DCALCOLO_SANITIZE=OFF
cmake --build "$folder/build"
(cd "$folder/build" && cpack -G DEB -B "$folder/deb")
ls -l "$folder"/deb/*.deb
