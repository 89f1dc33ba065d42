#!/usr/bin/env bash
# What the package puts on a system, unpacked into a folder of the test's
# own: the metadata and the desktop entry agree, the icon is there in every
# size drawn, and the program starts on a real X server and shows the window
# the desktop entry will be matched with.
# Usage: program.sh PACKAGE_FOLDER ICONS_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/../smoke/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/package.sh" "$1"
icons=$2

root="$workdir/root"
dpkg-deb --extract "$package" "$root"

# The metadata as installed, with the desktop entry its launchable names.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree failed"

entries=("$root"/usr/share/applications/*.desktop)
((${#entries[@]} == 1)) || fail "expected one desktop entry, found ${#entries[@]}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
field() { sed -n "s/^$1=//p" "$entry"; }

program="$root/usr/bin/$(field Exec)"
[[ -x "$program" ]] || fail "the desktop entry starts $(field Exec), which the package does not hold"
# The id the program gives Qt is what Wayland desktops match its windows by.
grep -qaF "$id" "$program" || fail "the program does not name its desktop entry $id"

# Every size the artwork program draws, installed under its own size.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
for drawn in "$icons"/calcolo-mentale-*.png; do
    size=$(png_size "$drawn")
    installed="$root/usr/share/icons/hicolor/$size/apps/$(field Icon).png"
    [[ -f "$installed" ]] || fail "no $size icon named $(field Icon) in the package"
    [[ "$(png_size "$installed")" == "$size" ]] || fail "$installed is $(png_size "$installed")"
    cmp -s "$drawn" "$installed" || fail "$installed is not the drawn $drawn"
done

# X desktops match windows to the entry by their WM_CLASS class.
start_x
start_program "$program"
main=$(wait_for_window "Calcolo mentale")
echo "main window mapped: $main"
wm_class=$(xprop -id "$main" WM_CLASS)
[[ "$wm_class" == *", \"$(field StartupWMClass)\"" ]] ||
    fail "the window's $wm_class does not match StartupWMClass=$(field StartupWMClass)"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$workdir/program.log")"
echo "PASS: the packaged program starts and shows its window"
