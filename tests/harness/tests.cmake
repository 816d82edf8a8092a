# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The one way to register a test, in every build and every folder:
#
#   tolvark_test(NAME
#                COMMAND PROGRAM ARGUMENTS... | SUITE TARGET [ARGUMENTS...]
#                [NEEDS NEED...] [LABELS LABEL...] [TIMEOUT SECONDS]
#                [ENVIRONMENT VARIABLE=VALUE...] [WORKING_DIRECTORY FOLDER]
#                [FIXTURES_SETUP NAME...] [FIXTURES_REQUIRED NAME...])
#
# Every test starts through run-test.sh, which makes it a home and a runtime folder afresh
# in the build tree (HOME and the XDG folders, mode 0700, outside the tree where a socket's
# path would not fit), passes on its timeout, and skips it (status 77) naming what it NEEDS
# that is missing: programs, and locale:NAME, python3:MODULE, file:PATH,
# font:FAMILY/PACKAGE. SUITE runs a Qt Test suite, under the suite's
# CROSSCOMPILING_EMULATOR where it has one (Wine in the Windows build); a suite takes
# seconds, many times more under the sanitizers or Wine, so one that hangs fails after two
# minutes, as every test does unless its TIMEOUT says otherwise.
set(TOLVARK_TEST_LAUNCHER bash "${CMAKE_CURRENT_LIST_DIR}/run-test.sh")
# The shell tests, and wine-run.sh for the suites under Wine, make their work folders in the
# build tree: one that a timeout kills before it cleans up leaves its folder where the next
# clean removes it. run-test.sh points TMPDIR there too, for what the tests start.
set(TOLVARK_TEST_WORK_ROOT "${PROJECT_BINARY_DIR}/test-work")
file(MAKE_DIRECTORY "${TOLVARK_TEST_WORK_ROOT}")

function(tolvark_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUITE;TIMEOUT;WORKING_DIRECTORY"
        "COMMAND;NEEDS;LABELS;ENVIRONMENT;FIXTURES_SETUP;FIXTURES_REQUIRED")
    if(arg_SUITE)
        set(command $<TARGET_PROPERTY:${arg_SUITE},CROSSCOMPILING_EMULATOR>
                    $<TARGET_FILE:${arg_SUITE}> ${arg_COMMAND})
        # What a build gives every suite that runs under an emulator (the Windows build's
        # Wine, release/windows/tests/under_wine.cmake).
        list(APPEND arg_ENVIRONMENT ${TOLVARK_SUITE_ENVIRONMENT})
        list(APPEND arg_NEEDS ${TOLVARK_SUITE_NEEDS})
        list(APPEND arg_FIXTURES_REQUIRED ${TOLVARK_SUITE_FIXTURES})
    elseif(arg_COMMAND)
        set(command ${arg_COMMAND})
    else()
        message(FATAL_ERROR "tolvark_test(${name}): give a COMMAND or a SUITE")
    endif()
    set(directory)
    if(arg_WORKING_DIRECTORY)
        set(directory WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}")
    endif()
    # A suite's emulator is a list (bash, wine-run.sh, --qtest), spread into words; other
    # commands keep a list argument whole, for the script that takes it.
    set(expand)
    if(arg_SUITE)
        set(expand COMMAND_EXPAND_LISTS)
    endif()
    add_test(NAME ${name} COMMAND ${TOLVARK_TEST_LAUNCHER} ${command} ${directory} ${expand})

    set(seconds 120)
    if(arg_TIMEOUT)
        set(seconds ${arg_TIMEOUT})
    endif()
    set(folder "${TOLVARK_TEST_WORK_ROOT}/${name}")
    list(JOIN arg_NEEDS " " needs)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${seconds} SKIP_RETURN_CODE 77
        ENVIRONMENT "${arg_ENVIRONMENT}")
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
        "TOLVARK_TEST_NEEDS=${needs}" "TOLVARK_TEST_SECONDS=${seconds}"
        "TOLVARK_WORK_ROOT=${TOLVARK_TEST_WORK_ROOT}" "TOLVARK_TEST_FOLDER=${folder}"
        "HOME=${folder}/home" "XDG_CONFIG_HOME=${folder}/home/.config"
        "XDG_DATA_HOME=${folder}/home/.local/share" "XDG_CACHE_HOME=${folder}/home/.cache"
        "XDG_RUNTIME_DIR=${folder}/run")
    foreach(property LABELS FIXTURES_SETUP FIXTURES_REQUIRED)
        if(arg_${property})
            set_property(TEST ${name} PROPERTY ${property} ${arg_${property}})
        endif()
    endforeach()
endfunction()

# One Qt Test suite per source file, offscreen, tested as the test of its name; LIBRARIES
# are what it links, NEEDS what it needs.
function(tolvark_suite name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;NEEDS")
    add_executable(${name} ${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES})
    if(TOLVARK_SUITE_EMULATOR)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${TOLVARK_SUITE_EMULATOR}")
    endif()
    tolvark_test(${name} SUITE ${name} ENVIRONMENT QT_QPA_PLATFORM=offscreen NEEDS ${arg_NEEDS})
endfunction()
