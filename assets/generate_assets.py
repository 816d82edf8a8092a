#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the program's pictures: the parchment background and the book-stack icon.

The icon is 16-colour pixel art. Its 16 and 32 px pictures are drawn by hand below; the 20,
24, 40, 48, 64, 128 and 256 px pictures are each drawn at their own size from the same layout
and the same 16 colours, with more detail as they grow, so none is a resampled other picture.
book-stack.ico holds all but the 128 px one. The Windows installer's pictures are the book
stack on a piece of the parchment, written where the installer is made,
release/windows/installer.

Needs Python 3 and Pillow (Debian: python3-pil, `scripts/install-deps assets`); it rewrites
the files beside it. The
results are committed, so a build never runs it. The drawing is seeded: running it again
gives the same pictures.
"""

import math
import random
import struct
from io import BytesIO
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter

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
    return image


# The 16 colours of the classic icon palette.
PALETTE = {
    ".": None,  # transparent
    "k": (0, 0, 0), "m": (128, 0, 0), "g": (0, 128, 0), "o": (128, 128, 0),
    "n": (0, 0, 128), "p": (128, 0, 128), "t": (0, 128, 128), "s": (192, 192, 192),
    "d": (128, 128, 128), "r": (255, 0, 0), "l": (0, 255, 0), "y": (255, 255, 0),
    "b": (0, 0, 255), "f": (255, 0, 255), "a": (0, 255, 255), "w": (255, 255, 255),
}
COLOURS = [c for c in PALETTE.values() if c is not None]

# A stack of three closed books, the top one open, green writing on its pages. These two
# are drawn by hand, pixel by pixel; the larger sizes follow the 32 px one's layout.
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


# The larger icons are drawn at their own size from shapes, in the same 16 colours. Their
# layout is measured on the 32 px art's grid (one unit is one of its pixels), so they keep its
# composition; outlines, marks and edges are sized for each icon, so a large icon gains detail
# instead of turning blocky.
LARGE_ICON_SIZES = (48, 64, 128, 256)
# Drawn for the Windows icon alone: what Windows shows at 125 % and 150 % in place of 16 and
# 32 px (20, 24 and 40 px; 64 px is drawn already), which it would otherwise resample from
# the nearest size and blur.
WINDOWS_ICON_SIZES = (20, 24, 40)
BLACK, WHITE, SILVER, GREY = PALETTE["k"], PALETTE["w"], PALETTE["s"], PALETTE["d"]
GREEN, YELLOW = PALETTE["g"], PALETTE["y"]


class IconCanvas:
    """A transparent icon of one size, painted only in palette colours without smoothing."""

    def __init__(self, size):
        self.size = size
        self.scale = size / 32
        self.line = max(1, round(size / 40))  # outline width in pixels
        self.fine = round(self.scale / 4)  # width of the finest details; 0 when too small
        self.image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        self.pen = ImageDraw.Draw(self.image)

    def px(self, units):
        return round(units * self.scale)

    def span(self, units):
        """A length in pixels, never less than one."""
        return max(1, round(units * self.scale))

    def line_start(self, centre):
        """The first pixel of an outline whose middle runs along `centre` (in units)."""
        return round(centre * self.scale - self.line / 2)

    def rect(self, x0, y0, x1, y1, colour):
        if x1 > x0 and y1 > y0:
            self.pen.rectangle((x0, y0, x1 - 1, y1 - 1), fill=(*colour, 255))

    def rect_mask(self, x0, y0, x1, y1):
        mask = Image.new("L", self.image.size)
        if x1 > x0 and y1 > y0:
            ImageDraw.Draw(mask).rectangle((x0, y0, x1 - 1, y1 - 1), fill=255)
        return mask

    def polygon_mask(self, points):
        mask = Image.new("L", self.image.size)
        # A pixel is filled when its centre lies inside the shape.
        ImageDraw.Draw(mask).polygon([(x * self.scale - 0.5, y * self.scale - 0.5)
                                      for x, y in points], fill=255)
        return mask

    def paint(self, mask, colour):
        self.image.paste((*colour, 255), (0, 0), mask)


def mask_and(a, b):
    return ImageChops.darker(a, b)


def mask_minus(a, b):
    return ImageChops.darker(a, ImageChops.invert(b))


def erode(mask, across, down=None):
    """Shrinks a shape by `across` pixels at its sides and `down` at its top and bottom."""
    down = across if down is None else down
    narrowed = mask
    for dx in range(-across, across + 1):
        narrowed = ImageChops.darker(narrowed, ImageChops.offset(mask, dx, 0))
    shrunk = narrowed
    for dy in range(-down, down + 1):
        shrunk = ImageChops.darker(shrunk, ImageChops.offset(narrowed, 0, dy))
    return shrunk


def above_bottom_edge(mask, depth):
    """The part of a shape within `depth` pixels above one of its lower edges."""
    return mask_minus(mask, ImageChops.offset(mask, 0, -depth))


def draw_closed_book(canvas, box, cover, gloss, label_top, tail_top=None):
    """A book lying flat, its spine towards us with a label near the left end, and its tail
    at the right showing the page edges between the boards. The box (left, top, right,
    bottom) gives the middles of the outlines, in units, so books stacked on each other share
    one outline; the label's top is at `label_top` and the tail starts at `tail_top`."""
    c, t = canvas, canvas.line
    left, top, right, bottom = box
    x0, y0 = c.line_start(left), c.line_start(top)
    x1, y1 = c.line_start(right) + t, c.line_start(bottom) + t
    inner_top, inner_bottom = y0 + t, y1 - t
    c.rect(x0, y0, x1, y1, BLACK)
    c.rect(x0 + t, inner_top, x1 - t, inner_bottom, cover)
    tail = c.line_start(right - 3)  # the spine's corner; the tail lies to its right
    if gloss and c.fine:
        # Light caught along the rounded top of the spine.
        c.rect(x0 + t, inner_top + c.fine, tail, inner_top + 2 * c.fine, gloss)
    if c.fine:
        # Gilt bands across the spine near each end.
        for band in (c.px(left + 3.5), tail - c.px(1.5)):
            c.rect(band, inner_top, band + c.fine, inner_bottom, YELLOW)
    label_x, label_height = max(x0 + t, c.px(left + 0.5)), c.span(1)
    label_y = min(c.px(label_top), inner_bottom - label_height)
    c.rect(label_x, label_y, label_x + c.span(2), label_y + label_height, YELLOW)

    tail_y0 = inner_top if tail_top is None else max(inner_top, c.px(tail_top))
    c.rect(tail, tail_y0, tail + t, inner_bottom, BLACK)
    pages_top, pages_bottom = tail_y0 + c.fine, inner_bottom - c.fine  # boards above, below
    shade_end = c.px(right - 1.5)  # the nearer half of the page edges lies in shadow
    c.rect(tail + t, pages_top, shade_end, pages_bottom, SILVER)
    c.rect(shade_end, pages_top, x1 - t, pages_bottom, WHITE)
    if c.fine:
        step = max(2, c.fine + 1)
        for y in range(pages_top + step, pages_bottom - 1, step):
            c.rect(tail + t, y, shade_end, y + 1, GREY)
            c.rect(shade_end, y, x1 - t, y + 1, SILVER)


def open_pages_outline():
    """The outer edge of the open book's pages, in units: two humped pages meeting at the
    spine, their page edges sagging towards it underneath."""
    def top(x):  # the left page's upper edge, highest nearer the spine than the outside
        if x <= 11:
            return 11.5 - 7.5 * math.sqrt(max(0.0, 1 - ((x - 11) / 9) ** 2))
        return 7 - 3 * math.sqrt(max(0.0, 1 - ((x - 11) / 5.5) ** 2))

    def under(x):  # the left page block's lower edge
        return 15 + 2 * (x - 2) / 14.5

    xs = [2 + 14.5 * i / 96 for i in range(97)]  # from the outside in to the spine, x = 16.5
    left_top = [(x, top(x)) for x in xs]
    left_under = [(x, under(x)) for x in xs]
    # The right page mirrors the left one about the spine.
    right_top = [(33 - x, y) for x, y in reversed(left_top)]
    right_under = [(33 - x, y) for x, y in left_under]
    return left_top + right_top + right_under + list(reversed(left_under))


def draw_open_pages(canvas, rng):
    c, t = canvas, canvas.line
    outline = c.polygon_mask(open_pages_outline())
    c.paint(outline, BLACK)
    inside = erode(outline, t)
    c.paint(inside, WHITE)

    # The edges of the leaves below each page; at larger sizes, single leaves show.
    depth = c.span(1)
    edges = above_bottom_edge(inside, depth)
    c.paint(edges, SILVER)
    leaf = max(2, c.fine + 1)
    for d in range(leaf, depth, leaf):
        c.paint(mask_minus(above_bottom_edge(inside, d), above_bottom_edge(inside, d - 1)),
                WHITE)

    spine = c.line_start(16.5)
    gutter = c.fine  # the pages darken where they curve down into the spine
    if gutter:
        c.paint(mask_and(mask_minus(inside, edges),
                         c.rect_mask(spine - gutter, 0, spine + t + gutter, c.size)), SILVER)
    c.paint(mask_and(outline, c.rect_mask(spine, 0, spine + t, c.size)), BLACK)

    # Lines of green writing, kept clear of the page's edges and of the spine.
    page = mask_minus(mask_minus(inside, edges),
                      c.rect_mask(spine - gutter, 0, spine + t + gutter, c.size))
    page = erode(page, c.span(1.3), c.span(0.8))
    stroke = max(1, round(c.scale / 2))
    pitch = stroke + max(1, round(c.scale * 0.6))
    filled = page.load()
    for first, last in ((0, spine), (spine + t, c.size)):
        for y in range(c.px(7), c.px(13) - stroke + 1, pitch):
            run = [x for x in range(first, last)
                   if all(filled[x, y + i] for i in range(stroke))]
            if len(run) < c.span(3):
                continue
            x, end = run[0], run[-1] + 1 - rng.randrange(c.span(4))  # a ragged right edge
            while x < end:
                word = min(rng.randint(c.span(1.2), c.span(3.5)), end - x)
                if word < c.span(1.2):
                    break
                c.rect(x, y, x + word, y + stroke, GREEN)
                x += word + rng.randint(c.span(0.8), c.span(1.5))


def draw_book_stack(size):
    """The book-stack icon drawn at `size` pixels, laid out like the 32 px art."""
    canvas = IconCanvas(size)
    rng = random.Random(2000 + size)
    # From the bottom up: olive, green and navy books, each glossed in its bright twin colour,
    # then the open book's maroon cover, whose top edge lies under its pages.
    draw_closed_book(canvas, (1.5, 27.5, 31.5, 30.5), PALETTE["o"], PALETTE["y"], 29)
    draw_closed_book(canvas, (1.5, 23.5, 30.5, 27.5), PALETTE["g"], PALETTE["l"], 25)
    draw_closed_book(canvas, (2.5, 19.5, 30.5, 23.5), PALETTE["n"], PALETTE["b"], 21)
    draw_closed_book(canvas, (3.5, 14.5, 30.5, 19.5), PALETTE["m"], None, 17, tail_top=17)
    draw_open_pages(canvas, rng)
    return canvas.image


def check_icon_colours(image):
    """Every pixel must be one of the 16 colours, fully opaque, or fully transparent."""
    allowed = {(*colour, 255) for colour in COLOURS}
    stray = {p for p in image.getdata() if p not in allowed and p[3] != 0}
    assert not stray, f"{image.width} px icon has colours outside the palette: {stray}"


def png_bytes(image):
    out = BytesIO()
    image.save(out, format="PNG", optimize=True)
    return out.getvalue()


def ico_entry(image):
    """One 4-bit (16-colour) icon image with its transparency mask, as in a .ico file; the
    256 px one as PNG, as Windows stores that size."""
    size = image.width
    if size == 256:
        return png_bytes(image)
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
        # Width and height 0 stand for 256; a PNG image gives its own colours.
        colours, bits = (0, 32) if image.width == 256 else (16, 4)
        out.write(struct.pack("<BBBBHHII", image.width % 256, image.height % 256, colours, 0,
                              1, bits, len(data), offset))
        offset += len(data)
    for data in entries:
        out.write(data)
    path.write_bytes(out.getvalue())


def draw_icons():
    small, large = icon_image(ICON_16), icon_image(ICON_32)
    icons = HERE / "icons"
    icons.mkdir(exist_ok=True)
    drawn = {}
    small.save(icons / "book-stack-16.png", optimize=True)
    large.save(icons / "book-stack-32.png", optimize=True)
    # Larger sizes for dense screens, menus and software centres, each drawn at its own size.
    for size in LARGE_ICON_SIZES:
        image = draw_book_stack(size)
        check_icon_colours(image)
        (icons / f"book-stack-{size}.png").write_bytes(png_bytes(image))
        drawn[size] = image
    windows = {}
    for size in WINDOWS_ICON_SIZES:
        windows[size] = draw_book_stack(size)
        check_icon_colours(windows[size])
    # Largest first. Explorer's lists and tiles ask for 48 and 256 px, which it would
    # otherwise enlarge from the 32 px picture; 64 px serves 48 at 125 % and 150 %.
    in_ico = {16: small, 32: large, 48: drawn[48], 64: drawn[64], 256: drawn[256], **windows}
    write_ico(icons / "book-stack.ico", [in_ico[size] for size in sorted(in_ico, reverse=True)])
    sizes = ", ".join(str(size) for size in sorted((*LARGE_ICON_SIZES, *WINDOWS_ICON_SIZES)))
    ico_sizes = ", ".join(str(size) for size in sorted(in_ico))
    print(f"icons: 16, 32 (hand-drawn), {sizes} (drawn); book-stack.ico holds {ico_sizes}")
    return drawn


# The Windows installer's pictures, in the sizes its pages show them unscaled at 96 dots per
# inch: the Welcome and Finish pages' side picture and the other pages' header picture. Each
# is drawn again for 150 % and 200 % (NAME-150.bmp, NAME-200.bmp), which the installer picks
# by the screen's density, so that Windows need not enlarge the small one.
INSTALLER_PICTURES = {"welcome": ((164, 314), 128), "header": ((150, 57), 48)}
INSTALLER_SCALES = (100, 150, 200)


def draw_installer_pictures(parchment):
    """Each picture is a piece of the parchment's light top-left corner, enlarged to the
    picture's scale, with the book stack drawn at that scale in its middle, saved as the 24-bit
    BMP that NSIS loads."""
    folder = HERE.parent / "release" / "windows" / "installer"
    names = []
    for name, ((width, height), icon_size) in INSTALLER_PICTURES.items():
        for scale in INSTALLER_SCALES:
            size = (width * scale // 100, height * scale // 100)
            # The parchment is a soft texture, smaller than the largest picture: enlarged,
            # it looks the same; the book stack, whose edges would blur, is drawn anew.
            picture = parchment.crop((0, 0, width, height)).convert("RGBA")
            if scale != 100:
                picture = picture.resize(size, Image.LANCZOS)
            icon = draw_book_stack(icon_size * scale // 100)
            picture.alpha_composite(icon, ((size[0] - icon.width) // 2, (size[1] - icon.height) // 2))
            file = f"{name}.bmp" if scale == 100 else f"{name}-{scale}.bmp"
            picture.convert("RGB").save(folder / file, format="BMP")
            names.append(file)
    print("installer: " + ", ".join(names))


if __name__ == "__main__":
    parchment = draw_parchment()
    draw_icons()
    draw_installer_pictures(parchment)
