#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a zip of a folder that is byte for byte the same from the same files: the
members in sorted order, each dated SOURCE_DATE_EPOCH in UTC, with no owner, no access or
change time and modes that do not follow the umask.
Usage: write-zip.py ZIP BASE FOLDER   (the members are FOLDER's contents, named from BASE)
"""
import os
import sys
import time
import zipfile

zip_path, base, folder = sys.argv[1:4]
# A zip cannot hold a date before 1980.
stamp = max(time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6], (1980, 1, 1, 0, 0, 0))

members = []
for root, folders, files in os.walk(folder):
    for name in folders:
        members.append((os.path.relpath(os.path.join(root, name), base) + "/", None))
    for name in files:
        path = os.path.join(root, name)
        members.append((os.path.relpath(path, base), path))
members.sort(key=lambda member: member[0].encode())

with zipfile.ZipFile(zip_path, "w") as archive:
    for name, path in members:
        info = zipfile.ZipInfo(name.replace(os.sep, "/"), stamp)
        info.create_system = 3  # Unix, so that the modes below count
        if path is None:
            info.external_attr = (0o40755 << 16) | 0x10  # and the MS-DOS folder flag
            archive.writestr(info, b"")
        else:
            executable = os.stat(path).st_mode & 0o111
            info.external_attr = (0o100755 if executable else 0o100644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                archive.writestr(info, source.read(), compresslevel=9)
