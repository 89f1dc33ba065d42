#!/usr/bin/env bash
# The layers' rules that the build alone does not keep: no toolkit header
# under the core, the frame and the two windows (they build with no toolkit
# on the include path, but a header found elsewhere on the system would
# slip through), and the exercise window never includes the result window.
# Each breach is named with its file and line.
# Usage: check-layers.sh PROJECT-ROOT
set -euo pipefail
cd "$1/src"

status=0
breach() {
    echo "$1"
    status=1
}

toolkit='^\s*#\s*include\s*[<"](Q[A-Za-z]*|qt[a-z]*/|emscripten|gtk|gdk|glib|X11/|windows\.h)'
while IFS= read -r hit; do
    breach "toolkit include: $hit"
done < <(grep -rnE "$toolkit" core frame exercise result drill || true)

while IFS= read -r hit; do
    breach "the exercise window includes the result window: $hit"
done < <(grep -rnE '^\s*#\s*include\s*"result/' exercise || true)

# Each layer includes only the layers below it.
check_layer() {
    local layer=$1 allowed=$2
    while IFS= read -r hit; do
        breach "$layer may include only $allowed: $hit"
    done < <(grep -rnE '^\s*#\s*include\s*"[a-z]+/' "$layer" | grep -vE "#\s*include\s*\"($allowed)" || true)
}
check_layer core 'core/'
check_layer frame 'core/|frame/'
check_layer exercise 'core/|frame/|exercise/'
check_layer result 'core/|frame/|result/|exercise/ExerciseView\.h"|exercise/ExerciseState\.h"'
check_layer drill 'core/|frame/|exercise/|result/|drill/'
# The two front ends stand side by side: neither includes the other, nor the other's toolkit.
check_layer web 'core/|frame/|exercise/|result/|drill/|web/'
check_layer desktop 'core/|frame/|exercise/|result/|drill/|desktop/'
while IFS= read -r hit; do
    breach "Qt in the browser front end: $hit"
done < <(grep -rnE '^\s*#\s*include\s*[<"](Q[A-Za-z]*|qt[a-z]*/)' web || true)
while IFS= read -r hit; do
    breach "emscripten in the desktop front end: $hit"
done < <(grep -rnE '^\s*#\s*include\s*[<"]emscripten' desktop || true)
# The browser front end reaches the page only through web/Dom.h, and its listeners through
# web/EventListeners.h: the document the site's builder starts the program on
# (site/build-document.mjs) then has every call the program makes. (The voice's own calls, in
# web/Speech.js, are made only while the voice is on, never at start.)
while IFS= read -r hit; do
    breach "the page reached past web/Dom.h: $hit"
done < <(grep -rnE '\.call<|\.set\(|\[\s*"|val::global|\.new_\(' web --include='*.cpp' --include='*.h' |
    grep -vE '^web/(Dom|EventListeners)\.cpp:' || true)

# The front ends keep to the seam: the frame answers the design's questions (the Tab chain among
# them) and hands each front end only its own windows, so none reads a row's tab order, walks
# the frame's window list or casts something the frame gave back to a class of its own.
while IFS= read -r hit; do
    breach "a front end past the seam: $hit"
done < <(grep -rnE '\.tabOrder\b|\bforms\(\)|dynamic_cast<\s*(const\s+)?(desktop|web)::|dynamic_cast<\s*(const\s+)?(DesktopWindow|WebWindow|FormWidget|FormSection)\b' desktop web || true)

# Every window's place is worked out in the frame (frame/WindowPlacement.h): a front end reports
# its monitors and obeys a move, and the page's builder writes the program's own answer. Outside
# the frame nothing calls the placement's rules, centres a window (half of what is left beside it)
# or pulls one back from a monitor's edge (the monitor's extent less the window's).
placing='WindowPlacement::|\(\s*[^()]*([Ww]idth|[Hh]eight|[Ee]xtent|[Ss]tage)[^()]*-[^()]*\)\s*/\s*2\b|([Ww]idth|[Hh]eight)(\(\))?\s*-\s*[A-Za-z_.>-]*outer(Width|Height)'
while IFS= read -r hit; do
    breach "a place computed outside the frame: $hit"
done < <(grep -rnE "$placing" core exercise result drill desktop web ../site --include='*.cpp' --include='*.h' --include='*.js' --include='*.mjs' || true)

# Inside a front end, no circle of includes (a header that, through the folder's own headers,
# comes back to itself), and no two classes that include each other across their files (one's
# source includes the other's header and the other's source the first's): each such pair would be
# one class in two halves that call each other.
for layer in desktop web; do
    while IFS= read -r hit; do
        breach "in $layer: $hit"
    done < <(python3 - "$layer" <<'PY'
import os, re, sys
layer = sys.argv[1]
include = re.compile(r'^\s*#\s*include\s*"' + layer + r'/([^"]+)"', re.M)
edges = {}
classes = {}
for name in os.listdir(layer):
    if name.endswith((".h", ".cpp")):
        with open(os.path.join(layer, name), encoding="utf-8") as source:
            found = set(include.findall(source.read()))
        edges[name] = found
        stem = os.path.splitext(name)[0]
        classes.setdefault(stem, set()).update(
            os.path.splitext(target)[0] for target in found if target.endswith(".h"))
state = {}
def visit(name, path):
    state[name] = "open"
    for target in sorted(edges.get(name, ())):
        if state.get(target) == "open":
            circle = path[path.index(target):] + [target] if target in path else [target]
            print("a circle of includes: " + " -> ".join(circle))
        elif target not in state:
            visit(target, path + [target])
    state[name] = "done"
for name in sorted(edges):
    if name not in state:
        visit(name, [name])
for one in sorted(classes):
    for other in sorted(classes[one]):
        if one < other and one in classes.get(other, ()):
            print(f"{one} and {other} include each other")
PY
)
done

# Two program folders of one name would say two things: no folder of the program (its sources,
# the site's, the resources, the packaging, at any depth, and the project's own top level) shares
# its name with another.
while IFS= read -r hit; do
    breach "two program folders named $hit"
done < <(cd .. && {
    find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' -printf '%f\n'
    find src site resources packaging -mindepth 1 -type d ! -name node_modules -printf '%f\n'
} | sort | uniq -d)

if ((status == 0)); then
    echo "core, frame, exercise, result, drill and the two front ends keep to their layers and the seam"
fi
exit $status
