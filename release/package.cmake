# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What every package says of the program; the Linux and the Windows release set the rest.
set(CPACK_PACKAGE_NAME ${TOLVARK_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${TOLVARK_VERSION})
set(CPACK_PACKAGE_VENDOR "${TOLVARK_MAKER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A small utility for the game master of a tabletop role-playing game: it
works out the experience points a party earns for an encounter, in total
and for each member.")
set(CPACK_PACKAGE_CONTACT "${TOLVARK_MAKER} <${TOLVARK_CONTACT_ADDRESS}>")
include(CPack)
