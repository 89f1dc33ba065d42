#!/usr/bin/python3
"""Assembles the browser edition's static site: the page with the start window written in
(by the compiled program itself, site/prerender.mjs), the compiled module, the fonts subset to
what the program can show, the pictures cropped to what the windows show of them as lossless
WebP, the icons, and a service worker that knows every file of the site. Run by the web build
(site/CMakeLists.txt)."""

import argparse
import base64
import hashlib
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from fontTools import subset as font_subset

# Copied (the scripts minified); sw.js is filled in below, index.html written with its styles and
# its inline script in it.
SITE_FILES = ["main.js", "manifest.webmanifest"]
SERVICE_WORKER = "sw.js"

FONT_FACES = ["Regular", "Bold", "Italic", "BoldItalic"]

# The windows' texts and the typed text are single-byte Windows-1252 on the desktop the drill
# was drawn for: its printable characters are what the served fonts hold. Anything else a child
# might type still shows, in the browser's own sans-serif.
WINDOWS_1252_EXTRAS = [
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x017E, 0x0178,
]
SHOWN_CHARACTERS = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + WINDOWS_1252_EXTRAS
# The keypad's minus sign, drawn as the true minus, in the keys' face alone.
KEYPAD_FACE = "Bold"
KEYPAD_CHARACTERS = [0x2212]
# The keypad's rubbing-out key, which Liberation Sans has no glyph for: from DejaVu Sans, the
# face the desktop's toolkit falls back on for it, a face of its own the page fetches only when a
# key shows it.
SYMBOL_FONT = "DejaVuSans-Bold"
SYMBOL_CHARACTERS = [0x232B]


def subset_font(source, target, characters=SHOWN_CHARACTERS):
    options = font_subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    # Browsers on the desktops this targets render with FreeType's light hinting, which does not
    # run a font's own instructions: dropping them leaves the glyphs as drawn and the files much
    # smaller (bench/README.md).
    options.hinting = False
    options.desubroutinize = True
    # FontForge's time stamps: nothing a browser reads.
    options.drop_tables = options.drop_tables + ["FFTM"]
    font = font_subset.load_font(str(source), options)
    subsetter = font_subset.Subsetter(options)
    subsetter.populate(unicodes=characters)
    subsetter.subset(font)
    font_subset.save_font(font, str(target), options)


def read_ppm(path):
    data = path.read_bytes()
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position : position + 1].isspace():
            position += 1
        start = position
        while not data[position : position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1 :]
    if len(pixels) != width * height * 3:
        sys.exit(f"{path}: {len(pixels)} bytes of pixels for {width} x {height}")
    return width, height, pixels


def crop(width, pixels, shown_width, shown_height):
    stride = width * 3
    return b"".join(
        pixels[y * stride : y * stride + shown_width * 3] for y in range(shown_height)
    )


def ppm_bytes(width, height, pixels):
    return b"P6\n%d %d\n255\n" % (width, height) + pixels


def write_picture(source, target, shown, work):
    """The part of the artwork its elements show (from the top left, as the page places it), as
    lossless WebP; refused unless libwebp decodes it to exactly the artwork's pixels."""
    width, height, pixels = read_ppm(source)
    shown_width, shown_height = min(width, shown[0]), min(height, shown[1])
    kept = crop(width, pixels, shown_width, shown_height)
    cropped = work / f"{target.stem}.ppm"
    cropped.write_bytes(ppm_bytes(shown_width, shown_height, kept))
    subprocess.run(
        ["cwebp", "-quiet", "-lossless", "-exact", "-z", "9", "-metadata", "none",
         str(cropped), "-o", str(target)],
        check=True,
    )
    decoded = work / f"{target.stem}-decoded.ppm"
    subprocess.run(["dwebp", "-quiet", str(target), "-ppm", "-o", str(decoded)], check=True)
    if read_ppm(decoded) != (shown_width, shown_height, kept):
        sys.exit(f"{target}: decodes to other pixels than {source}")


def prerender(module, work):
    """The stage as the program leaves it at start, and what its pictures show."""
    # Node takes an ES module for one only by its name.
    runnable = work / "calcolo.mjs"
    shutil.copyfile(module, runnable)
    out = work / "start.json"
    subprocess.run(
        ["node", str(pathlib.Path(__file__).with_name("prerender.mjs")), str(runnable),
         str(module.with_suffix(".wasm")), str(out)],
        check=True,
    )
    return json.loads(out.read_text(encoding="utf-8"))


def minified(css):
    """The style sheet without its comments and indentation: what a browser reads of it."""
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.DOTALL)
    css = re.sub(r"\s*\n\s*", "\n", css)
    css = re.sub(r"\s*([{};])\s*", r"\1", css)
    return css.strip()


def minify_script(kind, source, target):
    """The script as browsers need it (site/minify.mjs): kind is "module" or "script"."""
    environment = dict(os.environ)
    # Where Debian's node packages are, terser among them, whichever node runs this.
    environment["NODE_PATH"] = os.pathsep.join(
        filter(None, ["/usr/share/nodejs", environment.get("NODE_PATH")])
    )
    subprocess.run(
        ["node", str(pathlib.Path(__file__).with_name("minify.mjs")), kind, str(source),
         str(target)],
        check=True,
        env=environment,
    )


# Chromium compiles a script that opens with this comment whole, as it arrives, rather than
# each function the first time it runs: nearly every function of the loader runs as the program
# starts, and a first visit starts sooner (bench/README.md). Other browsers read a comment.
EAGER_COMPILE_HINT = "//# allFunctionsCalledOnLoad\n"


def ask_eager_compiling(script):
    """The script, with the hint that all of it runs as soon as it has loaded."""
    script.write_text(EAGER_COMPILE_HINT + script.read_text(encoding="utf-8"), encoding="utf-8")


def minified_script(source, work):
    """The text of a classic script, minified, for the page to hold."""
    target = work / f"{source.stem}.min.js"
    minify_script("script", source, target)
    return target.read_text(encoding="utf-8")


def without_comments(page):
    """The page without its comments, which are for its readers here, not for browsers."""
    return re.sub(r"\n?<!--.*?-->", "", page, flags=re.DOTALL)


def hash_source(text):
    """The Content Security Policy's name for exactly this inline style or script."""
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def write_page(sources, target, start, pictures, work):
    """The page with its styles, the start window and the stage's fitting in it, so that the
    first paint needs no more than the page, one font and the pictures, at the final scale; the
    Content Security Policy admits exactly this style sheet and this script."""
    page = (sources / "index.html").read_text(encoding="utf-8")
    styles = minified((sources / "style.css").read_text(encoding="utf-8") + "\n" + start["rules"])
    fitting = minified_script(sources / "fit.js", work)
    replacements = [
        ('<link rel="stylesheet" href="style.css">', f"<style>{styles}</style>"),
        ("style-src 'self'", f"style-src 'self' {hash_source(styles)}"),
        ("script-src 'self'", f"script-src 'self' {hash_source(fitting)}"),
        (
            '<div id="stage" class="stage"><script src="fit.js"></script></div>',
            f'<div id="stage" class="stage"{start["stage"]}><script>{fitting}</script>{start["markup"]}</div>',
        ),
        (
            "<!-- The start window's pictures. -->",
            "\n".join(
                f'<link rel="preload" href="{name}" as="image" fetchpriority="high">'
                for name in sorted(pictures)
            ),
        ),
    ]
    for old, new in replacements:
        if page.count(old) != 1:
            sys.exit(f"index.html: expected {old!r} once")
        page = page.replace(old, new)
    target.write_text(without_comments(page), encoding="utf-8")


def write_service_worker(template, target, site):
    files = sorted(
        path.relative_to(site).as_posix() for path in site.rglob("*") if path.is_file()
    )
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    text = template.read_text(encoding="utf-8")
    text = text.replace('"__SITE_VERSION__"', json.dumps(digest.hexdigest()[:16]))
    text = text.replace('["__SITE_FILES__"]', json.dumps(["./"] + files))
    target.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=pathlib.Path, required=True, help="the site's own files")
    parser.add_argument("--resources", type=pathlib.Path, required=True)
    parser.add_argument("--fonts", type=pathlib.Path, required=True)
    parser.add_argument("--symbol-fonts", type=pathlib.Path, required=True, help="DejaVu's")
    parser.add_argument("--module", type=pathlib.Path, required=True, help="the compiled .js")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    arguments = parser.parse_args()

    site = arguments.out
    # A file left from an earlier build would be cached by the service worker for ever.
    if site.exists():
        shutil.rmtree(site)
    for folder in ("fonts", "pictures", "icons"):
        (site / folder).mkdir(parents=True)

    for name in SITE_FILES:
        if name.endswith(".js"):
            minify_script("module", arguments.sources / name, site / name)
        else:
            shutil.copyfile(arguments.sources / name, site / name)
    # The module as served is the one the page is written from.
    module = site / arguments.module.name
    minify_script("module", arguments.module, module)
    ask_eager_compiling(module)
    shutil.copyfile(arguments.module.with_suffix(".wasm"), module.with_suffix(".wasm"))

    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        start = prerender(module, work)
        for name, shown in start["pictures"].items():
            served = pathlib.PurePosixPath(name)
            write_picture(
                arguments.resources / f"{served.stem}.ppm", site / served, shown, work
            )
        write_page(arguments.sources, site / "index.html", start, start["pictures"], work)

    for face in FONT_FACES:
        subset_font(
            arguments.fonts / f"LiberationSans-{face}.ttf",
            site / "fonts" / f"LiberationSans-{face}.woff2",
            SHOWN_CHARACTERS + (KEYPAD_CHARACTERS if face == KEYPAD_FACE else []),
        )
    subset_font(
        arguments.symbol_fonts / f"{SYMBOL_FONT}.ttf",
        site / "fonts" / f"{SYMBOL_FONT}.woff2",
        SYMBOL_CHARACTERS,
    )
    for size in (192, 512):
        shutil.copyfile(
            arguments.resources / "app-icons" / f"icon-{size}.png", site / "icons" / f"icon-{size}.png"
        )
    shutil.copyfile(
        arguments.resources / "icons" / "calcolo-mentale-32.png", site / "icons" / "icon-32.png"
    )

    # Last, so that it lists every other file.
    write_service_worker(arguments.sources / SERVICE_WORKER, site / SERVICE_WORKER, site)


if __name__ == "__main__":
    main()
