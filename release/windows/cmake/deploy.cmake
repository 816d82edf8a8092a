# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Script mode, at build time: fills the deployment folder that runs on a clean Windows
# machine. It holds the program, the Qt plugins it loads, every DLL these import that is
# found in SEARCH_DIRS (Qt's and the MinGW runtime's; the rest are Windows' own), all
# stripped, and the licence notices.
#   cmake -DCONFIG=deploy-config.cmake -P deploy.cmake
# where the build's deploy-config.cmake sets PROGRAM, OUT, PLUGINS (each in a folder named
# after its type), SEARCH_DIRS, NOTICES, OBJDUMP, STRIP and SOURCE_DATE_EPOCH.
cmake_minimum_required(VERSION 3.25)
include("${CONFIG}")

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

file(COPY "${PROGRAM}" DESTINATION "${OUT}")
get_filename_component(program_name "${PROGRAM}" NAME)
set(queue "${OUT}/${program_name}")
foreach(plugin IN LISTS PLUGINS)
    get_filename_component(folder "${plugin}" DIRECTORY)
    get_filename_component(type "${folder}" NAME)
    get_filename_component(name "${plugin}" NAME)
    file(COPY "${plugin}" DESTINATION "${OUT}/${type}")
    list(APPEND queue "${OUT}/${type}/${name}")
endforeach()

# The imports, followed until nothing new turns up.
set(copied "")
while(queue)
    list(POP_FRONT queue binary)
    execute_process(COMMAND "${OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE headers
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
    foreach(import IN LISTS imports)
        string(REPLACE "DLL Name: " "" dll "${import}")
        string(TOLOWER "${dll}" key)
        if(key IN_LIST copied)
            continue()
        endif()
        foreach(dir IN LISTS SEARCH_DIRS)
            if(EXISTS "${dir}/${dll}")
                file(COPY "${dir}/${dll}" DESTINATION "${OUT}")
                list(APPEND copied "${key}")
                list(APPEND queue "${OUT}/${dll}")
                break()
            endif()
        endforeach()
    endforeach()
endwhile()

file(GLOB_RECURSE binaries "${OUT}/*.dll" "${OUT}/*.exe")
# strip stamps each file's PE header with this date, or else with the current time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${SOURCE_DATE_EPOCH}")
endif()
foreach(binary IN LISTS binaries)
    execute_process(COMMAND "${STRIP}" --strip-all "${binary}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Each notice entry is SOURCE=NAME-IN-THE-LICENCES-FOLDER.
foreach(entry IN LISTS NOTICES)
    string(REPLACE "=" ";" source_and_name "${entry}")
    list(GET source_and_name 0 source)
    list(GET source_and_name 1 name)
    if(IS_DIRECTORY "${source}")
        file(COPY "${source}/" DESTINATION "${OUT}/licences/${name}")
    else()
        configure_file("${source}" "${OUT}/licences/${name}" COPYONLY)
    endif()
endforeach()

# A library in the public domain comes with no licence file, and so with an empty folder:
# no empty folder ships, and a notice names only folders that do.
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${OUT}/licences/*")
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    file(GLOB content "${folder}/*")
    if(IS_DIRECTORY "${folder}" AND NOT content)
        file(REMOVE_RECURSE "${folder}")
    endif()
endforeach()
# Every licence file ends in .txt, so that a double-click on Windows opens it: LICENSE
# becomes LICENSE.txt, a Debian package's .copyright file .copyright.txt. The notices name
# folders, not files, so no reference changes.
file(GLOB_RECURSE files "${OUT}/licences/*")
foreach(file IN LISTS files)
    if(NOT file MATCHES "\\.[tT][xX][tT]$")
        file(RENAME "${file}" "${file}.txt")
    endif()
endforeach()
file(GLOB notices "${OUT}/licences/*/THIRD-PARTY.txt")
foreach(notice IN LISTS notices)
    get_filename_component(notice_dir "${notice}" DIRECTORY)
    file(READ "${notice}" text)
    string(REGEX MATCHALL "\n *Files: *[^\n]+" references "${text}")
    foreach(reference IN LISTS references)
        string(REGEX REPLACE "^\n *Files: *" "" folder "${reference}")
        if(NOT IS_DIRECTORY "${notice_dir}/${folder}")
            string(REPLACE "${reference}" "" text "${text}")
        endif()
    endforeach()
    file(WRITE "${notice}" "${text}")
endforeach()
