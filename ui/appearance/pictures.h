// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QSize>

class QIcon;

// The pictures both windows show: the parchment and the book-stack icon.
namespace appearance {

// The parchment's top-left corner, at least `shown` in size: only that part of it is ever
// shown. Decoded again only when a larger part is asked for.
QPixmap parchment(QSize shown);

// The book-stack icon, the program's own, in its 16 and 32 pixel pictures. Set it once,
// on the application: every window shows it.
QIcon bookStackIcon();

} // namespace appearance
