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
# Qt's own words in Italian, which the program loads at start.
BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
)

# What building the Debian package needs beyond that: dpkg-shlibdeps, which
# finds the package's dependencies from the libraries the program links.
PACKAGE_PACKAGES=(dpkg-dev)

project_root() {
    cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd
}
