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

if ((status == 0)); then
    echo "core, frame, exercise, result, drill and the two front ends keep to their layers"
fi
exit $status
