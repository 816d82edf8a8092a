// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// What the user typed, with the locale's own digits and signs spelt in ASCII, which
// is how the award code reads numbers. Other scripts' digits are left as they are, so they
// stay errors; the separator is left to the reader, which knows the locale's. A lone
// surrogate becomes U+FFFD, the replacement character, which stays an error too.
QString asciiNumberText(const QString& typed, const QLocale& locale);
