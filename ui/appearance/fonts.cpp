// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "family_choice.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace appearance {
namespace {

// Whether the captions drawn in the family come out bold: it has a bold face, or outlines
// that can be emboldened. A bitmap family with only a regular face (Windows' "MS Sans
// Serif" as Wine provides it) draws them regular.
bool drawsBold(const QString& family) {
    if (QFontDatabase::isSmoothlyScalable(family))
        return true;
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(),
                       [&](const QString& style) { return QFontDatabase::bold(family, style); });
}

// The family chooseFamily picks for the named one. Resolving here, once per family, spares
// the font matcher a search for a family that is not there, and lets "Arial" and "MS Sans
// Serif" share one loaded font.
QString installedFamily(const QString& family) {
    static QHash<QString, QString> resolved;
    auto found = resolved.constFind(family);
    if (found != resolved.constEnd())
        return *found;
    // The installed families as they are: QFontDatabase::hasFamily would ask fontconfig
    // for aliases of every name, which slows the start.
    static const QStringList installed = QFontDatabase::families();
    QString chosen = chooseFamily(family, QFont::substitutes(family), {installed, drawsBold});
    resolved.insert(family, chosen);
    return chosen;
}

} // namespace

QFont applicationFont() {
    QFont f = QGuiApplication::font();
    f.setFamily(installedFamily(QStringLiteral("MS Sans Serif")));
    return f;
}

QFont font(const char* family, qreal pointSize, bool bold) {
    QFont f(installedFamily(QString::fromLatin1(family)));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace appearance
