# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian source package that the Windows Qt is built from. scripts/windows/build-qt reads
# these lines too (one set() a line, the value unquoted), so a new revision is written here
# alone.
set(TOLVARK_QT_SOURCE_PACKAGE qt6-base)
set(TOLVARK_QT_SOURCE_VERSION 6.4.2+dfsg-10)
