// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

// The layout unit and the set-up of both windows.
namespace appearance {

// The windows are laid out in twips; 15 twips make one (logical) pixel.
constexpr QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

// Gives the window a fixed client area of `clientSize` filled by the parchment, whose
// font the controls then placed on it inherit. Returns the canvas.
QWidget* setUpParchmentWindow(QWidget& window, QSize clientSize, const QFont& controlFont);

// Centres the window on its screen's available area; call before it is first shown,
// so that it is mapped there at once.
void centreOnScreen(QWidget& window);

} // namespace appearance
