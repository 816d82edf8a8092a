// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale_number_text.h"

QString asciiNumberText(const QString& typed, const QLocale& locale) {
    QString text = typed;
    // A surrogate without its other half, which a paste can bring, is drawn as the
    // replacement character, but has none in UTF-8: Qt 6.4 and 6.8 write it as '?', Qt 6.11
    // leaves it out, so a box that shows one would read as empty. It is read as drawn.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    // Some locales' signs are more than one character (fa_IR puts a direction mark first).
    const auto readSign = [&](const QString& sign, QLatin1String ascii) {
        if (!sign.isEmpty() && sign != ascii)
            text.replace(sign, ascii);
    };
    readSign(locale.negativeSign(), QLatin1String("-"));
    readSign(locale.positiveSign(), QLatin1String("+"));

    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() != 1 || zero.first() == '0')
        return text;
    const char32_t firstDigit = zero.first();
    QString ascii;
    ascii.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (c >= firstDigit && c <= firstDigit + 9)
            ascii += QChar(static_cast<char16_t>('0' + (c - firstDigit)));
        else
            ascii += QString::fromUcs4(&c, 1);
    }
    return ascii;
}
