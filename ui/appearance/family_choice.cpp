// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_choice.h"

#include <algorithm>

namespace appearance {

QString chooseFamily(const QString& asked, const QStringList& substitutes,
                     const InstalledFamilies& installed) {
    const auto usable = [&](const QString& name) {
        return installed.names.contains(name, Qt::CaseInsensitive) && installed.drawsBold(name);
    };
    // A family the platform names stand-ins for (QFont::insertSubstitution, at start-up) is
    // not asked for itself.
    if (substitutes.isEmpty() && usable(asked))
        return asked;
    // Microsoft Sans Serif is the outline successor of MS Sans Serif on Windows. Liberation
    // Sans has the metrics of Arial and is narrow enough for the captions; the default sans
    // (DejaVu) is wider and would overflow three label boxes.
    QStringList standIns = substitutes;
    standIns += {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial", "Helvetica"};
    const auto found = std::find_if(standIns.cbegin(), standIns.cend(), usable);
    return found != standIns.cend() ? *found : asked;
}

} // namespace appearance
