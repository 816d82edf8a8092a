// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// The darkness of the text drawn black on white in the font, without smoothing: the sum
// over its pixels. Smoothing would weigh how a face is drawn, not how heavy it is: GDI
// smooths a face at the sizes the face's own table (gasp) names, and at the captions' 11
// pixels Liberation Sans asks for its regular face unsmoothed, in black, and for its bold
// one smoothed, in grey, which can hold less ink though it is the heavier face (Liberation
// Sans 2's does).
qint64 ink(QFont font, const QString& text) {
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(4, 4 + metrics.ascent(), text);
    }
    qint64 sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            sum += 255 - qGray(picture.pixel(x, y));
    return sum;
}

} // namespace

// The fonts the captions come out in, on the platform the program starts: under Wine with
// the Windows platform too, whose font database the program chooses before Qt starts.
class CaptionFontsTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void boldCaptionsDrawBold_data();
    void boldCaptionsDrawBold();
};

void CaptionFontsTest::boldCaptionsDrawBold_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    const MainWindow window{QLocale::c()};
    // Every caption of the calculator is bold: its labels and both buttons.
    for (const char* name : {"lblCr", "lblPl", "lblXPCalc", "lblPartysize", "lblPartytotal", "lbl",
                             "cmdCalculate", "cmdAbout"}) {
        const auto* control = window.findChild<QWidget*>(name);
        QVERIFY2(control, name);
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        QTest::newRow(name) << control->font() << (label ? label->text() : button->text());
    }
}

// Bold drawn bolder than the regular face: a face that the font database calls bold but
// that nothing emboldens (a bitmap face, say) draws both alike.
void CaptionFontsTest::boldCaptionsDrawBold() {
    QFETCH(QFont, font);
    QFETCH(QString, text);
    QFont regular = font;
    regular.setBold(false);
    const qint64 boldInk = ink(font, text);
    const qint64 regularInk = ink(regular, text);
    QVERIFY2(boldInk > regularInk, qPrintable(QStringLiteral("%1 %2 pt: %3 bold against %4 regular")
                                                  .arg(font.family())
                                                  .arg(font.pointSizeF())
                                                  .arg(boldInk)
                                                  .arg(regularInk)));
}

QTEST_MAIN(CaptionFontsTest)
#include "tst_caption_fonts.moc"
