#!/usr/bin/env python3
"""Draws the program's pictures: the parchment background and the book-stack icon.

Needs Python 3 and Pillow (Debian: python3-pil); it rewrites the files beside it. The
results are committed, so a build never runs it. The drawing is seeded: running it again
gives the same pictures.
"""

import math
import random
import struct
from io import BytesIO
from pathlib import Path

from PIL import Image, ImageFilter

HERE = Path(__file__).resolve().parent

PARCHMENT_SIZE = (742, 560)
# Only this top-left part ever shows (the larger window's client area). Dark text is drawn
# on it, so it must stay light: maroon (128, 64, 64) needs 0.56 for a 4.5:1 contrast.
VISIBLE_PART = (313, 192)
MIN_VISIBLE_LUMINANCE = 0.575


def relative_luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def smooth_noise(rng, size, cells, blur):
    """A soft field in 0..1: a coarse random grid, enlarged and blurred."""
    grid = Image.new("L", cells)
    grid.putdata([rng.randrange(256) for _ in range(cells[0] * cells[1])])
    field = grid.resize(size, Image.BICUBIC).filter(ImageFilter.GaussianBlur(blur))
    return [v / 255 for v in field.getdata()]


def draw_parchment():
    rng = random.Random(1999)
    width, height = PARCHMENT_SIZE
    paper = (230, 212, 172)  # a shade darker than the text boxes, so they stand out
    aged = (196, 163, 110)  # the colour of yellowing, stains and worn edges

    blotches = smooth_noise(rng, PARCHMENT_SIZE, (16, 12), 14)
    mottling = smooth_noise(rng, PARCHMENT_SIZE, (90, 70), 2)
    # Rings left by cups and drops: centre, radius, strength. The strong ones lie where
    # neither window shows the picture.
    stains = [(520, 140, 70, 0.5), (640, 430, 45, 0.55), (300, 470, 90, 0.4),
              (250, 40, 38, 0.06), (90, 150, 26, 0.05)]
    # Each ring wobbles and fades around its edge, as a dried drop does.
    wobbles = [tuple(rng.uniform(0, math.tau) for _ in range(3)) for _ in stains]

    image = Image.new("RGB", PARCHMENT_SIZE)
    pixels = image.load()
    for y in range(height):
        for x in range(width):
            i = y * width + x
            age = 0.18 * max(0.0, blotches[i] - 0.45) / 0.55
            age += 0.05 * mottling[i]
            near = min(x / 24, y / 24, 1.0)  # the shown edges wear only a little
            far = min((width - 1 - x) / 80, (height - 1 - y) / 80, 1.0)
            age += 0.08 * (1 - near) ** 2 + 0.4 * (1 - far) ** 2
            for (cx, cy, r0, strength), (p1, p2, p3) in zip(stains, wobbles):
                d = math.hypot(x - cx, y - cy)
                if d > 1.5 * r0:
                    continue
                angle = math.atan2(y - cy, x - cx)
                r = r0 * (1 + 0.07 * math.sin(3 * angle + p1) + 0.04 * math.sin(7 * angle + p2))
                fade = 0.35 + 0.65 * (0.5 + 0.5 * math.sin(angle + p3))
                ring = fade * math.exp(-(((d - r) / 3.0) ** 2))
                inside = 0.25 if d < r else 0.0
                age += strength * (ring + inside * math.exp(-(((d - r) / (r / 2)) ** 2)))
            age += rng.uniform(-0.02, 0.02)  # fibres
            age = min(max(age, 0.0), 1.0)
            pixels[x, y] = tuple(round(p + (a - p) * age) for p, a in zip(paper, aged))

    darkest = min(relative_luminance(pixels[x, y])
                  for y in range(VISIBLE_PART[1]) for x in range(VISIBLE_PART[0]))
    image.save(HERE / "parchment.jpg", quality=90, optimize=True)
    assert darkest >= MIN_VISIBLE_LUMINANCE, f"visible parchment too dark: {darkest:.3f}"
    print(f"parchment.jpg: darkest visible luminance {darkest:.3f}")


# The 16 colours of the classic icon palette.
PALETTE = {
    ".": None,  # transparent
    "k": (0, 0, 0), "m": (128, 0, 0), "g": (0, 128, 0), "o": (128, 128, 0),
    "n": (0, 0, 128), "p": (128, 0, 128), "t": (0, 128, 128), "s": (192, 192, 192),
    "d": (128, 128, 128), "r": (255, 0, 0), "l": (0, 255, 0), "y": (255, 255, 0),
    "b": (0, 0, 255), "f": (255, 0, 255), "a": (0, 255, 255), "w": (255, 255, 255),
}
COLOURS = [c for c in PALETTE.values() if c is not None]

# A stack of three closed books, the top one open, green writing on its pages.
ICON_32 = """
................................
................................
................................
................................
.........kkkk.......kkkk........
.......kkwwwwkk...kkwwwwkk......
.....kkwwwwwwwwk.kwwwwwwwwkk....
....kwwgggwwwwwwkwwwwwgggwwwk...
....kwwwwwwgggwwkwwgggwwwwwwk...
...kwwgggwwwwwwwkwwwwwwwgggwwk..
...kwwwwwggggwwwkwwwggggwwwwwk..
..kwwggwwwwwwwwwkwwwwwwwwwggwwk.
..kwwwwwgggwwwwwkwwwwgggwwwwwwk.
..ksswwwwwwwwwwwkwwwwwwwwwwwssk.
..kkksssswwwwwwwkwwwwwwwssssskk.
...kmmkkkkssssswkwssssskkkkkmk..
...kmmmmmmmkkkkkkkkkkkmmmmmmmk..
...kyykmmmmmmmmmmmmmmmmmmmmkswk.
...kmmmmmmmmmmmmmmmmmmmmmmmkswk.
...kkkkkkkkkkkkkkkkkkkkkkkkkkkk.
..knnnnnnnnnnnnnnnnnnnnnnnnkswk.
..knyynnnnnnnnnnnnnnnnnnnnnkswk.
..knnnnnnnnnnnnnnnnnnnnnnnnkswk.
..kkkkkkkkkkkkkkkkkkkkkkkkkkkkk.
.kgggggggggggggggggggggggggkswk.
.kgyyggggggggggggggggggggggkswk.
.kgggggggggggggggggggggggggkswk.
.kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.
.kooooooooooooooooooooooooookswk
.koyyoooooooooooooooooooooookswk
.kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
................................
"""

ICON_16 = """
................
....kkk..kkk....
..kkwwwkkwwwkk..
.kwwggwwkwggwwk.
.kwwwwgwkwgwwwk.
.kgwwwwwkwwwwgk.
.kkssswwkwwssskk
.kmmkkkkkkkkmmk.
.kmymmmmmmmmmksk
.kkkkkkkkkkkkkkk
.knynnnnnnnnnksk
.kkkkkkkkkkkkkkk
kgyggggggggggksk
kkkkkkkkkkkkkkkk
kooooooooooooksk
kkkkkkkkkkkkkkkk
"""


def icon_image(art):
    rows = [line for line in art.strip("\n").splitlines()]
    size = len(rows)
    assert all(len(row) == size for row in rows), f"icon rows must be {size} wide"
    image = Image.new("RGBA", (size, size))
    image.putdata([(*PALETTE[c], 255) if PALETTE[c] else (0, 0, 0, 0)
                   for row in rows for c in row])
    return image


def ico_entry(image):
    """One 4-bit (16-colour) icon image with its transparency mask, as in a .ico file."""
    size = image.width
    indices = [COLOURS.index(p[:3]) if p[3] else 0 for p in image.getdata()]
    opaque = [p[3] != 0 for p in image.getdata()]
    colour_row = ((size * 4 + 31) // 32) * 4
    mask_row = ((size + 31) // 32) * 4
    bitmap = bytearray()
    for y in reversed(range(size)):  # bottom-up
        row = bytearray(colour_row)
        for x in range(size):
            row[x // 2] |= indices[y * size + x] << (4 if x % 2 == 0 else 0)
        bitmap += row
    for y in reversed(range(size)):
        row = bytearray(mask_row)
        for x in range(size):
            if not opaque[y * size + x]:
                row[x // 8] |= 0x80 >> (x % 8)
        bitmap += row
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(bitmap), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in COLOURS)
    return header + palette + bitmap


def write_ico(path, images):
    entries = [ico_entry(image) for image in images]
    out = BytesIO()
    out.write(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for image, data in zip(images, entries):
        out.write(struct.pack("<BBBBHHII", image.width, image.height, 16, 0, 1, 4,
                              len(data), offset))
        offset += len(data)
    for data in entries:
        out.write(data)
    path.write_bytes(out.getvalue())


def draw_icons():
    small, large = icon_image(ICON_16), icon_image(ICON_32)
    icons = HERE / "icons"
    icons.mkdir(exist_ok=True)
    small.save(icons / "book-stack-16.png", optimize=True)
    large.save(icons / "book-stack-32.png", optimize=True)
    # Larger sizes for dense screens and menus, enlarged by whole factors so the pixel art
    # stays crisp.
    for size, source in ((48, small), (64, large), (128, large), (256, large)):
        source.resize((size, size), Image.NEAREST).save(icons / f"book-stack-{size}.png",
                                                         optimize=True)
    write_ico(icons / "book-stack.ico", [large, small])
    print("icons: 16, 32, 48, 64, 128, 256 and book-stack.ico")


if __name__ == "__main__":
    draw_parchment()
    draw_icons()
