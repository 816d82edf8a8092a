# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prints the release's name, NAME-VERSION (tolvark-xp-calculator-1.00), from the facts the
# top CMakeLists.txt sets before its project(), which gets its version from them: they are
# run here as CMake runs them, not picked out of the text.
# Usage: cmake -DLISTS=PATH/CMakeLists.txt -P release-name.cmake
file(READ "${LISTS}" lists)
string(FIND "${lists}" "\nproject(" end)
if(end EQUAL -1)
    message(FATAL_ERROR "${LISTS} has no project() to read the facts before")
endif()
string(SUBSTRING "${lists}" 0 ${end} facts)
cmake_language(EVAL CODE "${facts}")
if(NOT TOLVARK_EXECUTABLE OR NOT TOLVARK_VERSION)
    message(FATAL_ERROR "${LISTS} sets no TOLVARK_EXECUTABLE or TOLVARK_VERSION before project()")
endif()
# message() writes to stderr; the name goes to stdout, for the caller to read.
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${TOLVARK_EXECUTABLE}-${TOLVARK_VERSION}")
