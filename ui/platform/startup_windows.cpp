// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include <QFont>

void prepareStartup(int, char*[]) {
    // Qt's default (GDI) font database serves every font Windows has. "MS Sans Serif" is a
    // bitmap font there, in a few pixel sizes that do not follow the screen's scale; its
    // outline successor, which every Windows since 2000 has and which GDI emboldens, stands
    // in for it.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QStringLiteral("Microsoft Sans Serif"));
}
