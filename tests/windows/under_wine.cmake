# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Included by tests/CMakeLists.txt in the Windows build: every test defined so far (the Qt
# Test suites, offscreen) runs under Wine (Debian's 64-bit wine), in a throwaway prefix
# inside the build tree that the wine_prefix test makes afresh each run, with the Liberation
# fonts the captions are laid out for (Qt's offscreen platform reads fonts from one folder).
# Without Wine the tests are there, and skipped, naming it.
find_program(TOLVARK_WINE wine)
set(TOLVARK_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
set(TOLVARK_WINE_PREFIX "${CMAKE_CURRENT_BINARY_DIR}/wine-prefix")
# Qt's DLLs and the MinGW runtime, for the suites; the deployment folder needs none.
set(TOLVARK_DLL_DIRS "$<TARGET_FILE_DIR:Qt6::Core>" ${TOLVARK_WINDOWS_RUNTIME_DIRS})
list(JOIN TOLVARK_DLL_DIRS ":" TOLVARK_DLL_DIRS)

get_property(suites DIRECTORY PROPERTY TESTS)
get_property(programs DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
set_target_properties(${programs} PROPERTIES
    CROSSCOMPILING_EMULATOR "bash;${TOLVARK_WINE_RUN};--qtest")
set_property(TEST ${suites} APPEND PROPERTY ENVIRONMENT
    "WINEPREFIX=${TOLVARK_WINE_PREFIX}" "TOLVARK_DLL_DIRS=${TOLVARK_DLL_DIRS}"
    "QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation")
set_property(TEST ${suites} PROPERTY FIXTURES_REQUIRED wine_prefix)
tolvark_test_needs(TESTS ${suites} NEEDS wine wineserver)
