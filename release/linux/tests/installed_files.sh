# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the install and package tests: the files an install holds, one path a line
# under the prefix /usr, sorted.

upstream_files() { # executable, app id[, .gz where a package compressed the manual page]:
    # what upstream installs, whoever packages it
    {
        echo "usr/bin/$1"
        echo "usr/share/man/man1/$1.1${3:-}"
        echo "usr/share/applications/$2.desktop"
        echo "usr/share/metainfo/$2.metainfo.xml"
        for size in 16 32 48 64 128 256; do
            echo "usr/share/icons/hicolor/${size}x$size/apps/$2.png"
        done
    } | LC_ALL=C sort
}
debian_files() { # executable: what the project's own .deb adds, which a distribution writes itself
    printf '%s\n' "usr/share/doc/$1/changelog.gz" "usr/share/doc/$1/copyright" | LC_ALL=C sort
}
files_under() { # folder: the files and links in it, as paths relative to it
    (cd "$1" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
}
