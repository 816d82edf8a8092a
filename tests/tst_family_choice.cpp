// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appearance/family_choice.h"

#include <QTest>

// Which family stands in for the one a window asks for, on machines with other fonts than
// this one: Windows with Arial and Microsoft Sans Serif, Wine with a bitmap MS Sans Serif, a
// desktop with none of the stand-ins.
class FamilyChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheFirstUsableStandIn_data();
    void choosesTheFirstUsableStandIn();
};

// clang-format off
void FamilyChoiceTest::choosesTheFirstUsableStandIn_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("substitutes"); // what the platform names for it
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("drawnRegular"); // installed, but drawing bold as regular
    QTest::addColumn<QString>("chosen");

    const QString ms = "MS Sans Serif";
    const QStringList none;
    const QString dejaVu = "DejaVu Sans"; // installed everywhere, never a stand-in

    QTest::newRow("Microsoft Sans Serif alone") << ms << none << QStringList{dejaVu, "Microsoft Sans Serif"} << none << "Microsoft Sans Serif";
    QTest::newRow("Liberation Sans alone") << ms << none << QStringList{dejaVu, "Liberation Sans"} << none << "Liberation Sans";
    QTest::newRow("Arimo alone") << ms << none << QStringList{dejaVu, "Arimo"} << none << "Arimo";
    QTest::newRow("Arial alone") << ms << none << QStringList{dejaVu, "Arial"} << none << "Arial";
    QTest::newRow("Helvetica alone") << ms << none << QStringList{dejaVu, "Helvetica"} << none << "Helvetica";

    // The installed families are listed alphabetically, not by preference, so taking the first one
    // installed would give Arial here. Each following row leaves out the last winner to show the
    // next in line.
    QTest::newRow("all five: Microsoft Sans Serif") << ms << none << QStringList{"Arial", "Arimo", "Helvetica", "Liberation Sans", "Microsoft Sans Serif"} << none << "Microsoft Sans Serif";
    QTest::newRow("Liberation Sans before Arimo, Arial, Helvetica") << ms << none << QStringList{"Arial", "Arimo", "Helvetica", "Liberation Sans"} << none << "Liberation Sans";
    QTest::newRow("Arimo before Arial and Helvetica") << ms << none << QStringList{"Arial", "Arimo", "Helvetica"} << none << "Arimo";
    QTest::newRow("Arial before Helvetica") << ms << none << QStringList{"Arial", "Helvetica"} << none << "Arial";

    // The asked name is returned though it is not installed, so a caller gets a family name in
    // this case too.
    QTest::newRow("none installed: the family asked") << ms << none << QStringList{dejaVu} << none << ms;
    QTest::newRow("no family at all: the family asked") << ms << none << none << none << ms;
    QTest::newRow("substitutes, none installed: the family asked") << ms << QStringList{"Tahoma"} << QStringList{dejaVu} << none << ms;

    QTest::newRow("Arial installed, asked for: itself") << "Arial" << none << QStringList{"Arial", "Liberation Sans", "Microsoft Sans Serif"} << none << "Arial";
    QTest::newRow("MS Sans Serif installed, asked for: itself") << ms << none << QStringList{ms, "Liberation Sans"} << none << ms;
    QTest::newRow("installed, with a substitute: the substitute") << ms << QStringList{"Microsoft Sans Serif"} << QStringList{ms, "Microsoft Sans Serif"} << none << "Microsoft Sans Serif";
    QTest::newRow("a substitute before the stand-ins") << ms << QStringList{"Tahoma"} << QStringList{"Liberation Sans", "Tahoma"} << none << "Tahoma";
    // Verdana stands first among the installed but Tahoma first among the substitutes: the order
    // of the substitutes decides.
    QTest::newRow("substitutes in their order") << ms << QStringList{"Tahoma", "Verdana"} << QStringList{"Verdana", "Tahoma"} << none << "Tahoma";
    // The asked family is installed and draws bold, but having a substitute rules it out even when
    // that substitute is missing.
    QTest::newRow("installed, its substitute missing: a stand-in") << ms << QStringList{"Microsoft Sans Serif"} << QStringList{ms, "Liberation Sans"} << none << "Liberation Sans";

    QTest::newRow("bitmap MS Sans Serif skipped, as Wine has it") << ms << none << QStringList{ms, "Liberation Sans"} << QStringList{ms} << "Liberation Sans";
    QTest::newRow("a stand-in drawing regular skipped") << ms << none << QStringList{"Microsoft Sans Serif", "Arimo"} << QStringList{"Microsoft Sans Serif"} << "Arimo";
    QTest::newRow("a substitute drawing regular skipped") << ms << QStringList{"Tahoma"} << QStringList{"Tahoma", "Arial"} << QStringList{"Tahoma"} << "Arial";
    QTest::newRow("none drawing bold: the family asked") << ms << none << QStringList{ms, "Liberation Sans"} << QStringList{ms, "Liberation Sans"} << ms;

    // Names match whatever their case, and the result keeps the candidate's spelling, not that of
    // the installed list: "LIBERATION SANS" is found but "Liberation Sans" returned.
    QTest::newRow("installed in another case") << ms << none << QStringList{"LIBERATION SANS"} << none << "Liberation Sans";
    QTest::newRow("asked for in another case") << "arial" << none << QStringList{"Arial", "Liberation Sans"} << none << "arial";
    QTest::newRow("a substitute in another case") << ms << QStringList{"tahoma"} << QStringList{"Tahoma", "Arial"} << none << "tahoma";
}
// clang-format on

void FamilyChoiceTest::choosesTheFirstUsableStandIn() {
    QFETCH(QString, asked);
    QFETCH(QStringList, substitutes);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, drawnRegular);
    // Says yes to every family not listed as drawn regular, even to one that is not installed, so
    // the choice has to check the installed list as well. It ignores case as the choice does;
    // otherwise a row with another spelling could get the wrong answer.
    const auto drawsBold = [&](const QString& family) {
        return !drawnRegular.contains(family, Qt::CaseInsensitive);
    };
    QTEST(appearance::chooseFamily(asked, substitutes, {installed, drawsBold}), "chosen");
}

// No application object is made: the installed families and the bold test are passed in, so the
// rows need neither a font database nor a display.
QTEST_APPLESS_MAIN(FamilyChoiceTest)
#include "tst_family_choice.moc"
