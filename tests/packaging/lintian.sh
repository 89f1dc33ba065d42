#!/usr/bin/env bash
# lintian on the package: every tag down to the informational ones is shown,
# an error fails.
# Usage: lintian.sh PACKAGE_FOLDER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/package.sh" "$1"

lintian --fail-on error --display-info "$package"
echo "PASS: lintian found no error in $package"
