// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Makes the buttons of a title bar that Qt draws itself agree with the window's flags and
// fixed size, where the desktop's own title bar does not: a click on a maximize button of
// a fixed window, or on a minimize button the flags leave out, does nothing. Call once,
// before the window is first shown. Does nothing where the desktop draws the title bar.
void keepTitleBarButtonsToFlags(QWidget& window);
