# How every part of the browser edition is compiled and linked with emscripten, the toolkit-free
# layers included: set once, before any of them, by the top-level CMakeLists.txt.

# emscripten runs Debian's python for em++ and node for its optimizer, which wants the acorn module
# from Debian's node-acorn whichever node is first on the PATH: set for every compile and link, so
# a plain `cmake --build` works.
set_property(GLOBAL PROPERTY RULE_LAUNCH_COMPILE
             "${CMAKE_COMMAND} -E env EMSDK_PYTHON=/usr/bin/python3")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK
             "${CMAKE_COMMAND} -E env EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs")

# A throw that no flag enables aborts the module: the guards of the windows must catch exactly as
# on the desktop. Emulated exceptions, not WebAssembly's own: with those WebKitGTK showed no box
# for a failed "VAI" (the guard's catch never ran), while Chromium and Firefox did.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Optimized as one program at link time: code no window reaches goes, whichever file it is in.
add_compile_options(-flto)
add_link_options(-flto)

# What every module the page loads is linked with.
set(CALCOLO_MODULE_OPTIONS
    --bind
    # One ES module that defines nothing page-wide; the page's loader imports it.
    -sMODULARIZE=1
    -sEXPORT_ES6=1
    -sENVIRONMENT=web
    # The page's Content Security Policy forbids eval and new Function.
    -sDYNAMIC_EXECUTION=0
    # The program reads no file.
    -sFILESYSTEM=0
)
