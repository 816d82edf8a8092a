# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows version record, made in every build: the Windows program carries it, and the
# Linux build's tests compile it with the MinGW-w64 resource compiler.
set(TOLVARK_ICO_FILE "${PROJECT_SOURCE_DIR}/assets/icons/book-stack.ico")
set(TOLVARK_MANIFEST_FILE "${CMAKE_CURRENT_LIST_DIR}/program.manifest")

# Windows wants four numbers: "1.00" becomes 1,0,0,0.
string(REPLACE "." ";" version_parts "${TOLVARK_VERSION}")
set(TOLVARK_VERSION_COMMAS "")
foreach(i RANGE 3)
    list(LENGTH version_parts count)
    set(part 0)
    if(i LESS count)
        list(GET version_parts ${i} part)
        math(EXPR part "${part}")
    endif()
    list(APPEND TOLVARK_VERSION_COMMAS ${part})
endforeach()
string(REPLACE ";" "," TOLVARK_VERSION_COMMAS "${TOLVARK_VERSION_COMMAS}")

set(TOLVARK_RC_FILE "${PROJECT_BINARY_DIR}/release/version.rc")
configure_file("${CMAKE_CURRENT_LIST_DIR}/version.rc.in" "${TOLVARK_RC_FILE}" @ONLY)
