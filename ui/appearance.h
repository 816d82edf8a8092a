// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;
class QIcon;

// The look shared by both windows: the layout unit, the pictures, fonts and colours.
namespace appearance {

// The windows are laid out in twips; 15 twips make one (logical) pixel.
constexpr QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

inline const QColor titleColour{128, 64, 64};
inline const QColor labelColour{0, 0, 0};
inline const QColor textBoxColour{242, 226, 193};

// The named font, or where it is missing a metric-compatible one, so that every caption
// fits its box.
QFont font(const char* family, qreal pointSize, bool bold);

// The controls' family at the desktop's own size, for what the program shows in no fixed
// font: tooltips and message boxes.
QFont applicationFont();

// The parchment's top-left corner, at least `shown` in size: only that part of it is ever
// shown. Decoded again only when a larger part is asked for.
QPixmap parchment(QSize shown);

// The book-stack icon, the program's own, in its 16 and 32 pixel pictures. Set it once,
// on the application: every window shows it.
QIcon bookStackIcon();

// Black (or `colour`) text on the parchment, whatever the desktop's colour scheme.
void styleLabel(QLabel& label, const QFont& font, const QColor& colour = labelColour);

// The beige text box with dark text, readable under a dark desktop scheme too.
void styleTextBox(QLineEdit& box, const QFont& font);

// A plain one-pixel horizontal rule, dark on the parchment whatever the scheme.
void styleRule(QFrame& rule);

// Gives the window a fixed client area of `clientSize` filled by the parchment, whose
// font the controls then placed on it inherit. Returns the canvas.
QWidget* setUpParchmentWindow(QWidget& window, QSize clientSize, const QFont& controlFont);

// Centres the window on its screen's available area; call before it is first shown,
// so that it is mapped there at once.
void centreOnScreen(QWidget& window);

} // namespace appearance
