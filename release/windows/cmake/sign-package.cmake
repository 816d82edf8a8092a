# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once each package is made, before it is copied out of its staging folder:
# signs the installer when a certificate is given (see sign.sh); the zip carries no signature.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.exe$")
        execute_process(COMMAND bash "${CPACK_TOLVARK_SIGN_SCRIPT}" --quiet
                                --name "${CPACK_TOLVARK_SIGN_NAME}" "${package}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
