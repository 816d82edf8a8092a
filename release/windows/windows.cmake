# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows release: the version record linked into the program, the deployment folder,
# the installer and the zip. Included by the top CMakeLists.txt in the Windows build.
set(TOLVARK_WINDOWS_RELEASE_DIR "${CMAKE_CURRENT_LIST_DIR}")
target_sources(${TOLVARK_EXECUTABLE} PRIVATE "${TOLVARK_RC_FILE}")
# The resource compiler reports no dependencies of its own.
set_source_files_properties("${TOLVARK_RC_FILE}" TARGET_DIRECTORY
    ${TOLVARK_EXECUTABLE} PROPERTIES OBJECT_DEPENDS "${TOLVARK_ICO_FILE};${TOLVARK_MANIFEST_FILE}")
# The header claims what the manifest says: Windows 10 at least, as Qt 6 needs.
target_link_options(${TOLVARK_EXECUTABLE} PRIVATE
    -Wl,--major-subsystem-version,10,--minor-subsystem-version,0)
# The deployment folder, the installer and the zip; they set CPACK_GENERATOR.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/package.cmake)
