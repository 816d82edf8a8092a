# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Windows tests read from a PE file (a program or an installer): its version
record and its resources, with pefile."""
import struct

RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24


def version_strings(pe):
    """The version record's strings, such as ProductName, by name."""
    strings = {}
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    return strings


def numeric_product_version(pe):
    """The version record's four numbers, as "1.0.0.0"; empty without a record."""
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        return ""
    fixed = pe.VS_FIXEDFILEINFO[0]
    ms, ls = fixed.ProductVersionMS, fixed.ProductVersionLS
    return ".".join(str(n) for n in (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF))


def resources(pe, type_id):
    """(id, bytes) of each resource of a type, in every language."""
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == type_id:
            for name in kind.directory.entries:
                for language in name.directory.entries:
                    data = language.data.struct
                    yield name.id, pe.get_data(data.OffsetToData, data.Size)


def ico_images(path):
    """The images of an .ico file, as they are stored in a PE file's RT_ICON resources."""
    ico = open(path, "rb").read()
    count = struct.unpack_from("<H", ico, 4)[0]
    return [ico[offset:offset + size] for size, offset in
            (struct.unpack_from("<II", ico, 6 + 16 * i + 8) for i in range(count))]
