# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it made a zip (CPACK_POST_BUILD_SCRIPTS): writes the zip again from
# the same staging folder with write-zip.py. CPack's own dates the members by
# SOURCE_DATE_EPOCH but adds them in the order the file system lists a folder, which
# differs from one file system to another.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.zip$")
        continue()
    endif()
    set(base "${CPACK_TEMPORARY_DIRECTORY}")
    if(CPACK_INCLUDE_TOPLEVEL_DIRECTORY)
        get_filename_component(base "${base}" DIRECTORY)
    endif()
    file(REMOVE "${package}")
    execute_process(COMMAND /usr/bin/python3 "${CMAKE_CURRENT_LIST_DIR}/write-zip.py"
                            "${package}" "${base}" "${CPACK_TEMPORARY_DIRECTORY}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
