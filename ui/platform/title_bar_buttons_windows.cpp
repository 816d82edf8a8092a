// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "title_bar_buttons.h"

// Windows draws the title bar itself, with only the buttons the window's flags name.
void keepTitleBarButtonsToFlags(QWidget&) {}

void mapAgainIfTitleBarMinimized(QWidget&) {}
