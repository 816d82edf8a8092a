// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "styles.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <limits>

namespace appearance {
namespace {

// Each group gets the colour separately: a group left out would keep the desktop scheme's colour,
// and the text would change when its window loses focus or is disabled.
void setForAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

} // namespace

void styleLabel(QLabel& label, const QFont& font, const QColor& colour) {
    label.setFont(font);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Unfilled, so that the canvas's parchment shows behind the text.
    label.setAutoFillBackground(false);
    // This is a copy, so the new colours reach the label only through setPalette below.
    QPalette palette = label.palette();
    setForAllGroups(palette, QPalette::WindowText, colour);
    label.setPalette(palette);
}

void styleTextBox(QLineEdit& box, const QFont& font) {
    box.setFont(font);
    // QLineEdit otherwise stops at 32767 characters and cuts off the rest.
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = box.palette();
    setForAllGroups(palette, QPalette::Base, textBoxColour);
    // Text is set by group, unlike Base, because the disabled colour differs.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, labelColour);
    // Disabled (while the About window is open): still dark, but greyed.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    box.setPalette(palette);
}

void styleRule(QFrame& rule) {
    rule.setFrameShape(QFrame::HLine);
    rule.setFrameShadow(QFrame::Plain);
    rule.setLineWidth(1);
    QPalette palette = rule.palette();
    // A plain frame draws its line in WindowText, so this role colours the rule.
    setForAllGroups(palette, QPalette::WindowText, labelColour);
    rule.setPalette(palette);
}

} // namespace appearance
