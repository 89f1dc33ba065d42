#!/usr/bin/python3
"""Assembles the browser edition's static site: the page shell, the compiled module, the fonts
subset to what the program can show, the pictures as PNG, the icons, and a service worker that
knows every file of the site. Run by the web build (src/web/CMakeLists.txt)."""

import argparse
import hashlib
import json
import pathlib
import shutil
import struct
import sys
import zlib

from fontTools import subset as font_subset

# Copied as they are; sw.js is filled in below.
SHELL_FILES = ["index.html", "style.css", "main.js", "manifest.webmanifest"]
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


def subset_font(source, target):
    options = font_subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    # Browsers on the desktops this targets render with FreeType's light hinting, which does not
    # run a font's own instructions: dropping them leaves the glyphs as drawn and the files at
    # less than half the size.
    options.hinting = False
    options.desubroutinize = True
    # FontForge's time stamps: nothing a browser reads.
    options.drop_tables = options.drop_tables + ["FFTM"]
    font = font_subset.load_font(str(source), options)
    subsetter = font_subset.Subsetter(options)
    subsetter.populate(unicodes=SHOWN_CHARACTERS)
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


def paeth(left, above, above_left):
    estimate = left + above - above_left
    to_left, to_above, to_above_left = (
        abs(estimate - left),
        abs(estimate - above),
        abs(estimate - above_left),
    )
    if to_left <= to_above and to_left <= to_above_left:
        return left
    return above if to_above <= to_above_left else above_left


def filtered_rows(width, height, pixels):
    """Each row with the PNG filter that leaves the smallest sum of magnitudes, the usual rule."""
    stride = width * 3
    previous = bytes(stride)
    out = bytearray()
    for y in range(height):
        row = pixels[y * stride : (y + 1) * stride]
        candidates = []
        for kind in range(5):
            line = bytearray(stride)
            for i in range(stride):
                left = row[i - 3] if i >= 3 else 0
                above = previous[i]
                above_left = previous[i - 3] if i >= 3 else 0
                predictor = (
                    0,
                    left,
                    above,
                    (left + above) // 2,
                    paeth(left, above, above_left),
                )[kind]
                line[i] = (row[i] - predictor) & 0xFF
            cost = sum(value if value < 128 else 256 - value for value in line)
            candidates.append((cost, kind, line))
        _, kind, line = min(candidates, key=lambda candidate: candidate[0])
        out.append(kind)
        out += line
        previous = row
    return bytes(out)


def png_chunk(kind, body):
    return (
        struct.pack(">I", len(body))
        + kind
        + body
        + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    )


def ppm_to_png(source, target):
    width, height, pixels = read_ppm(source)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    image = zlib.compress(filtered_rows(width, height, pixels), 9)
    target.write_bytes(
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", header)
        + png_chunk(b"IDAT", image)
        + png_chunk(b"IEND", b"")
    )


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
    parser.add_argument("--shell", type=pathlib.Path, required=True)
    parser.add_argument("--resources", type=pathlib.Path, required=True)
    parser.add_argument("--fonts", type=pathlib.Path, required=True)
    parser.add_argument("--module", type=pathlib.Path, required=True, help="the compiled .js")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    arguments = parser.parse_args()

    site = arguments.out
    # A file left from an earlier build would be cached by the service worker for ever.
    if site.exists():
        shutil.rmtree(site)
    for folder in ("fonts", "pictures", "icons"):
        (site / folder).mkdir(parents=True)

    for name in SHELL_FILES:
        shutil.copyfile(arguments.shell / name, site / name)
    module = arguments.module
    shutil.copyfile(module, site / module.name)
    shutil.copyfile(module.with_suffix(".wasm"), site / module.with_suffix(".wasm").name)

    for face in FONT_FACES:
        subset_font(
            arguments.fonts / f"LiberationSans-{face}.ttf",
            site / "fonts" / f"LiberationSans-{face}.woff2",
        )
    for picture in ("landscape", "girl"):
        ppm_to_png(arguments.resources / f"{picture}.ppm", site / "pictures" / f"{picture}.png")
    for size in (192, 512):
        shutil.copyfile(
            arguments.resources / "web" / f"icon-{size}.png", site / "icons" / f"icon-{size}.png"
        )
    shutil.copyfile(
        arguments.resources / "icons" / "calcolo-mentale-32.png", site / "icons" / "icon-32.png"
    )

    # Last, so that it lists every other file.
    write_service_worker(arguments.shell / SERVICE_WORKER, site / SERVICE_WORKER, site)


if __name__ == "__main__":
    main()
