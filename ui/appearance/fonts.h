// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The fonts of both windows.
namespace appearance {

// The named font, or where it is missing a metric-compatible one, so that every caption
// fits its box.
QFont font(const char* family, qreal pointSize, bool bold);

// The controls' family at the desktop's own size, for what the program shows in no fixed
// font: tooltips and message boxes.
QFont applicationFont();

} // namespace appearance
