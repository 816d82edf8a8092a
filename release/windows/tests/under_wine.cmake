# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Included by the top CMakeLists.txt in the Windows build, before the tests: every Qt Test
# suite (tolvark_suite, tests/harness/tests.cmake) runs under Wine (Debian's 64-bit wine),
# in a throwaway prefix inside the build tree that the wine_prefix test makes afresh each
# run, with the Liberation fonts the captions are laid out for (Qt's offscreen platform reads
# fonts from one folder). Without Wine the tests are there, and skipped, naming it.
find_program(TOLVARK_WINE wine)
set(TOLVARK_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
set(TOLVARK_WINE_PREFIX "${PROJECT_BINARY_DIR}/tests/wine-prefix")
# Qt's DLLs and the MinGW runtime, for the suites; the deployment folder needs none.
set(TOLVARK_DLL_DIRS "$<TARGET_FILE_DIR:Qt6::Core>" ${TOLVARK_WINDOWS_RUNTIME_DIRS})
list(JOIN TOLVARK_DLL_DIRS ":" TOLVARK_DLL_DIRS)

# What tolvark_suite and tolvark_test give every suite.
set(TOLVARK_SUITE_EMULATOR bash "${TOLVARK_WINE_RUN}" --qtest)
# Without its menu builder Wine writes no menu entries or icons into the test's home
# (private-wine.sh, which every Wine test sources, says the same).
set(TOLVARK_WINE_ENVIRONMENT "WINEDLLOVERRIDES=winemenubuilder.exe=d")
set(TOLVARK_SUITE_ENVIRONMENT "WINEPREFIX=${TOLVARK_WINE_PREFIX}" ${TOLVARK_WINE_ENVIRONMENT}
    "TOLVARK_DLL_DIRS=${TOLVARK_DLL_DIRS}" "QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation")
set(TOLVARK_SUITE_NEEDS wine wineserver)
set(TOLVARK_SUITE_FIXTURES wine_prefix)
