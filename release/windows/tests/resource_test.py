#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built Windows program carries its version record, the book-stack icon and its
application manifest, read back from the .exe's resources, and claims in its header the
Windows version that Qt 6 needs and the loader's protections: a random load address with
high entropy, and no code run from data pages.
Usage: resource_test.py PROGRAM.exe PRODUCT_NAME INTERNAL_NAME VERSION VERSION_COMMAS
                        COPYRIGHT ICON_256.png
ICON_256.png is the 256 px icon the Linux desktop gets, which the Windows icon holds too."""
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

from pe_resources import RT_GROUP_ICON, RT_ICON, RT_MANIFEST, resources, version_strings

program, product, internal, version, commas, copyright, icon_256 = sys.argv[1:8]
failures = 0


def check(what, ok):
    global failures
    print(("PASS   : " if ok else "FAIL!  : ") + what)
    failures += not ok


pe = pefile.PE(program)
strings = version_strings(pe)
expected = {"ProductName": product, "FileDescription": product, "InternalName": internal,
            "FileVersion": version, "ProductVersion": version,
            "OriginalFilename": program.rsplit("/", 1)[-1], "LegalCopyright": copyright}
for key, value in expected.items():
    check(f"{key} is {value!r} (read {strings.get(key)!r})", strings.get(key) == value)

fixed = pe.VS_FIXEDFILEINFO[0]
numbers = [int(n) for n in commas.split(",")]
ms, ls = (numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3]
check(f"numeric FILEVERSION {commas}", (fixed.FileVersionMS, fixed.FileVersionLS) == (ms, ls))
check(f"numeric PRODUCTVERSION {commas}",
      (fixed.ProductVersionMS, fixed.ProductVersionLS) == (ms, ls))
check("file type: application", fixed.FileType == 1)

groups = [data for _, data in resources(pe, RT_GROUP_ICON)]
check("one icon group", len(groups) == 1)
if groups:
    _, _, count = struct.unpack_from("<HHH", groups[0])
    # GRPICONDIRENTRY: width, height, colours, reserved, planes, bits per pixel, size, id
    entries = [struct.unpack_from("<BBBBHHIH", groups[0], 6 + 14 * i) for i in range(count)]
    # A width of 0 stands for 256.
    sizes = sorted(e[0] or 256 for e in entries)
    # 20, 24 and 40 px are what Windows shows at 125 % and 150 % in place of 16 and 32 px,
    # and 64 px in place of 48; without them it resamples a picture of another size.
    check(f"icon images of 16, 20, 24, 32, 40, 48, 64 and 256 px (read {sizes})",
          sizes == [16, 20, 24, 32, 40, 48, 64, 256])
    check("icon images up to 64 px in 16 colours",
          all(e[2] == 16 and e[5] == 4 for e in entries if e[0]))
    check("each image is square", all(e[0] == e[1] for e in entries))
    by_id = dict(resources(pe, RT_ICON))
    large = [by_id.get(e[7], b"") for e in entries if e[0] == 0]
    check("the 256 px image is the Linux desktop's 256 px icon, drawn at that size",
          large == [open(icon_256, "rb").read()])
images = list(resources(pe, RT_ICON))
check(f"eight icon images stored (read {len(images)})", len(images) == 8)

# Windows reads the manifest of a program from resource 1 of type RT_MANIFEST; a second one
# would mean two disagreeing sources.
manifests = list(resources(pe, RT_MANIFEST))
check(f"one manifest, resource 1 (read ids {[i for i, _ in manifests]})",
      [i for i, _ in manifests] == [1])
NAMESPACES = {"asm3": "urn:schemas-microsoft-com:asm.v3",
              "compat": "urn:schemas-microsoft-com:compatibility.v1",
              "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
              "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}


def values(root, path, attribute=None):
    """An attribute, or the text, of every element at path."""
    return [e.get(attribute) if attribute else (e.text or "").strip()
            for e in root.findall(path, NAMESPACES)]


if manifests:
    root = ElementTree.fromstring(manifests[0][1])
    os_ids = values(root, "compat:compatibility/compat:application/compat:supportedOS", "Id")
    check(f"manifest: supports Windows 10 and 11 (read {os_ids})",
          os_ids == ["{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"])
    settings = "asm3:application/asm3:windowsSettings/"
    awareness = values(root, settings + "ws2016:dpiAwareness")
    check(f"manifest: DPI awareness per monitor, version 2 (read {awareness})",
          awareness == ["PerMonitorV2"])
    aware = values(root, settings + "ws2005:dpiAware")
    check(f"manifest: per-monitor DPI aware for older Windows 10 (read {aware})",
          aware == ["true/pm"])
    level = values(root, "asm3:trustInfo/asm3:security/asm3:requestedPrivileges/"
                         "asm3:requestedExecutionLevel", "level")
    check(f"manifest: runs with the user's own rights (read {level})", level == ["asInvoker"])

header = pe.OPTIONAL_HEADER
subsystem = (header.MajorSubsystemVersion, header.MinorSubsystemVersion)
check(f"subsystem version 10.0, Windows 10 (read {subsystem})", subsystem == (10, 0))
for flag in ("DYNAMIC_BASE", "HIGH_ENTROPY_VA", "NX_COMPAT"):
    mask = pefile.DLL_CHARACTERISTICS[f"IMAGE_DLLCHARACTERISTICS_{flag}"]
    check(f"header: {flag} (read {header.DllCharacteristics:#06x})",
          header.DllCharacteristics & mask != 0)
# Without its relocations the program cannot be moved, whatever DYNAMIC_BASE claims.
relocations = header.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
check(f"base relocations kept (read {relocations.Size} bytes)", relocations.Size > 0)
print(f"Totals: failures {failures}")
sys.exit(failures != 0)
