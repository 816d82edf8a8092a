#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every program and DLL of the deployment folder carries fixed time stamps, not the time it
was linked: the COFF header's is the source's date (strip writes it), and the export
directory's is 0 (linked with --no-insert-timestamp), except in the MinGW runtime DLLs,
which come as Debian built them.
Usage: link_stamps.py DEPLOY_DIR SOURCE_DATE_EPOCH RUNTIME_DLL..."""
import pathlib
import sys

import pefile

deploy, epoch = pathlib.Path(sys.argv[1]), int(sys.argv[2])
runtime = {name.lower() for name in sys.argv[3:]}
failures = 0


def check(what, ok):
    global failures
    print(("PASS   : " if ok else "FAIL!  : ") + what)
    failures += not ok


binaries = sorted(p for p in deploy.rglob("*") if p.suffix.lower() in (".dll", ".exe"))
check(f"the folder holds programs and DLLs ({len(binaries)} found)", len(binaries) > 0)
for path in binaries:
    name = path.relative_to(deploy).as_posix()
    pe = pefile.PE(str(path), fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_EXPORT"]])
    header = pe.FILE_HEADER.TimeDateStamp
    check(f"{name}: the header's stamp is the source's date {epoch} (read {header})",
          header == epoch)
    exports = getattr(pe, "DIRECTORY_ENTRY_EXPORT", None)
    if exports is not None and path.name.lower() not in runtime:
        stamp = exports.struct.TimeDateStamp
        check(f"{name}: the export directory's stamp is 0 (read {stamp})", stamp == 0)
print(f"Totals: failures {failures}")
sys.exit(failures != 0)
