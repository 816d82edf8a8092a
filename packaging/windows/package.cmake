# The Windows program as it ships: a deployment folder that runs on a clean Windows machine
# (the program, the Qt and MinGW runtime DLLs it uses, the plugins it loads and the licence
# notices), and from it an NSIS installer and a zip. Included by packaging/CMakeLists.txt.

target_link_options(${TOLVARK_EXECUTABLE} PRIVATE $<$<CONFIG:Release>:-s>)

set(TOLVARK_DEPLOY_DIR "${PROJECT_BINARY_DIR}/deploy")

# The MinGW runtime DLLs lie where the compiler finds them.
set(runtime_dirs "")
set(runtime_notices "")
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${path}" path)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
    endif()
    get_filename_component(dir "${path}" DIRECTORY)
    list(APPEND runtime_dirs "${dir}")
    # Its notice is the Debian package's copyright file.
    execute_process(COMMAND dpkg-query -S "${path}" OUTPUT_VARIABLE owner
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE found)
    if(NOT found EQUAL 0)
        message(FATAL_ERROR "no Debian package owns ${path}, so its licence is unknown")
    endif()
    string(REGEX REPLACE ":.*" "" owner "${owner}")
    list(APPEND runtime_notices "/usr/share/doc/${owner}/copyright=MinGW-w64/${owner}.copyright")
endforeach()
list(REMOVE_DUPLICATES runtime_notices)
list(REMOVE_DUPLICATES runtime_dirs)
set(TOLVARK_WINDOWS_RUNTIME_DIRS "${runtime_dirs}")

# Qt's own licence and its bundled libraries' notices, gathered when this Qt was built.
set(qt_notices "${QT6_INSTALL_PREFIX}/notices")
if(NOT IS_DIRECTORY "${qt_notices}")
    message(FATAL_ERROR "${qt_notices} is missing: build the Windows Qt with "
                        "scripts/windows/build-qt, which gathers its licence notices")
endif()

# The program's own licence, first in the licences folder's README.
set(tolvark_licence "${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt")

find_program(TOLVARK_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
find_program(TOLVARK_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
# The Windows platform, the JPEG reader for the parchment and the native style; the icon
# is read from PNG, which Qt reads itself, so neither the GIF nor the ICO reader ships.
set(plugins Qt6::QWindowsIntegrationPlugin Qt6::QJpegPlugin Qt6::QWindowsVistaStylePlugin)
list(TRANSFORM plugins REPLACE "(.+)" "$<TARGET_FILE:\\1>")
file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/deploy-config.cmake" CONTENT "\
set(PROGRAM \"$<TARGET_FILE:${TOLVARK_EXECUTABLE}>\")
set(OUT \"${TOLVARK_DEPLOY_DIR}\")
set(PLUGINS \"${plugins}\")
set(SEARCH_DIRS \"$<TARGET_FILE_DIR:Qt6::Core>;${runtime_dirs}\")
set(NOTICES \"${CMAKE_CURRENT_SOURCE_DIR}/windows/licences-readme.txt=README.txt;\
${tolvark_licence}=GPL-3.0-or-later.txt;${qt_notices}=Qt;${runtime_notices}\")
set(OBJDUMP \"${TOLVARK_MINGW_OBJDUMP}\")
set(STRIP \"${TOLVARK_MINGW_STRIP}\")
set(SOURCE_DATE_EPOCH \"${TOLVARK_SOURCE_DATE_EPOCH}\")
")
set(deploy_stamp "${CMAKE_CURRENT_BINARY_DIR}/deploy.stamp")
add_custom_command(OUTPUT "${deploy_stamp}"
    COMMAND ${CMAKE_COMMAND} -DCONFIG=${CMAKE_CURRENT_BINARY_DIR}/deploy-config.cmake
            -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/deploy.cmake
    COMMAND ${CMAKE_COMMAND} -E touch "${deploy_stamp}"
    DEPENDS ${TOLVARK_EXECUTABLE} windows/deploy.cmake windows/licences-readme.txt
            "${tolvark_licence}"
            "${CMAKE_CURRENT_BINARY_DIR}/deploy-config.cmake"
    COMMENT "Filling the deployment folder ${TOLVARK_DEPLOY_DIR}"
    VERBATIM)
add_custom_target(deploy ALL DEPENDS "${deploy_stamp}")

# The installer and the zip hold the deployment folder as it is.
install(DIRECTORY "${TOLVARK_DEPLOY_DIR}/" DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(TOLVARK_WINDOWS_PACKAGE_NAME "${TOLVARK_EXECUTABLE}-${TOLVARK_VERSION}-windows-x64")
set(CPACK_PACKAGE_FILE_NAME "${TOLVARK_WINDOWS_PACKAGE_NAME}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${TOLVARK_PRODUCT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${TOLVARK_PRODUCT_NAME}")
# The Start-menu entry, which shows the program's own icon.
set(CPACK_PACKAGE_EXECUTABLES ${TOLVARK_EXECUTABLE} "${TOLVARK_PRODUCT_NAME}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME "${TOLVARK_PRODUCT_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${TOLVARK_PRODUCT_NAME}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "${TOLVARK_EXECUTABLE}.exe")
set(CPACK_NSIS_MUI_ICON "${TOLVARK_ICO_FILE}")
set(CPACK_NSIS_MUI_UNIICON "${TOLVARK_ICO_FILE}")
set(CPACK_NSIS_CONTACT "${TOLVARK_CONTACT_ADDRESS}")
# A 64-bit installer for a 64-bit program: it installs under the 64-bit Program Files and
# writes the uninstall entry where 64-bit Windows lists installed programs.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
include(${CMAKE_CURRENT_LIST_DIR}/installer.cmake)
# Last: it appends to the NSIS definitions and post-build scripts set above.
include(${CMAKE_CURRENT_LIST_DIR}/signing.cmake)
