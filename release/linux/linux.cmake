# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Linux release: what makes the program an installed desktop application (the desktop
# entry, the AppStream record, the icons, the manual page) and the Debian package. Included
# by the top CMakeLists.txt in the Linux build; the tests read the files it makes.
set(release_dir "${PROJECT_BINARY_DIR}/release")
set(TOLVARK_DESKTOP_FILE "${release_dir}/${TOLVARK_APP_ID}.desktop")
set(TOLVARK_METAINFO_FILE "${release_dir}/${TOLVARK_APP_ID}.metainfo.xml")
configure_file("${CMAKE_CURRENT_LIST_DIR}/app.desktop.in" "${TOLVARK_DESKTOP_FILE}" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/metainfo.xml.in" "${TOLVARK_METAINFO_FILE}" @ONLY)

include(GNUInstallDirs)
install(TARGETS ${TOLVARK_EXECUTABLE} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install drops the compilers' version notes too, as Debian's packages do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${TOLVARK_EXECUTABLE}>\"
        COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES "${TOLVARK_DESKTOP_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${TOLVARK_METAINFO_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES "${PROJECT_SOURCE_DIR}/assets/icons/book-stack-${size}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TOLVARK_APP_ID}.png)
endforeach()

# The manual page. Roff takes "-" for a hyphen and "\-" for the minus sign a command
# line is typed with, so the name is written with the latter.
string(REPLACE "-" "\\-" TOLVARK_MANUAL_NAME "${TOLVARK_EXECUTABLE}")
string(TOUPPER "${TOLVARK_MANUAL_NAME}" TOLVARK_MANUAL_TITLE)
set(TOLVARK_MANUAL_PAGE "${release_dir}/${TOLVARK_EXECUTABLE}.1")
configure_file("${CMAKE_CURRENT_LIST_DIR}/manual-page.1.in" "${TOLVARK_MANUAL_PAGE}" @ONLY)
set(manual_page "${TOLVARK_MANUAL_PAGE}")
# A distribution's tools compress it themselves; the project's own package ships it
# compressed as Debian's policy wants, without a time stamp.
if(TOLVARK_DEBIAN_FILES)
    execute_process(COMMAND gzip -9nkf "${manual_page}" COMMAND_ERROR_IS_FATAL ANY)
    set(manual_page "${manual_page}.gz")
endif()
install(FILES "${manual_page}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# What the project's own Debian package carries beside the program: its copyright and
# its changelog (compressed, without a time stamp, so that rebuilds are identical). A
# distribution writes these itself, so a plain install leaves them out; the package
# preset turns them on.
if(TOLVARK_DEBIAN_FILES)
    set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${TOLVARK_EXECUTABLE})
    configure_file("${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in" "${release_dir}/copyright" @ONLY)
    configure_file("${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in" "${release_dir}/changelog" @ONLY)
    execute_process(COMMAND gzip -9nkf "${release_dir}/changelog"
                    COMMAND_ERROR_IS_FATAL ANY)
    install(FILES "${release_dir}/copyright"
                  "${release_dir}/changelog.gz"
            DESTINATION ${doc_dir})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A utility for the game master, not a game: it installs in /usr/bin, not /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The captions are laid out for these metrics. The X11 platform plugin comes with
# libqt6gui6, which the program links; the Wayland one serves only a Wayland desktop
# without Xwayland, and the program names it when it is missing there.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
