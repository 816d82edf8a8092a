#!/usr/bin/python3
"""The built Windows program carries its version record and the book-stack icon, read back
from the .exe's resources.
Usage: resource_test.py PROGRAM.exe PRODUCT_NAME INTERNAL_NAME VERSION VERSION_COMMAS"""
import struct
import sys

import pefile

program, product, internal, version, commas = sys.argv[1:6]
failures = 0


def check(what, ok):
    global failures
    print(("PASS   : " if ok else "FAIL!  : ") + what)
    failures += not ok


pe = pefile.PE(program)
strings = {}
for info in getattr(pe, "FileInfo", []):
    for entry in info:
        for table in getattr(entry, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
expected = {"ProductName": product, "FileDescription": product, "InternalName": internal,
            "FileVersion": version, "ProductVersion": version,
            "OriginalFilename": program.rsplit("/", 1)[-1]}
for key, value in expected.items():
    check(f"{key} is {value!r} (read {strings.get(key)!r})", strings.get(key) == value)

fixed = pe.VS_FIXEDFILEINFO[0]
numbers = [int(n) for n in commas.split(",")]
ms, ls = (numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3]
check(f"numeric FILEVERSION {commas}", (fixed.FileVersionMS, fixed.FileVersionLS) == (ms, ls))
check(f"numeric PRODUCTVERSION {commas}",
      (fixed.ProductVersionMS, fixed.ProductVersionLS) == (ms, ls))
check("file type: application", fixed.FileType == 1)


def resources(type_id):
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == type_id:
            for name in kind.directory.entries:
                for language in name.directory.entries:
                    data = language.data.struct
                    yield pe.get_data(data.OffsetToData, data.Size)


RT_ICON, RT_GROUP_ICON = 3, 14
groups = list(resources(RT_GROUP_ICON))
check("one icon group", len(groups) == 1)
if groups:
    _, _, count = struct.unpack_from("<HHH", groups[0])
    # GRPICONDIRENTRY: width, height, colours, reserved, planes, bits per pixel, size, id
    entries = [struct.unpack_from("<BBBBHHIH", groups[0], 6 + 14 * i) for i in range(count)]
    sizes = sorted(e[0] for e in entries)
    check(f"icon images of 16 and 32 px (read {sizes})", sizes == [16, 32])
    check("icon images in 16 colours", all(e[2] == 16 or e[5] == 4 for e in entries))
    check("each image is square", all(e[0] == e[1] for e in entries))
images = list(resources(RT_ICON))
check(f"two icon images stored (read {len(images)})", len(images) == 2)
print(f"Totals: failures {failures}")
sys.exit(failures != 0)
