# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one commit ship the same bytes. Every date stamped into a package is the
# source's own: SOURCE_DATE_EPOCH when the configuring caller sets it, else the commit's
# date, else (a source tree without git) the date git archive wrote into it, else the
# release date's noon, UTC. It is written into the steps that need it, so the builder's
# environment, clock and time zone do not leak in.
# Included by the top CMakeLists.txt before the packaging is set up.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TOLVARK_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    set(TOLVARK_SOURCE_DATE_EPOCH "")
    find_package(Git QUIET)
    if(GIT_FOUND)
        # Only a repository of this source tree, not one it happens to be unpacked in.
        execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
                        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE top
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
        if(NOT failed AND top STREQUAL PROJECT_SOURCE_DIR)
            execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
                            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                            OUTPUT_VARIABLE TOLVARK_SOURCE_DATE_EPOCH
                            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
            # A new commit or checkout configures again, so the date follows it.
            execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute
                                    --git-path logs/HEAD
                            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE head_log
                            OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(EXISTS "${head_log}")
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${head_log}")
            endif()
        endif()
    endif()
    if(TOLVARK_SOURCE_DATE_EPOCH STREQUAL "")
        include("${CMAKE_CURRENT_LIST_DIR}/archive-date.cmake")
        if(TOLVARK_ARCHIVE_COMMIT_DATE MATCHES "^[0-9]+$")
            set(TOLVARK_SOURCE_DATE_EPOCH "${TOLVARK_ARCHIVE_COMMIT_DATE}")
        endif()
    endif()
    if(TOLVARK_SOURCE_DATE_EPOCH STREQUAL "")
        execute_process(COMMAND date -u -d "${TOLVARK_RELEASE_DATE} 12:00" +%s
                        OUTPUT_VARIABLE TOLVARK_SOURCE_DATE_EPOCH
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
endif()
# The changelog's signature line names the release day in RFC 2822's form.
execute_process(COMMAND date -u -d "${TOLVARK_RELEASE_DATE} 12:00" -R
                OUTPUT_VARIABLE TOLVARK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT TOLVARK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${TOLVARK_SOURCE_DATE_EPOCH}\", not seconds "
                        "since 1970")
endif()

# cpack reads this for every package it makes: the date and the time zone for the
# archives' member times, the umask check.
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake")
configure_file("${CMAKE_CURRENT_LIST_DIR}/cpack-project-config.cmake.in"
               "${CPACK_PROJECT_CONFIG_FILE}" @ONLY)

# No -ffile-prefix-map: the packages hold only the optimised build, stripped, which names
# no source path; a packaged debug build would need it.
if(WIN32)
    # No build time in the PE header; the deployment step's strip writes the source's date.
    add_link_options(LINKER:--no-insert-timestamp)
    # No order of the imports that follows the Windows Qt's folder (see the script).
    set(CMAKE_CXX_LINKER_LAUNCHER bash "${CMAKE_CURRENT_LIST_DIR}/relative-libraries.sh")
endif()
