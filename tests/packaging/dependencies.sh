#!/usr/bin/env bash
# The package depends on the libraries the program links (found by
# dpkg-shlibdeps) and on what Qt loads at run time, recommends what the voice
# speaks with, and apt can resolve it, recommendations included.
# Nothing is installed: apt only simulates.
# Usage: dependencies.sh PACKAGE_FOLDER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/package.sh" "$1"

depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
names=$(sed 's/[,|]/\n/g' <<<"$depends" | sed 's/^ *//; s/[ :(].*//')
status=0
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
    qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 fonts-dejavu-core; do
    if ! grep -qxF "$needed" <<<"$names"; then
        echo "FAIL: the package does not depend on $needed" >&2
        status=1
    fi
done

recommends=$(dpkg-deb --field "$package" Recommends)
echo "Recommends: $recommends"
recommended=$(sed 's/[,|]/\n/g' <<<"$recommends" | sed 's/^ *//; s/[ :(].*//')
for wanted in qt6-speech-speechd-plugin speech-dispatcher-espeak-ng; do
    if ! grep -qxF "$wanted" <<<"$recommended"; then
        echo "FAIL: the package does not recommend $wanted" >&2
        status=1
    fi
done

if ! simulation=$(apt-get install --simulate --install-recommends "$package" 2>&1); then
    echo "$simulation" >&2
    echo "FAIL: apt cannot install $package" >&2
    exit 1
fi
name=$(dpkg-deb --field "$package" Package)
grep -q "^Inst $name " <<<"$simulation" || {
    echo "$simulation" >&2
    echo "FAIL: apt would not install $name" >&2
    status=1
}
((status == 0)) && echo "PASS: apt resolves every dependency and recommendation of $package"
exit "$status"
