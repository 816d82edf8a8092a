// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace appearance {

// Which family to ask the font database for in place of `asked`, from what is installed:
// `asked` itself where it is installed and draws bold and the platform names no
// substitutes for it; else the first of its substitutes, then of the stand-ins with its
// metrics, that is installed and draws bold; else `asked`, for the font matcher to do what
// it can. Family names match whatever their case, as the font matcher matches them.
struct InstalledFamilies {
    QStringList names;
    std::function<bool(const QString&)> drawsBold;
};
QString chooseFamily(const QString& asked, const QStringList& substitutes,
                     const InstalledFamilies& installed);

} // namespace appearance
