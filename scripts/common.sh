# Shared by scripts/start and scripts/test: package set-up and configuration.
# Sourced, not run.

# Installs whichever of the named Debian packages are missing; does nothing
# (and needs no network) when all of them are already there.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} == 0)) && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# What building and starting the program needs; qt6-translations-l10n holds
# Qt's own words in Italian, which the program loads at start. The voice
# speaks through Qt's text to speech and its plugin for speech-dispatcher;
# Qt's text-to-speech headers include a header of Qt's QML, which Debian's
# qt6-speech-dev does not pull in.
BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
)

# What building the Debian package needs beyond that: dpkg-shlibdeps, which
# finds the package's dependencies from the libraries the program links.
PACKAGE_PACKAGES=(dpkg-dev)

# What building the browser edition needs: emscripten (whose optimizer runs
# on node and wants the acorn module), the font tools that subset the fonts,
# the fonts themselves, libwebp's tools for the pictures, and terser for the
# scripts; DejaVu for the one keypad symbol Liberation lacks.
WEB_PACKAGES=(
    cmake ninja-build emscripten node-acorn
    python3-fonttools python3-brotli fonts-liberation2 fonts-dejavu-core webp node-terser
)

# node and npm from Debian, unless some node and npm are already there (a
# node from elsewhere may have replaced Debian's package of the same name).
ensure_node() {
    if command -v node >/dev/null && command -v npm >/dev/null; then
        return 0
    fi
    ensure_packages nodejs npm
}

# Builds the browser edition and assembles its static site in $2.
build_site() {
    local root=$1 site=$2
    ensure_packages "${WEB_PACKAGES[@]}"
    ensure_node
    # Debian's python (with the font tools) for em++, and acorn for its
    # optimizer whichever node runs it.
    export EMSDK_PYTHON=/usr/bin/python3
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    emcmake cmake -S "$root" -B "$root/build/web-cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCALCOLO_SITE_DIR="$site"
    cmake --build "$root/build/web-cmake"
}

project_root() {
    cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd
}
