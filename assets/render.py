#!/usr/bin/env python3
"""Renders the picture sources (SVG) to the files the programs embed.

Reads assets/pictures.tsv and renders every row whose source exists, at the row's
exact pixel size and kind. Needs librsvg2-bin (rsvg-convert) and imagemagick
(convert); the build itself needs neither, since the rendered files are committed.

    assets/render.py            render every row
    assets/render.py book sky   only rows whose file name contains one of the words

The mirrored landscape source is rewritten from its original first (see mirror.py).
"""
import csv
import pathlib
import subprocess
import sys
import tempfile

import mirror

ROOT = pathlib.Path(__file__).resolve().parent.parent


def rows():
    with open(ROOT / "assets" / "pictures.tsv", encoding="utf-8") as f:
        lines = [line for line in f if not line.startswith("#") and line.strip()]
    return list(csv.DictReader(lines, delimiter="\t"))


def convert(png, out, kind):
    # GIF transparency is one bit: edges are cut at half coverage.
    steps = {
        "GIF-T": ["-channel", "A", "-threshold", "50%", "+channel", "+dither", "-colors", "255", f"GIF:{out}"],
        "GIF": ["-background", "white", "-flatten", "+dither", "-colors", "256", f"GIF:{out}"],
        "JPEG": ["-background", "white", "-flatten", "-quality", "90", "-sampling-factor", "4:2:0",
                 "-strip", f"JPEG:{out}"],
        "BMP24": ["-background", "white", "-flatten", "-alpha", "off", "-type", "TrueColor",
                  f"BMP3:{out}"],
        "ICO": ["-channel", "A", "-threshold", "50%", "+channel", "+dither", "-colors", "256",
                "-type", "PaletteAlpha", f"ICO:{out}"],
    }[kind]
    subprocess.run(["convert", str(png), *steps], check=True)


def render(row, tmp):
    source = ROOT / row["source"]
    out = ROOT / row["file"]
    if not source.exists():
        print(f"skip  {row['file']}: no source {row['source']}")
        return
    png = pathlib.Path(tmp) / (out.stem + ".png")
    subprocess.run(["rsvg-convert", "-w", row["width"], "-h", row["height"], "-o", str(png),
                    str(source)], check=True, cwd=source.parent)
    out.parent.mkdir(parents=True, exist_ok=True)
    convert(png, out, row["kind"])
    print(f"done  {row['file']} ({row['kind']} {row['width']}x{row['height']})")


# Sources written from another source (librsvg cannot reference a drawing outside
# its own folder), brought up to date before every render.
MIRRORED_SOURCES = [
    ("assets/sources/landscape.svg", "trainer/sheets/pictures/sources/zorvek42-background.svg"),
]


def main(words):
    for original, copy in MIRRORED_SOURCES:
        mirror.main(original, copy)
    with tempfile.TemporaryDirectory() as tmp:
        for row in rows():
            if not words or any(w in row["file"] for w in words):
                render(row, tmp)


if __name__ == "__main__":
    main(sys.argv[1:])
