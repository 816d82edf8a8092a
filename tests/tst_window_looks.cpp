// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contrast.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

using award::Field;

namespace {

constexpr std::array<Field, 5> textBoxes{Field::challengeRating, Field::averageLevel,
                                         Field::partySize, Field::totalXp, Field::eachXp};

// What the user sees of a window: its client area in device pixels.
QImage shot(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixels that show the logical pixel (x, y): the one under its centre.
QColor shownAt(const QImage& shot, int x, int y) {
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixelColor(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
}

// The device pixels of a logical area of the picture.
QRect devicePixels(const QImage& shot, QRect logical) {
    const qreal ratio = shot.devicePixelRatio();
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
        .toAlignedRect()
        .intersected(shot.rect());
}

// How many device pixels of the area are exactly the colour.
int pixelsOf(const QImage& shot, QRect logical, QColor colour) {
    const QRect device = devicePixels(shot, logical);
    int count = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            count += shot.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

QColor darkestIn(const QImage& shot, QRect logical) {
    const QRect device = devicePixels(shot, logical);
    QColor darkest = Qt::white;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (qGray(shot.pixel(x, y)) < qGray(darkest.rgb()))
                darkest = shot.pixelColor(x, y);
    return darkest;
}

} // namespace

// The look that the windows' layout fixes: where each control lies, the colours of the
// captions and of a switched-off text box, and the parchment behind each window. Sizes and
// places are in logical pixels, at 96 dots per inch one pixel for 15 twips; on a denser
// screen Qt scales them all alike.
class WindowLooksTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startCalculator()); }
    void cleanup() { stopCalculator(); }

    void everyTextReadsAsWritten_data();
    void everyTextReadsAsWritten();
    void controlsLieWhereTheLayoutPutsThem_data();
    void controlsLieWhereTheLayoutPutsThem();
    void captionsAreDrawnInTheirColours_data();
    void captionsAreDrawnInTheirColours();
    void switchedOffTextBoxesStayReadable();
    void parchmentFillsEachWindow_data();
    void parchmentFillsEachWindow();
    void announcedOutcomeShowsNothing();

private:
    // The calculator, or the About window opened from it.
    QWidget* open(const QString& windowName) {
        if (windowName == "frmMain")
            return window.get();
        return clickAbout();
    }
};

// clang-format off
void WindowLooksTest::everyTextReadsAsWritten_data() {
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("control"); // empty for the window itself
    QTest::addColumn<QByteArray>("property"); // the window title, a text or a tooltip
    QTest::addColumn<QString>("text");

    QTest::newRow("frmMain's title") << "frmMain" << "" << QByteArray("windowTitle") << "XP Calculator";
    QTest::newRow("txtPartycr's tooltip") << "frmMain" << "txtPartycr" << QByteArray("toolTip") << "Enter Encounter's CR";
    QTest::newRow("txtPartylvl's tooltip") << "frmMain" << "txtPartylvl" << QByteArray("toolTip") << "Enter the Party's Average Level";
    QTest::newRow("txtPartysize's tooltip") << "frmMain" << "txtPartysize" << QByteArray("toolTip") << "Enter The Party's Size";
    QTest::newRow("cmdCalculate") << "frmMain" << "cmdCalculate" << QByteArray("text") << "Calculate XP";
    QTest::newRow("cmdCalculate's tooltip") << "frmMain" << "cmdCalculate" << QByteArray("toolTip") << "Click to Calculate XP Gained";
    QTest::newRow("txtPartytotal's tooltip") << "frmMain" << "txtPartytotal" << QByteArray("toolTip") << "The Total XP Earned";
    QTest::newRow("txtPartyeach's tooltip") << "frmMain" << "txtPartyeach" << QByteArray("toolTip") << "The XP Earned for Each Party Member";
    QTest::newRow("cmdAbout") << "frmMain" << "cmdAbout" << QByteArray("text") << "About Tolvark...";
    QTest::newRow("cmdAbout has no tooltip") << "frmMain" << "cmdAbout" << QByteArray("toolTip") << "";
    QTest::newRow("lblCr") << "frmMain" << "lblCr" << QByteArray("text") << "CR";
    QTest::newRow("lblPl") << "frmMain" << "lblPl" << QByteArray("text") << "Avg. Party Level";
    QTest::newRow("lblXPCalc") << "frmMain" << "lblXPCalc" << QByteArray("text") << "Tolvark's XP Calculator";
    QTest::newRow("lblPartysize") << "frmMain" << "lblPartysize" << QByteArray("text") << "Party Size";
    QTest::newRow("lblPartytotal") << "frmMain" << "lblPartytotal" << QByteArray("text") << "XP Earned (Each)";
    QTest::newRow("lbl") << "frmMain" << "lbl" << QByteArray("text") << "XP Earned (Total)";
    QTest::newRow("frmAbout's title") << "frmAbout" << "" << QByteArray("windowTitle") << "About Tolvark...";
    QTest::newRow("lblWhatis") << "frmAbout" << "lblWhatis" << QByteArray("text") << "About Tolvark";
    QTest::newRow("lblAbout1") << "frmAbout" << "lblAbout1" << QByteArray("text") << "Tolvark's XP Calculator was created by Zorabin and is a small part of the whole Tolvark DM utility. If you found the XP Calculator useful and are interested about Tolvark and its features, contact Zorabin at:";
    QTest::newRow("lblAbout2, the address as built") << "frmAbout" << "lblAbout2" << QByteArray("text") << TOLVARK_CONTACT_ADDRESS;
    QTest::newRow("lblAbout3") << "frmAbout" << "lblAbout3" << QByteArray("text") << "Tolvark is a DM utility program that will (hopefully) have a combat organizer, dice roller, notes organizer, skill tables, spell lookup, and XP calculator. It is planned to be finished in June 2002.";
}
// clang-format on

void WindowLooksTest::everyTextReadsAsWritten() {
    QFETCH(QString, windowName);
    QFETCH(QString, control);
    QFETCH(QByteArray, property);
    QWidget* shown = open(windowName);
    QVERIFY(shown);
    QWidget* widget = control.isEmpty() ? shown : shown->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QVariant value = widget->property(property.constData());
    QVERIFY(value.isValid());
    QTEST(value.toString(), "text");
}

// clang-format off
void WindowLooksTest::controlsLieWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place"); // left, top, width, height

    QTest::newRow("txtPartycr") << "frmMain" << "txtPartycr" << QRect(8, 24, 25, 19);
    QTest::newRow("txtPartylvl") << "frmMain" << "txtPartylvl" << QRect(8, 48, 25, 19);
    QTest::newRow("txtPartysize") << "frmMain" << "txtPartysize" << QRect(8, 72, 25, 19);
    QTest::newRow("cmdCalculate") << "frmMain" << "cmdCalculate" << QRect(64, 88, 113, 17);
    QTest::newRow("txtPartytotal") << "frmMain" << "txtPartytotal" << QRect(8, 112, 41, 19);
    QTest::newRow("txtPartyeach") << "frmMain" << "txtPartyeach" << QRect(8, 136, 41, 19);
    QTest::newRow("cmdAbout") << "frmMain" << "cmdAbout" << QRect(64, 160, 113, 17);
    QTest::newRow("lblCr") << "frmMain" << "lblCr" << QRect(40, 24, 17, 19);
    QTest::newRow("lblPl") << "frmMain" << "lblPl" << QRect(40, 48, 97, 19);
    QTest::newRow("lblXPCalc") << "frmMain" << "lblXPCalc" << QRect(8, 0, 177, 17);
    QTest::newRow("lblPartysize") << "frmMain" << "lblPartysize" << QRect(40, 72, 65, 19);
    QTest::newRow("lblPartytotal") << "frmMain" << "lblPartytotal" << QRect(56, 136, 105, 19);
    QTest::newRow("lbl") << "frmMain" << "lbl" << QRect(56, 112, 105, 19);
    QTest::newRow("Line1") << "frmMain" << "Line1" << QRect(8, 96, 56, 1);
    QTest::newRow("lblWhatis") << "frmAbout" << "lblWhatis" << QRect(8, 8, 113, 17);
    QTest::newRow("lblAbout1") << "frmAbout" << "lblAbout1" << QRect(8, 32, 297, 65);
    QTest::newRow("lblAbout2") << "frmAbout" << "lblAbout2" << QRect(8, 104, 153, 17);
    QTest::newRow("lblAbout3") << "frmAbout" << "lblAbout3" << QRect(8, 128, 297, 57);
}
// clang-format on

void WindowLooksTest::controlsLieWhereTheLayoutPutsThem() {
    QFETCH(QString, windowName);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QWidget* shown = open(windowName);
    QVERIFY(shown);
    auto* widget = shown->findChild<QWidget*>(control);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QCOMPARE(QRect(widget->mapTo(shown, QPoint(0, 0)), widget->size()), place);
}

// clang-format off
void WindowLooksTest::captionsAreDrawnInTheirColours_data() {
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("inkTop"); // the first row of caption-coloured pixels in the label

    const QColor title(128, 64, 64);
    const QColor black(0, 0, 0);
    QTest::newRow("lblXPCalc") << "frmMain" << "lblXPCalc" << title << 3;
    QTest::newRow("lblCr") << "frmMain" << "lblCr" << black << 2;
    QTest::newRow("lblPl") << "frmMain" << "lblPl" << black << 2;
    QTest::newRow("lblPartysize") << "frmMain" << "lblPartysize" << black << 2;
    QTest::newRow("lblPartytotal") << "frmMain" << "lblPartytotal" << black << 2;
    QTest::newRow("lbl") << "frmMain" << "lbl" << black << 2;
    QTest::newRow("lblWhatis") << "frmAbout" << "lblWhatis" << title << 3;
    // The usual scheme's button-text colour.
    QTest::newRow("lblAbout1") << "frmAbout" << "lblAbout1" << black << 2;
    QTest::newRow("lblAbout2") << "frmAbout" << "lblAbout2" << black << 2;
    QTest::newRow("lblAbout3") << "frmAbout" << "lblAbout3" << black << 2;
}
// clang-format on

void WindowLooksTest::captionsAreDrawnInTheirColours() {
    QFETCH(QString, windowName);
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    QWidget* shown = open(windowName);
    QVERIFY(shown);
    auto* caption = shown->findChild<QLabel*>(label);
    QVERIFY(caption);
    QCOMPARE(caption->palette().color(QPalette::Active, QPalette::WindowText), colour);
    // The strokes' inner pixels are drawn in the colour itself.
    const QImage picture = shot(*shown);
    const QRect area(caption->mapTo(shown, QPoint(0, 0)), caption->size());
    const int inked = pixelsOf(picture, area, colour);
    QVERIFY2(inked >= 10, qPrintable(QString("%1 pixels").arg(inked)));

    // Drawn from the top of the box, as the layout places it: the ink starts two rows below
    // its top edge, three for the larger headings, less than a logical pixel off at any
    // scale for the rounding of a scaled font.
    QFETCH(int, inkTop);
    const QRect device = devicePixels(picture, area);
    int firstRow = -1;
    for (int y = device.top(); y <= device.bottom() && firstRow < 0; ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (picture.pixelColor(x, y) == colour) {
                firstRow = y - device.top();
                break;
            }
    const qreal logical = firstRow / picture.devicePixelRatio();
    QVERIFY2(std::abs(logical - inkTop) < 1,
             qPrintable(QString("ink from row %1 (logical %2)").arg(firstRow).arg(logical)));
}

// While the About window is open the calculator is switched off; its text boxes keep their
// colour and show their text in a grey that still reads well on it.
void WindowLooksTest::switchedOffTextBoxesStayReadable() {
    for (Field field : textBoxes)
        window->textBox(field).setText("1200");
    QVERIFY(clickAbout());
    QVERIFY(!window->isEnabled());
    const QImage picture = shot(*window);
    const QColor boxColour(242, 226, 193);
    const QColor grey(96, 96, 96);
    for (Field field : textBoxes) {
        QLineEdit& box = window->textBox(field);
        QVERIFY(!box.isEnabled());
        QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Base), boxColour);
        QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Text), grey);
        // 4.9:1, above the 4.5:1 that text needs to read well.
        const double ratio = contrast(box.palette().color(QPalette::Disabled, QPalette::Text),
                                      box.palette().color(QPalette::Disabled, QPalette::Base));
        QVERIFY2(ratio >= 4.5, qPrintable(QString("%1:1").arg(ratio)));
        const QRect area(box.mapTo(window.get(), QPoint(0, 0)), box.size());
        QVERIFY(pixelsOf(picture, area.adjusted(3, 3, -3, -3), boxColour) > 0);
        // The text's darkest pixels, inside the box's frame, are the grey.
        const QColor ink = darkestIn(picture, area.adjusted(2, 2, -2, -2));
        QVERIFY2(std::abs(ink.red() - grey.red()) <= 16 &&
                     std::abs(ink.green() - grey.green()) <= 16 &&
                     std::abs(ink.blue() - grey.blue()) <= 16,
                 qPrintable(ink.name()));
    }
}

// clang-format off
void WindowLooksTest::parchmentFillsEachWindow_data() {
    QTest::addColumn<QString>("windowName");
    QTest::newRow("frmMain") << "frmMain";
    QTest::newRow("frmAbout") << "frmAbout";
}
// clang-format on

// Each window's whole client area shows the parchment picture's top-left part, unscaled,
// behind its controls.
void WindowLooksTest::parchmentFillsEachWindow() {
    QFETCH(QString, windowName);
    QWidget* shown = open(windowName);
    QVERIFY(shown);
    for (auto* control : shown->findChildren<QWidget*>())
        if (!control->objectName().isEmpty())
            control->hide();
    const QImage picture = shot(*shown);
    QImageReader reader(":/assets/parchment.jpg");
    const QImage parchment = reader.read().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(parchment.size(), QSize(742, 560));
    // Where the window's edge cuts a device pixel, as the About window's 313 pixels do at
    // 1.5 times (469.5), Qt 6.8 and later stretch the picture a little to the whole device
    // pixels, and the last column may show the one before it.
    const qreal ratio = picture.devicePixelRatio();
    const auto cutByTheEdge = [&](int logical, int size) {
        return logical == size - 1 && std::floor(size * ratio) != size * ratio;
    };
    int wrong = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < shown->height(); ++y)
        for (int x = 0; x < shown->width(); ++x) {
            const QColor colour = shownAt(picture, x, y);
            if (colour == parchment.pixelColor(x, y))
                continue;
            if (cutByTheEdge(x, shown->width()) && colour == parchment.pixelColor(x - 1, y))
                continue;
            if (cutByTheEdge(y, shown->height()) && colour == parchment.pixelColor(x, y - 1))
                continue;
            if (wrong++ == 0)
                first = {x, y};
        }
    QVERIFY2(wrong == 0, qPrintable(QString("%1 pixels differ, the first at (%2, %3)")
                                        .arg(wrong)
                                        .arg(first.x())
                                        .arg(first.y())));
}

// What a screen reader speaks after Calculate is for it alone: with the boxes already
// holding what Calculate writes, the window looks the same before and after.
void WindowLooksTest::announcedOutcomeShowsNothing() {
    const std::array<std::pair<Field, const char*>, 5> texts{{{Field::challengeRating, "5"},
                                                              {Field::averageLevel, "4"},
                                                              {Field::partySize, "4"},
                                                              {Field::totalXp, "1800"},
                                                              {Field::eachXp, "450"}}};
    for (const auto& [field, text] : texts) {
        window->textBox(field).setText(text);
        window->textBox(field).setCursorPosition(0);
    }
    auto* calculate = window->findChild<QPushButton*>("cmdCalculate");
    calculate->setFocus();
    const QImage before = shot(*window);
    calculate->click();
    QWidget* announcement = nullptr;
    for (auto* widget : window->findChildren<QWidget*>())
        if (QAccessible::queryAccessibleInterface(widget)->role() == QAccessible::Notification)
            announcement = widget;
    QVERIFY(announcement && announcement->isVisible());
    QCOMPARE(shot(*window), before);
}

QTEST_MAIN(WindowLooksTest)
#include "tst_window_looks.moc"
