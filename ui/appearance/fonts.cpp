// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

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

// The named family if it is installed and draws bold, else the first such stand-in with
// its metrics. Resolving here, once per family, spares the font matcher a search for a
// family that is not there, and lets "Arial" and "MS Sans Serif" share one loaded font.
QString installedFamily(const QString& family) {
    static QHash<QString, QString> resolved;
    auto found = resolved.constFind(family);
    if (found != resolved.constEnd())
        return *found;
    // The installed families as they are: QFontDatabase::hasFamily would ask fontconfig
    // for aliases of every name, which slows the start.
    static const QStringList installed = QFontDatabase::families();
    const auto usable = [](const QString& name) {
        return installed.contains(name, Qt::CaseInsensitive) && drawsBold(name);
    };
    // Microsoft Sans Serif is the outline successor of MS Sans Serif on Windows. Liberation
    // Sans has the metrics of Arial and is narrow enough for the captions; the default sans
    // (DejaVu) is wider and would overflow three label boxes. A family the platform names
    // stand-ins for (QFont::insertSubstitution, at start-up) is not asked for itself.
    QStringList standIns = QFont::substitutes(family);
    QString chosen = family;
    if (!standIns.isEmpty() || !usable(family)) {
        standIns += {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial", "Helvetica"};
        const auto found = std::find_if(standIns.cbegin(), standIns.cend(), usable);
        if (found != standIns.cend())
            chosen = *found;
    }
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
