// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>

class QFrame;
class QLabel;
class QLineEdit;

// The colours and styles of both windows' controls, whatever the desktop's colour scheme.
namespace appearance {

inline const QColor titleColour{128, 64, 64};
inline const QColor labelColour{0, 0, 0};
inline const QColor textBoxColour{242, 226, 193};

// Black (or `colour`) text on the parchment, whatever the desktop's colour scheme.
void styleLabel(QLabel& label, const QFont& font, const QColor& colour = labelColour);

// The beige text box with dark text, readable under a dark desktop scheme too.
void styleTextBox(QLineEdit& box, const QFont& font);

// A plain one-pixel horizontal rule, dark on the parchment whatever the scheme.
void styleRule(QFrame& rule);

} // namespace appearance
