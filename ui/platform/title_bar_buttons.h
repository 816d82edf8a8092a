// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Makes the buttons of a title bar that Qt draws itself agree with the window's flags and
// fixed size, where the desktop's own title bar does not: a click on a maximize button of
// a fixed window, or on a minimize button the flags leave out, does nothing. Call once,
// before the window is first shown. Does nothing where the desktop draws the title bar.
void keepTitleBarButtonsToFlags(QWidget& window);

// Shows a window again that Qt's own Wayland title bar may have minimized against its flags:
// from Qt 6.5 its minimize button cannot be kept from a window whose flags leave it out,
// and xdg-shell has no way back from a minimize but mapping the window anew, as this does.
// Call where the user reaches for the window (the About window, when the calculator it
// switched off is clicked). Does nothing elsewhere.
void mapAgainIfTitleBarMinimized(QWidget& window);
