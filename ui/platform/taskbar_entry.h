// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWindow;

// Asks the desktop to leave the window out of the taskbar (and, on X11, the pager). Must be
// called after the native window exists and before it is first shown. Does nothing on
// desktops other than X11 and Windows.
void keepOutOfTaskbar(QWindow& window);
