# The NSIS installer's behaviour beyond CPack's variables: installer.nsh, configured from
# installer.nsh.in, is included among CPack's definitions and its macros run in CPack's
# install section. Included by package.cmake.

# Shown as information, with a Next button (see installer.nsh.in).
set(CPACK_RESOURCE_FILE_LICENSE "${TOLVARK_LICENCES_README}")
# CPack's own removal runs the old uninstaller before the first page, so that a cancel
# afterwards leaves that uninstaller behind alone; installer.nsh removes an installed copy
# once Install is pressed.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL OFF)
# No "Run" box on the last page: CPack's starts the program with the installer's
# administrator rights.

string(REPLACE "," "." TOLVARK_VERSION_DOTS "${TOLVARK_VERSION_COMMAS}")
set(tolvark_installer_nsh "${CMAKE_CURRENT_BINARY_DIR}/installer.nsh")
configure_file("${CMAKE_CURRENT_LIST_DIR}/installer.nsh.in" "${tolvark_installer_nsh}" @ONLY)
# Single quotes: CPack writes these values into its configuration file unescaped.
string(APPEND CPACK_NSIS_DEFINES "\n!include '${tolvark_installer_nsh}'")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "!insertmacro TOLVARK_REMOVE_INSTALLED_COPY")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro TOLVARK_COMPLETE_INSTALLATION")
