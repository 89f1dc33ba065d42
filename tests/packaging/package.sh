# shellcheck shell=bash
# Sourced by the package checks: $package is the one package that
# build-package.sh made in the folder given as the first argument.
shopt -s nullglob
debs=("$1"/deb/*.deb)
shopt -u nullglob
if ((${#debs[@]} != 1)); then
    echo "FAIL: expected one package in $1/deb, found ${#debs[@]}" >&2
    exit 1
fi
package=$(readlink -f "${debs[0]}")
