# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The NSIS installer's behaviour beyond CPack's variables: installer.nsh, configured from
# installer.nsh.in, is included among CPack's definitions and its macros run in CPack's
# install and uninstall sections. Included by package.cmake.

# The program's licence and those of what comes with it, shown as information with a Next
# button (see installer.nsh.in).
set(CPACK_RESOURCE_FILE_LICENSE "${TOLVARK_LICENCES_README}")
# CPack's own removal runs the old uninstaller before the first page, so that a cancel
# afterwards leaves that uninstaller behind alone; installer.nsh removes an installed copy
# once Install is pressed.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL OFF)
# No "Run" box on the last page: CPack's starts the program with the installer's
# administrator rights.

# What a Windows user sees: the installer's own pictures (made by assets/generate_assets.py)
# instead of NSIS's, and sharp text on a dense screen. The line where NSIS names itself
# shows the version instead (installer.nsh.in): CPACK_NSIS_BRANDING_TEXT always adds
# /TRIMLEFT, which makensis refuses on Linux.
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP "${TOLVARK_WINDOWS_RELEASE_DIR}/installer/welcome.bmp")
set(CPACK_NSIS_MUI_HEADERIMAGE "${TOLVARK_WINDOWS_RELEASE_DIR}/installer/header.bmp")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

string(REPLACE "," "." TOLVARK_VERSION_DOTS "${TOLVARK_VERSION_COMMAS}")
set(tolvark_installer_nsh "${PROJECT_BINARY_DIR}/release/installer.nsh")
configure_file("${TOLVARK_WINDOWS_RELEASE_DIR}/installer/installer.nsh.in" "${tolvark_installer_nsh}" @ONLY)
# Single quotes: CPack writes these values into its configuration file unescaped.
string(APPEND CPACK_NSIS_DEFINES "\n!include '${tolvark_installer_nsh}'")
# Before the first file is written or removed; see installer.nsh.in.
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "!insertmacro TOLVARK_BEFORE_INSTALLING")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro TOLVARK_BEFORE_UNINSTALLING")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro TOLVARK_COMPLETE_INSTALLATION")
