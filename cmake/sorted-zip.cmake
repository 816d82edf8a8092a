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
    # Files, and only the empty folders: naming a folder adds all it holds again.
    file(GLOB_RECURSE members LIST_DIRECTORIES true RELATIVE "${base}"
         "${CPACK_TEMPORARY_DIRECTORY}/*")
    foreach(member IN LISTS members)
        if(IS_DIRECTORY "${base}/${member}")
            file(GLOB contents "${base}/${member}/*")
            if(contents)
                list(REMOVE_ITEM members "${member}")
            endif()
        endif()
    endforeach()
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
