#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's link launcher: runs the link command given with each library that it
# names by an absolute path (the Windows Qt's import libraries) named relative to the build
# folder instead, always with ./ or ../ first. ld lays out a program's import table in the
# order of its import libraries' names as the command line spells them, so that a Qt in a
# folder that sorts after /usr (say /work/...) put Qt's DLLs after Windows' own, and one
# before it (/root/...) first: the program's bytes followed the Qt's folder. A name that
# starts with a dot sorts before every absolute one, wherever the Qt lies.
# Usage: relative-libraries.sh LINK-COMMAND...
set -euo pipefail
command=()
for argument in "$@"; do
    if [[ $argument == /*.a ]] && [ -f "$argument" ]; then
        relative=$(realpath -s --relative-to=. "$argument")
        [[ $relative == .* ]] || relative=./$relative
        command+=("$relative")
    else
        command+=("$argument")
    fi
done
exec "${command[@]}"
