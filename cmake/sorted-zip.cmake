# Run by cpack after it made a zip (CPACK_POST_BUILD_SCRIPTS): writes the zip again from
# the same staging folder, its members in sorted order and all of the source's date
# (SOURCE_DATE_EPOCH, which string(TIMESTAMP) reads), so that the zip does not depend on
# the order in which the file system lists a folder.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.zip$")
        continue()
    endif()
    set(base "${CPACK_TEMPORARY_DIRECTORY}")
    if(CPACK_INCLUDE_TOPLEVEL_DIRECTORY)
        get_filename_component(base "${base}" DIRECTORY)
    endif()
    # Files only: naming a folder would add all it holds again. The folders come with
    # their files, so an empty one would be lost.
    file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
    foreach(folder IN LISTS folders)
        if(IS_DIRECTORY "${folder}")
            file(GLOB contents "${folder}/*")
            if(NOT contents)
                message(FATAL_ERROR "${folder} is empty, and the zip would not hold it")
            endif()
        endif()
    endforeach()
    file(GLOB_RECURSE members RELATIVE "${base}" "${CPACK_TEMPORARY_DIRECTORY}/*")
    list(SORT members)
    list(JOIN members "\n" listing)
    file(WRITE "${package}.members" "${listing}\n")
    string(TIMESTAMP mtime "%Y-%m-%d %H:%M:%S UTC" UTC)
    file(REMOVE "${package}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip
                            "--mtime=${mtime}" "--files-from=${package}.members"
                    WORKING_DIRECTORY "${base}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}.members")
endforeach()
