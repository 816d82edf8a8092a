# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The NSIS installer: the project's own script, NSIS.template.in, which CPack fills in and
# finds on CPACK_MODULE_PATH before its own template, with installer.nsh, configured from
# installer.nsh.in and included among the definitions, for what the installer checks and
# writes. Included by package.cmake.
list(PREPEND CMAKE_MODULE_PATH "${TOLVARK_WINDOWS_RELEASE_DIR}/installer")

# The program's licence and those of what comes with it, shown as information with a Next
# button (see installer.nsh.in).
set(CPACK_RESOURCE_FILE_LICENSE "${TOLVARK_LICENCES_README}")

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
