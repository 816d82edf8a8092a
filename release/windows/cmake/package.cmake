# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as it ships: a deployment folder that runs on a clean Windows machine
# (the program, the Qt and MinGW runtime DLLs it uses, the plugins it loads and the licence
# notices), and from it an NSIS installer and a zip. Included by release/windows/windows.cmake.

target_link_options(${TOLVARK_EXECUTABLE} PRIVATE $<$<CONFIG:Release>:-s>)

set(TOLVARK_DEPLOY_DIR "${PROJECT_BINARY_DIR}/deploy")

# The MinGW runtime DLLs lie where the compiler finds them. Their notices are the copyright
# files of the Debian packages that hold them, with the licence texts these name copied
# beside them: a Windows machine has no /usr/share/common-licenses.
set(runtime_dirs "")
set(runtime_owners "")
set(runtime_notices "")
set(runtime_notice_dir "${PROJECT_BINARY_DIR}/release/runtime-notices")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${path}" path)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
    endif()
    get_filename_component(dir "${path}" DIRECTORY)
    list(APPEND runtime_dirs "${dir}")
    execute_process(COMMAND dpkg-query -S "${path}" OUTPUT_VARIABLE owner
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE found)
    if(NOT found EQUAL 0)
        message(FATAL_ERROR "no Debian package owns ${path}, so its licence is unknown")
    endif()
    string(REGEX REPLACE ":.*" "" owner "${owner}")
    list(APPEND runtime_owners "${owner}")
    list(APPEND runtime_dlls_${owner} "${dll}")
endforeach()
list(REMOVE_DUPLICATES runtime_dirs)
list(REMOVE_DUPLICATES runtime_owners)
set(TOLVARK_WINDOWS_RUNTIME_DIRS "${runtime_dirs}")
# For the licences' README: each package with its Debian version and the DLLs it gives.
set(TOLVARK_MINGW_RUNTIME_PACKAGES "")
set(TOLVARK_MINGW_RUNTIME_VERSIONS "")
foreach(owner IN LISTS runtime_owners)
    execute_process(COMMAND dpkg-query -W "-f=\${Version}" "${owner}"
                    OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" "${owner}"
                    OUTPUT_VARIABLE source_package COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND TOLVARK_MINGW_RUNTIME_VERSIONS "${owner} ${version}")
    string(REPLACE ";" ", " dlls "${runtime_dlls_${owner}}")
    string(APPEND TOLVARK_MINGW_RUNTIME_PACKAGES
           "\n  ${owner} ${version}\n    (Debian source package ${source_package}): ${dlls}")
    file(READ "/usr/share/doc/${owner}/copyright" text)
    string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" references "${text}")
    # Longest first, so that replacing .../GPL leaves .../GPL-3 whole.
    list(REMOVE_DUPLICATES references)
    list(SORT references ORDER DESCENDING)
    foreach(reference IN LISTS references)
        # GPL and LGPL are links to the latest version; the notice names the text itself.
        file(REAL_PATH "${reference}" licence)
        get_filename_component(name "${licence}" NAME)
        string(REPLACE "${reference}" "licences/MinGW-w64/${name}.txt" text "${text}")
        list(APPEND runtime_notices "${licence}=MinGW-w64/${name}.txt")
    endforeach()
    file(WRITE "${runtime_notice_dir}/${owner}.copyright" "\
The Debian package ${owner}'s copyright file. The licence texts it
names are in this folder, licences/MinGW-w64/, each as NAME.txt.

${text}")
    list(APPEND runtime_notices "${runtime_notice_dir}/${owner}.copyright=MinGW-w64/${owner}.copyright")
endforeach()
list(REMOVE_DUPLICATES runtime_notices)

# Qt's own licence and its bundled libraries' notices, gathered when this Qt was built.
set(qt_notices "${QT6_INSTALL_PREFIX}/notices")
if(NOT IS_DIRECTORY "${qt_notices}")
    message(FATAL_ERROR "${qt_notices} is missing: build the Windows Qt with "
                        "release/windows/scripts/build-qt, which gathers its licence notices")
endif()

# The program's own licence, first in the licences folder's README.
set(tolvark_licence "${PROJECT_SOURCE_DIR}/LICENSES/${TOLVARK_LICENSE}.txt")

# The exact Debian source files this Qt was built from, for the source archive that is
# published with the packages.
# The Windows Qt's source package and revision come with the project's facts.
string(REGEX REPLACE "^[0-9]+:" "" dsc_version "${TOLVARK_QT_SOURCE_VERSION}")
set(TOLVARK_QT_DSC "${QT6_INSTALL_PREFIX}/source/${TOLVARK_QT_SOURCE_PACKAGE}_${dsc_version}.dsc")
if(NOT EXISTS "${TOLVARK_QT_DSC}")
    message(FATAL_ERROR "${TOLVARK_QT_DSC} is missing: build the Windows Qt of "
                        "${TOLVARK_QT_SOURCE_PACKAGE} ${TOLVARK_QT_SOURCE_VERSION} with "
                        "release/windows/scripts/build-qt, which keeps its source files")
endif()
set(TOLVARK_SOURCE_ARCHIVE "${TOLVARK_EXECUTABLE}-${TOLVARK_VERSION}-source.tar.xz")
add_custom_target(source_archive
    COMMAND bash ${PROJECT_SOURCE_DIR}/release/windows/scripts/source-archive
            "${PROJECT_BINARY_DIR}/${TOLVARK_SOURCE_ARCHIVE}" "${TOLVARK_QT_DSC}"
    COMMENT "Writing the source archive ${TOLVARK_SOURCE_ARCHIVE}"
    VERBATIM)
# For release/windows/scripts/package, which takes it away with the packages when a step fails.
set(CPACK_TOLVARK_SOURCE_ARCHIVE "${TOLVARK_SOURCE_ARCHIVE}")

# The licences' README names the Qt source, the source archive and the runtime's packages.
set(TOLVARK_LICENCES_README "${PROJECT_BINARY_DIR}/release/licences-readme.txt")
configure_file("${TOLVARK_WINDOWS_RELEASE_DIR}/installer/licences-readme.txt" "${TOLVARK_LICENCES_README}"
               @ONLY)

find_program(TOLVARK_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
find_program(TOLVARK_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
# The Windows platform, the JPEG reader for the parchment and the native style; the icon
# is read from PNG, which Qt reads itself, so neither the GIF nor the ICO reader ships.
set(plugins Qt6::QWindowsIntegrationPlugin Qt6::QJpegPlugin Qt6::QWindowsVistaStylePlugin)
list(TRANSFORM plugins REPLACE "(.+)" "$<TARGET_FILE:\\1>")
file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/release/deploy-config.cmake" CONTENT "\
set(PROGRAM \"$<TARGET_FILE:${TOLVARK_EXECUTABLE}>\")
set(OUT \"${TOLVARK_DEPLOY_DIR}\")
set(PLUGINS \"${plugins}\")
set(SEARCH_DIRS \"$<TARGET_FILE_DIR:Qt6::Core>;${runtime_dirs}\")
set(NOTICES \"${TOLVARK_LICENCES_README}=README.txt;\
${tolvark_licence}=GPL-3.0-or-later.txt;${qt_notices}=Qt;${runtime_notices}\")
set(OBJDUMP \"${TOLVARK_MINGW_OBJDUMP}\")
set(STRIP \"${TOLVARK_MINGW_STRIP}\")
set(SOURCE_DATE_EPOCH \"${TOLVARK_SOURCE_DATE_EPOCH}\")
")
set(deploy_stamp "${PROJECT_BINARY_DIR}/release/deploy.stamp")
add_custom_command(OUTPUT "${deploy_stamp}"
    COMMAND ${CMAKE_COMMAND} -DCONFIG=${PROJECT_BINARY_DIR}/release/deploy-config.cmake
            -P ${CMAKE_CURRENT_LIST_DIR}/deploy.cmake
    COMMAND ${CMAKE_COMMAND} -E touch "${deploy_stamp}"
    DEPENDS ${TOLVARK_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/deploy.cmake "${TOLVARK_LICENCES_README}"
            "${tolvark_licence}"
            "${PROJECT_BINARY_DIR}/release/deploy-config.cmake"
    COMMENT "Filling the deployment folder ${TOLVARK_DEPLOY_DIR}"
    VERBATIM)
add_custom_target(deploy ALL DEPENDS "${deploy_stamp}")

# The installer and the zip hold the deployment folder as it is.
install(DIRECTORY "${TOLVARK_DEPLOY_DIR}/" DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(TOLVARK_WINDOWS_PACKAGE_NAME "${TOLVARK_EXECUTABLE}-${TOLVARK_VERSION}-windows-x64")

# Built from the unpacked source archive, beside the record of the tools the release was
# built with: a tool of another version here may change the packages' bytes, and is named.
set(tolvark_release_tools "${PROJECT_SOURCE_DIR}/../${TOLVARK_WINDOWS_PACKAGE_NAME}.buildinfo")
if(EXISTS "${tolvark_release_tools}")
    execute_process(COMMAND bash "${PROJECT_SOURCE_DIR}/release/windows/scripts/build-tools" --compare
                            "${tolvark_release_tools}"
                    OUTPUT_VARIABLE tools_report OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE tools_differ)
    if(tools_differ)
        message(WARNING "${tools_report}\nThe packages built here may differ from the "
                        "release's for that.")
    else()
        message(STATUS "${tools_report}")
    endif()
endif()
set(CPACK_PACKAGE_FILE_NAME "${TOLVARK_WINDOWS_PACKAGE_NAME}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${TOLVARK_PRODUCT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${TOLVARK_PRODUCT_NAME}")
# The Start-menu entry, which shows the program's own icon.
set(CPACK_PACKAGE_EXECUTABLES ${TOLVARK_EXECUTABLE} "${TOLVARK_PRODUCT_NAME}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME "${TOLVARK_PRODUCT_NAME}")
set(CPACK_NSIS_MUI_ICON "${TOLVARK_ICO_FILE}")
set(CPACK_NSIS_MUI_UNIICON "${TOLVARK_ICO_FILE}")
# For the winget and Scoop manifests that release/windows/scripts/package writes beside the
# packages: the homepage, and the folder the packages are downloaded from, by default the
# homepage's download/VERSION/.
set(CPACK_TOLVARK_HOMEPAGE "${TOLVARK_HOMEPAGE}")
if(TOLVARK_DOWNLOAD_URL)
    set(CPACK_TOLVARK_DOWNLOAD_URL "${TOLVARK_DOWNLOAD_URL}")
else()
    string(REGEX REPLACE "/+$" "" homepage_folder "${TOLVARK_HOMEPAGE}")
    set(CPACK_TOLVARK_DOWNLOAD_URL "${homepage_folder}/download/${TOLVARK_VERSION}/")
endif()
# A 64-bit installer for a 64-bit program: for all users it installs under the 64-bit
# Program Files and writes the uninstall entry where 64-bit Windows lists installed programs.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
include(${CMAKE_CURRENT_LIST_DIR}/installer.cmake)
# Last: it appends to the NSIS definitions and post-build scripts set above.
include(${CMAKE_CURRENT_LIST_DIR}/signing.cmake)
