#!/usr/bin/env bash
# The project's version is the newest in the Debian changelog and in the
# AppStream releases, so a version bump cannot leave either behind.
# Usage: versions.sh PACKAGING_FOLDER PROJECT_VERSION
set -euo pipefail
folder=$1 version=$2

changelog=$(dpkg-parsechangelog -l "$folder/changelog" -S Version)
release=$(grep -o -m1 '<release version="[^"]*"' "$folder"/*.metainfo.xml | cut -d'"' -f2)
status=0
for found in "changelog:$changelog" "metainfo:$release"; do
    if [[ "${found#*:}" != "$version" ]]; then
        echo "FAIL: the newest version in the ${found%%:*} is ${found#*:}, the project's is $version" >&2
        status=1
    fi
done
((status == 0)) && echo "PASS: changelog and metainfo at $version"
exit "$status"
