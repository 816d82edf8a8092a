// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What screen readers are told of the program's own widgets, where Qt's own interfaces
// would tell less or wrong:
// - the calculator and the About window are windows: frames with a caption, as a
//   QMainWindow would be announced. Qt announces a plain top-level widget as a client area;
// - a TextBox reads its whole value (TextBoxAccessible);
// - an Announcement is a notification, its accessible name the line to speak.
//
// Call once the program starts, before any of them exists: Qt keeps the interface it made
// at an object's first query. Calling it again does nothing.
void installAccessibleInterfaces();
