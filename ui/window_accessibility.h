// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Screen readers are told that the calculator and the About window are windows: frames with
// a caption, as a QMainWindow would be announced. Qt announces a plain top-level widget as a
// client area.
//
// Call once the program starts, before either window exists: Qt keeps the interface it made
// at an object's first query. Calling it again does nothing.
void announceWindowsAsFrames();
