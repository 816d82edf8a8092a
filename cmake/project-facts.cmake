# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sets a variable for each fact of project.facts, at the top of the source tree, and
# configures again when the file changes. A line that is not NAME="value" stops the build.
set(tolvark_facts_file "${CMAKE_CURRENT_LIST_DIR}/../project.facts")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${tolvark_facts_file}")
file(STRINGS "${tolvark_facts_file}" tolvark_fact_lines REGEX "^[^#]")
foreach(line IN LISTS tolvark_fact_lines)
    if(line MATCHES "^([A-Z][A-Z0-9_]*)=\"([^\"$`\\\\]*)\"$")
        set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    else()
        message(FATAL_ERROR "project.facts: not a NAME=\"value\" line: ${line}")
    endif()
endforeach()
