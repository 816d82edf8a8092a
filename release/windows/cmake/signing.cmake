# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Authenticode signatures, when a certificate is given at package time (sign.sh reads
# TOLVARK_SIGN_PKCS12 and TOLVARK_SIGN_PASSWORD_FILE): the program in the deployment folder
# before the zip and the installer are made from it, the installer, and the uninstaller it
# writes. Qt's and the MinGW runtime's DLLs stay as they were built. Included by
# package.cmake.
set(TOLVARK_SIGN_SCRIPT "${TOLVARK_WINDOWS_RELEASE_DIR}/scripts/sign.sh")

# A signed program goes on the next build, which deploys afresh.
add_custom_target(sign_deployment
    COMMAND bash "${TOLVARK_SIGN_SCRIPT}" --name "${TOLVARK_PRODUCT_NAME}"
            --stale "${deploy_stamp}"
            "${TOLVARK_DEPLOY_DIR}/$<TARGET_FILE_NAME:${TOLVARK_EXECUTABLE}>"
    VERBATIM)
add_dependencies(sign_deployment deploy)

# makensis signs the uninstaller before it packs it into the installer, from a temporary
# copy that makensis.sh removes afterwards. No double quotes: CPack writes this value into
# its configuration unescaped.
string(APPEND CPACK_NSIS_DEFINES "\n!uninstfinalize `bash '${TOLVARK_SIGN_SCRIPT}' --quiet \
--temporary --name '${TOLVARK_PRODUCT_NAME} uninstaller' '%1'` = 0")
set(CPACK_NSIS_EXECUTABLE "${TOLVARK_WINDOWS_RELEASE_DIR}/installer/makensis.sh")
set(CPACK_TOLVARK_SIGN_SCRIPT "${TOLVARK_SIGN_SCRIPT}")
set(CPACK_TOLVARK_SIGN_NAME "${TOLVARK_PRODUCT_NAME} installer")
list(APPEND CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/sign-package.cmake")
