// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_opener.h"
#include "about_window.h"
#include "another_program.h"
#include "appearance.h"
#include "calculator_driver.h"
#include "contrast.h"
#include "input_error_report.h"
#include "main_window.h"
#include "program.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

#include <array>
#include <memory>
#include <stdexcept>

using award::Field;

// Drives a real calculator window through its widgets, by keys, clicks and texts set in its boxes,
// and then checks what the boxes hold, where the focus is and what was reported. A calculator is
// started before each test and each data row and stopped after it; a test that needs another
// locale, palette or reporter starts another one itself. Complaints are collected in reported
// instead of being shown, except in the test that asks for the program's own message box.
class MainWindowTest : public QObject, public CalculatorDriver {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmptyWithFocusInTheCr();
    void isAFixedWindowThatCannotBeMaximized();
    void tabVisitsTheControlsInOrder();
    void focusComesBackWhereTheUserLeftIt_data();
    void focusComesBackWhereTheUserLeftIt();
    void enterAndEscapeRunNothing_data();
    void enterAndEscapeRunNothing();
    void calculatesThroughTheWidgets_data();
    void calculatesThroughTheWidgets();
    void reportsBadInput_data();
    void reportsBadInput();
    void loneSurrogatesReadAsTheyAreDrawn_data();
    void loneSurrogatesReadAsTheyAreDrawn();
    void showsTheMessageInAMessageBox_data();
    void showsTheMessageInAMessageBox();
    void saysWhenTheShareWasNotChanged_data();
    void saysWhenTheShareWasNotChanged();
    void unexpectedFailuresAreCaught_data();
    void unexpectedFailuresAreCaught();
    void outputBoxesAreEditable();
    void captionsFitTheirBoxes();
    void labelsAreReadableOnTheParchment();
    void staysReadableUnderADarkScheme();
    void messagesAndTooltipsShowTheControlsFamily();
};

// Qt Test calls this before each data row too, not just once for a test function. The C locale
// fixes the full stop as the decimal separator for the tests that do not start again with a locale
// of their own.
void MainWindowTest::init() {
    start("C");
}

void MainWindowTest::cleanup() {
    stopCalculator();
}

void MainWindowTest::startsEmptyWithFocusInTheCr() {
    QCOMPARE(window->windowTitle(), QString("XP Calculator"));
    for (auto* edit : window->findChildren<QLineEdit*>())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    // Without the count, the loop above would also pass if it found no boxes at all.
    QCOMPARE(window->findChildren<QLineEdit*>().size(), 5);
    QCOMPARE(QApplication::focusWidget(), &box(Field::challengeRating));
    QCOMPARE(box(Field::challengeRating).objectName(), QString("txtPartycr"));
}

// Equal minimum and maximum sizes are what keep the window from being resized, and the missing
// maximize hint takes away the button. Minimizing must still work, and showMain has to bring the
// window back from it.
void MainWindowTest::isAFixedWindowThatCannotBeMaximized() {
    QCOMPARE(window->minimumSize(), QSize(184, 184));
    QCOMPARE(window->maximumSize(), QSize(184, 184));
    QCOMPARE(window->childrenRect(), QRect(0, 0, 184, 184)); // the parchment fills it
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    window->showMinimized();
    // The window system may carry out the change later, so the state is waited for, here and after
    // showMain.
    QTRY_VERIFY(window->isMinimized());
    window->showMain();
    QTRY_VERIFY(!window->isMinimized());
}

void MainWindowTest::tabVisitsTheControlsInOrder() {
    // The walk starts in the CR box, where the focus is at the start, so that box comes last: the
    // seventh Tab closes the circle.
    const QStringList expected{"txtPartylvl",  "txtPartysize", "cmdCalculate", "txtPartytotal",
                               "txtPartyeach", "cmdAbout",     "txtPartycr"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        // Each key goes to whichever widget holds the focus by then, as a real keyboard's would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void MainWindowTest::focusComesBackWhereTheUserLeftIt_data() {
    QTest::addColumn<Field>("field");
    // Disabling a window takes the focus from its box, so from the second call on there is none
    // left to note. Those calls must not overwrite the box remembered by the first.
    QTest::addColumn<int>("switchedOff"); // how many times in a row
    QTest::newRow("the level, switched off once") << Field::averageLevel << 1;
    QTest::newRow("the level, switched off twice") << Field::averageLevel << 2;
    QTest::newRow("the share, switched off three times") << Field::eachXp << 3;
}

// Off while the window takes no input, then on: the user goes on in the same box.
void MainWindowTest::focusComesBackWhereTheUserLeftIt() {
    QFETCH(Field, field);
    QFETCH(int, switchedOff);
    box(field).setFocus();
    QCOMPARE(QApplication::focusWidget(), &box(field));
    for (int i = 0; i < switchedOff; ++i)
        window->setMainEnabled(false);
    QVERIFY(!window->isEnabled());
    // One call is enough however often the window was switched off: the calls are not counted
    // against each other.
    window->setMainEnabled(true);
    QCOMPARE(QApplication::focusWidget(), &box(field));
}

// clang-format off
void MainWindowTest::enterAndEscapeRunNothing_data() {
    // Five controls by three keys give 15 rows. The buttons are among them because Enter on a
    // focused button must not press it either.
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<int>("key");
    for (const char* name : {"txtPartycr", "txtPartylvl", "txtPartysize", "cmdCalculate", "cmdAbout"}) {
        // Return on the main keyboard and Enter on the keypad are separate key codes in Qt, so
        // each needs a row.
        QTest::addRow("Enter in %s", name) << QString(name) << int(Qt::Key_Return);
        QTest::addRow("keypad Enter in %s", name) << QString(name) << int(Qt::Key_Enter);
        QTest::addRow("Escape in %s", name) << QString(name) << int(Qt::Key_Escape);
    }
}
// clang-format on

void MainWindowTest::enterAndEscapeRunNothing() {
    QFETCH(QString, focusOn);
    QFETCH(int, key);
    // With a CR and a level in place, a calculation set off by the key would show: it would fill
    // the blank party size with 1 and write both outputs.
    type(Field::challengeRating, "4");
    type(Field::averageLevel, "4");
    auto* target = window->findChild<QWidget*>(focusOn);
    target->setFocus();
    // The key travels through the table as an int and is turned back into the enumeration here.
    QTest::keyClick(target, Qt::Key(key));
    QVERIFY(window->isVisible());
    QVERIFY(window->isEnabled());                      // no About window opened
    QCOMPARE(box(Field::partySize).text(), QString()); // no default filled in
    QCOMPARE(box(Field::totalXp).text(), QString());
    QCOMPARE(box(Field::eachXp).text(), QString());
}

// clang-format off
void MainWindowTest::calculatesThroughTheWidgets_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("cr");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("each");
    QTest::newRow("from the road of one press") << "C" << "5" << "4" << "4" << "1800" << "450";
    // Blank inputs count as CR 0, level 0 and size 1, so the total of 300 is shared by one.
    QTest::newRow("all blank") << "C" << "" << "" << "" << "300" << "300";
    // 263 / 3 does not end; the share is written with 15 significant digits, the last one rounded
    // up.
    QTest::newRow("share with 15 digits") << "C" << "1" << "7" << "3" << "263" << "87.6666666666667";
    // 1350 / 4 is 337.5, written with the locale's comma.
    QTest::newRow("comma locale") << "de_DE" << "4" << "3" << "4" << "1350" << "337,5";
    QTest::newRow("Arabic-Indic digits under ar_EG") << "ar_EG" << "\u0665" << "\u0664" << "\u0664" << "1800" << "450";
    // The CR is -1, the level 3 and the size 2.5, so the share is 225 / 2.5 = 90. The results come
    // out in ASCII digits though the inputs are not.
    QTest::newRow("ar_EG separator and minus") << "ar_EG" << "\u061C-\u0661" << "\u0663" << "\u0662\u066B\u0665" << "225" << "90";
    QTest::newRow("ASCII digits under ar_EG") << "ar_EG" << "5" << "4" << "4" << "1800" << "450";
    QTest::newRow("Persian digits and minus under fa_IR") << "fa_IR" << "\u200E\u2212\u06F1" << "\u06F3" << "\u06F1" << "225" << "225";
    // A negative size is not refused: 225 / -2 gives -112.5. The result has an ASCII hyphen for
    // its minus, although the typed one was U+2212.
    QTest::newRow("minus sign under sv_SE") << "sv_SE" << "\u22121" << "3" << "\u22122" << "225" << "-112,5";
}
// clang-format on

void MainWindowTest::calculatesThroughTheWidgets() {
    QFETCH(QString, locale);
    QFETCH(QString, cr);
    QFETCH(QString, level);
    QFETCH(QString, size);
    // Replaces the calculator that init started under the C locale.
    start(locale);
    typeAndCalculate(cr, level, size);

    QTEST(box(Field::totalXp).text(), "total");
    QTEST(box(Field::eachXp).text(), "each");
    // Results show from their first digit, however long they are.
    QCOMPARE(box(Field::totalXp).cursorPosition(), 0);
    // A text set into a line edit leaves the cursor at its end, which would scroll a long share
    // such as 87.6666666666667 past its first digits.
    QCOMPARE(box(Field::eachXp).cursorPosition(), 0);
    // The inputs keep the user's own digits.
    QCOMPARE(box(Field::challengeRating).text(), cr.isEmpty() ? "0" : cr);
    // A box left blank shows afterwards the value that was used for it: 0 for the CR and the
    // level, 1 for the size.
    QCOMPARE(box(Field::averageLevel).text(), level.isEmpty() ? "0" : level);
    QCOMPARE(box(Field::partySize).text(), size.isEmpty() ? "1" : size);
    QVERIFY(reported.isEmpty());
}

// clang-format off
void MainWindowTest::reportsBadInput_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("cr");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("typed"); // else put in whole, as a paste brings it
    QTest::addColumn<QString>("badField");
    // A part of the message that is enough to tell which field and which complaint it is about;
    // the whole wording is tested with the report itself.
    QTest::addColumn<QString>("messageNames");
    QTest::addColumn<QString>("total"); // what the total box holds afterwards

    QTest::newRow("CR not a number") << "C" << "four" << "4" << "4" << true << "txtPartycr" << "\"CR\"" << "";
    QTest::newRow("CR of blanks") << "C" << "  " << "4" << "4" << true << "txtPartycr" << "\"CR\"" << "";
    QTest::newRow("level not a number") << "C" << "4" << "x" << "4" << true << "txtPartylvl" << "\"Avg. Party Level\"" << "";
    // The message has to offer the example with the locale's comma, since the full stop is just
    // what went wrong.
    QTest::newRow("full stop under a comma locale") << "de_DE" << "4" << "2.5" << "4" << true << "txtPartylvl" << "2,5" << "";
    // The size is needed only for the share, so a bad one is reported after the total of 1200 has
    // been written. A bad CR or level leaves the total box empty.
    QTest::newRow("size zero, total shown") << "C" << "4" << "4" << "0" << true << "txtPartysize" << "\"Party Size\" can't be 0" << "1200";
    QTest::newRow("size not a number, total shown") << "C" << "4" << "4" << "many" << true << "txtPartysize" << "\"Party Size\"" << "1200";
    // 1e400 is beyond the range of a double, which ends near 1.8e308: a well-formed number, but
    // too large.
    QTest::newRow("level too large") << "C" << "4" << "1e400" << "4" << true << "txtPartylvl" << "\"Avg. Party Level\" is too large" << "";
    // Each value fits a double by itself and only the award does not, so the complaint is about
    // both and the focus goes to the level.
    QTest::newRow("award too large") << "C" << "1e308" << "1e308" << "4" << true << "txtPartylvl" << "too large" << "";

    // Texts no one should type, in each input: each gets a clear message about its own
    // field, nothing crashes, and every text stays as the user left it. What the number
    // grammar's table holds needs one field only; the fields take turns at it.
    struct Hostile {
        // The row's name, the locale it runs under, the text for the bad box and the complaint
        // expected. With everyField set the text is tried in all three inputs, otherwise in one of
        // them.
        const char* name;
        const char* locale;
        QString text;
        const char* complaint;
        bool everyField;
    };
    const char* notANumber = "must be a number";
    const char* tooLarge = "is too large";
    const QList<Hostile> hostile{
        {"1 MB of digits", "C", QString(1 << 20, '9'), tooLarge, true},
        {"1 MB of letters", "C", QString(1 << 20, 'x'), notANumber, true},
        {"control characters", "C", "4\x01\x1b[2J", notANumber, true},
        {"emoji", "C", "\U0001F409", notANumber, true},
        {"right-to-left mark", "C", "\u200F4", notANumber, true},
        {"lone surrogate", "C", QString(QChar(0xD800)), notANumber, true},
        {"Arabic-Indic digits", "C", "\u0664", notANumber, true},
        {"Devanagari digits", "C", "\u096A", notANumber, true},
        {"comma under a full-stop locale", "C", "1,5", notANumber, true},
        {"full stop under a comma locale", "de_DE", "1.5", notANumber, true},
        {"Devanagari digits under ar_EG", "ar_EG", "\u096A", notANumber, true},
        {"NaN", "C", "NaN", notANumber, false},
        {"Infinity", "C", "Infinity", notANumber, false},
        {"too large", "C", "1e400", tooLarge, false},
        {"hex", "C", "0x10", notANumber, false},
        {"only blanks", "C", "   ", notANumber, false},
        {"lone sign", "C", "-", notANumber, false},
    };
    struct Input {
        const char* name;
        const char* box;
        const char* caption;
    };
    // The order matters: the position here is also the place in texts, which is filled into the
    // columns as CR, level and size, and position 2 is taken to be the size.
    const std::array<Input, 3> inputs{{{"CR", "txtPartycr", "\"CR\""},
                                       {"level", "txtPartylvl", "\"Avg. Party Level\""},
                                       {"size", "txtPartysize", "\"Party Size\""}}};
    // Counts the texts tried in one field only. NaN is the first of them and goes to the CR,
    // Infinity to the level, the too large number to the size, hex to the CR again, and so on.
    std::size_t turn = 0;
    for (const Hostile& text : hostile) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (!text.everyField && i != turn % inputs.size())
                continue;
            // The other two boxes hold a good 4, so the one bad text is the only possible cause of
            // the report.
            std::array<QString, 3> texts{"4", "4", "4"};
            texts[i] = text.text;
            QTest::addRow("%s: %s", inputs[i].name, text.name)
                << text.locale << texts[0] << texts[1] << texts[2] << false << inputs[i].box
                << QString("%1 %2").arg(inputs[i].caption, text.complaint)
                << (i == 2 ? "1200" : ""); // a bad size still shows the total
        }
        // Moves on only after a one-field text; counting the others too would make the choice of
        // field depend on how many of them stand before it.
        turn += text.everyField ? 0 : 1;
    }
}
// clang-format on

void MainWindowTest::reportsBadInput() {
    QFETCH(QString, locale);
    QFETCH(QString, cr);
    QFETCH(QString, level);
    QFETCH(QString, size);
    QFETCH(bool, typed);
    QFETCH(QString, badField);
    QFETCH(QString, messageNames);
    start(locale);
    // Any text will do: it is there to show below that a failed calculation does not touch the
    // share box.
    box(Field::eachXp).setText("earlier");
    if (typed) {
        typeAndCalculate(cr, level, size);
    } else {
        // setText puts a text in at one go. Sending a megabyte as single key presses would take
        // far longer, and control characters sent as keys could act as commands instead of text.
        box(Field::challengeRating).setText(cr);
        box(Field::averageLevel).setText(level);
        box(Field::partySize).setText(size);
        QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);
    }

    // Exactly one report: a second complaint about the same press would fail here too.
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains(messageNames), qPrintable(reported.first()));
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), badField);
    // The whole text is selected, so the user's next key replaces it.
    QCOMPARE(focused->selectedText(), focused->text());
    // Nothing the user typed is lost, and the share keeps what it held.
    QCOMPARE(box(Field::challengeRating).text(), cr);
    QCOMPARE(box(Field::averageLevel).text(), level);
    QCOMPARE(box(Field::partySize).text(), size);
    QTEST(box(Field::totalXp).text(), "total");
    QCOMPARE(box(Field::eachXp).text(), QString("earlier"));
}

// clang-format off
void MainWindowTest::loneSurrogatesReadAsTheyAreDrawn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnAs");
    QTest::newRow("high surrogate") << QString(QChar(0xD800)) << "\uFFFD";
    QTest::newRow("low surrogate") << QString(QChar(0xDC00)) << "\uFFFD";
    // The case that tells most: if the surrogate were dropped, the rest would read as a valid 4
    // and a total would appear.
    QTest::newRow("after a digit") << QString("4") + QChar(0xDBFF) << "4\uFFFD";
    // A low surrogate before a high one does not make a pair, so each is replaced by itself.
    QTest::newRow("a pair the wrong way round") << QString(QChar(0xDC00)) + QChar(0xD800) << "\uFFFD\uFFFD";
}
// clang-format on

// Qt draws a surrogate without its other half as the replacement character, and writes
// none at all in UTF-8 from Qt 6.11 (Qt 6.4 wrote '?'): what Calculate reads is what the box
// shows, on every Qt, so the user is told of the character instead of getting a total
// for a box read as empty.
void MainWindowTest::loneSurrogatesReadAsTheyAreDrawn() {
    QFETCH(QString, text);
    QFETCH(QString, drawnAs);
    // Not the CR box, which holds the focus and its blinking cursor.
    QLineEdit& level = box(Field::averageLevel);
    // The picture of the replacement character is taken first, in the same box and font, and the
    // surrogate must then give the same picture pixel for pixel.
    level.setText(drawnAs);
    const QImage drawn = level.grab().toImage();
    level.setText(text);
    QCOMPARE(level.grab().toImage(), drawn);

    // The other inputs are good, so the report can come only from the level.
    box(Field::challengeRating).setText("4");
    box(Field::partySize).setText("4");
    QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains("\"Avg. Party Level\" must be a number"),
             qPrintable(reported.first()));
    QCOMPARE(box(Field::totalXp).text(), QString());
    // The replacement is made in what is read and drawn; the box keeps the character it was given.
    QCOMPARE(level.text(), text);
}

// clang-format off
void MainWindowTest::showsTheMessageInAMessageBox_data() {
    QTest::addColumn<QString>("cr");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("badField");
    QTest::addColumn<QString>("message");
    QTest::newRow("CR not a number") << "four" << "4" << "txtPartycr" << "\"CR\" must be a number, such as 4 or 0.5.";
    QTest::newRow("size zero, total shown") << "4" << "0" << "txtPartysize" << "\"Party Size\" can't be 0. The total XP is shown; enter the number of party members to share it.";
}
// clang-format on

// The program's own reporter: a modal warning over the calculator, and once the user has
// dismissed it, the focus in the field to mend with its text selected.
void MainWindowTest::showsTheMessageInAMessageBox() {
    QFETCH(QString, cr);
    QFETCH(QString, size);
    QFETCH(QString, badField);
    // Starts again with the reporter that opens a real message box, in place of the one that
    // collects the messages.
    start("C", Reporter::messageBox);
    type(Field::challengeRating, cr);
    type(Field::averageLevel, "4");
    type(Field::partySize, size);

    // What the box showed, copied while it is open. The comparisons come after it has closed, when
    // the message box can no longer be asked.
    struct Shown {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool modal = false, overTheCalculator = false;
        int buttons = 0;
    } shown;
    bool looked = false;
    // The click runs the message box, and its event loop runs what is queued after the click.
    QMetaObject::invokeMethod(&button("cmdCalculate"), &QPushButton::click, Qt::QueuedConnection);
    // Queued after the click, so it runs inside the message box's own event loop, while the click
    // is still waiting for the box to be dismissed. Called directly after a plain click, it would
    // never get its turn with the box open.
    QMetaObject::invokeMethod(
        this,
        [&] {
            // Dismissed in any case, so that the click returns.
            const auto dismiss = qScopeGuard([&] {
                // Set on every way out of the lambda. A failed check returns from the lambda only,
                // and without this the wait below would run to its time limit.
                looked = true;
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            });
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A modal window of another kind ends the check here, and the guard then closes it.
            QVERIFY(message);
            // Keys go to it, not to the calculator.
            QTRY_COMPARE(QApplication::activeWindow(), message);
            // Being over the calculator means two things here: the box is a child of the
            // calculator window, and its frame covers the window's centre.
            shown = {message->windowTitle(),
                     message->text(),
                     message->icon(),
                     message->isModal(),
                     message->parentWidget() == window.get() &&
                         message->frameGeometry().contains(window->geometry().center()),
                     int(message->buttons().size())};
            // As the user dismisses it.
            QTest::mouseClick(message->buttons().constFirst(), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    // Runs the event loop until the queued click and the look at the box have both had their turn.
    QTRY_VERIFY(looked);

    QCOMPARE(shown.title, QString("XP Calculator"));
    QTEST(shown.text, "message");
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QVERIFY(shown.modal);
    QVERIFY(shown.overTheCalculator);
    QCOMPARE(shown.buttons, 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The calculator's focus, which a window manager activates it with again.
    auto* focused = qobject_cast<QLineEdit*>(window->focusWidget());
    QVERIFY(focused);
    // On the offscreen platform the application's focus is not checked; there the focus the window
    // remembers has to do.
    if (QGuiApplication::platformName() != "offscreen")
        QTRY_COMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(focused->objectName(), badField);
    QVERIFY(focused->hasSelectedText());
    QCOMPARE(focused->selectedText(), focused->text());
}

// clang-format off
void MainWindowTest::saysWhenTheShareWasNotChanged_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("each"); // in the share box before Calculate
    QTest::addColumn<bool>("saysSo");
    // The first two sizes fail by themselves. 1e-307 is a valid size, but 1200 / 1e-307 is
    // 1.2e310, more than a double holds.
    const QList<std::pair<const char*, const char*>> causes{
        {"size not a number", "many"}, {"size zero", "0"}, {"share too large", "1e-307"}};
    for (const auto& [cause, size] : causes) {
        QTest::addRow("%s, share box empty", cause) << QString(size) << "" << false;
        QTest::addRow("%s, share box holding an earlier share", cause) << QString(size) << "450" << true;
        // Blanks count as a text: the box is not empty, so the message must say that they were not
        // changed.
        QTest::addRow("%s, share box holding blanks", cause) << QString(size) << " " << true;
    }
}
// clang-format on

// The total is new and the share box keeps its text: the message says that this text is not
// the new share.
void MainWindowTest::saysWhenTheShareWasNotChanged() {
    QFETCH(QString, size);
    QFETCH(QString, each);
    QFETCH(bool, saysSo);
    box(Field::eachXp).setText(each);
    typeAndCalculate("4", "4", size);

    QCOMPARE(box(Field::totalXp).text(), QString("1200"));
    QCOMPARE(box(Field::eachXp).text(), each);
    QCOMPARE(reported.size(), 1);
    const QString sentence = " XP Earned (Each) was not changed.";
    QVERIFY2(reported.first().endsWith(sentence) == saysSo, qPrintable(reported.first()));
    // The count guards against the sentence coming twice, which the check of the ending alone
    // would let through.
    QVERIFY2(reported.first().count(sentence) == int(saysSo), qPrintable(reported.first()));
}

// `text` brought into the focused box at its cursor, as the user brings it in that way. The
// clipboard that way does not read holds other text, which must not arrive.
void MainWindowTest::unexpectedFailuresAreCaught_data() {
    // One row throws a type derived from std::exception, the other an int, which only a handler
    // for everything can catch. Both must end in the same message.
    QTest::addColumn<bool>("standardException");
    QTest::newRow("a standard exception") << true;
    QTest::newRow("anything else thrown") << false;
}
// clang-format on

void MainWindowTest::unexpectedFailuresAreCaught() {
    QFETCH(bool, standardException);
    // Takes the place of the real calculation. It writes a total before it throws, so the test can
    // see what becomes of a result that was half written.
    window->setCalculateCommand([&](award::CalculatorFields& fields, std::string_view) {
        fields.setText(Field::totalXp, "written first");
        if (standardException)
            throw std::bad_alloc();
        throw 42;
    });
    type(Field::challengeRating, "4");
    QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);

    // The list is compared whole, so the message must come once and carry no detail of the
    // exception.
    QCOMPARE(reported, QStringList{"The XP could not be calculated. The fields keep what they "
                                   "hold; please try again."});
    QCOMPARE(box(Field::challengeRating).text(), QString("4"));
    QCOMPARE(box(Field::totalXp).text(), QString("written first")); // not rolled back
    // An exception that got past the window's handler would have ended the test program, not just
    // failed this check.
    QVERIFY(window->isVisible());
}

// How the focus leaves the share box, once the user has moved to its end and selected
// its last digits.
void MainWindowTest::outputBoxesAreEditable() {
    // The outputs take typing like any other box, but what the user wrote there does not last: the
    // next calculation replaces it.
    type(Field::totalXp, "notes");
    type(Field::eachXp, "more");
    QCOMPARE(box(Field::totalXp).text(), QString("notes"));
    QCOMPARE(box(Field::eachXp).text(), QString("more"));
    // All three inputs are blank, so the defaults give 300 for both outputs.
    QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(box(Field::totalXp).text(), QString("300"));
    QCOMPARE(box(Field::eachXp).text(), QString("300"));
    // QLineEdit stops at 32767 characters unless told otherwise and cuts longer texts, so the
    // limit has to have been raised.
    QVERIFY(box(Field::totalXp).maxLength() > 1'000'000);
}

void MainWindowTest::captionsFitTheirBoxes() {
    for (auto* label : window->findChildren<QLabel*>()) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->width(), qPrintable(QStringLiteral("%1 needs %2 px of %3")
                                                          .arg(label->objectName())
                                                          .arg(needed)
                                                          .arg(label->width())));
        QVERIFY(label->fontMetrics().height() <= label->height());
    }
    for (auto* button : window->findChildren<QPushButton*>())
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
}

void MainWindowTest::labelsAreReadableOnTheParchment() {
    const QImage parchment = appearance::parchment(window->size()).toImage();
    for (auto* label : window->findChildren<QLabel*>()) {
        // Cut to the picture, so that a label reaching over its edge does not lead to reading
        // pixels outside it.
        const QRect area = label->geometry().intersected(parchment.rect());
        // Starts at the luminance of white, the highest there is. The inks are dark, so the
        // darkest pixel behind a label gives the lowest contrast, and if that one is enough the
        // rest of the area is too.
        double darkest = 1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                darkest = std::min(darkest, relativeLuminance(parchment.pixelColor(x, y)));
        const QColor ink = label->palette().color(QPalette::Active, QPalette::WindowText);
        const double ratio = contrast(darkest, relativeLuminance(ink));
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: %2:1").arg(label->objectName()).arg(ratio)));
    }
}

void MainWindowTest::staysReadableUnderADarkScheme() {
    // Given back to the later tests even when a check below fails.
    const auto restorePalette =
        qScopeGuard([original = QApplication::palette()] { QApplication::setPalette(original); });
    // Dark backgrounds with light text, as a dark desktop has them. A window that took some of its
    // colours from here and set the others itself could end up with dark on dark or light on
    // light.
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(35, 38, 41));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(239, 240, 241));
    // Set before the start, so that the new window is built under the dark palette and not merely
    // switched to it.
    QApplication::setPalette(dark);
    start("C");
    type(Field::challengeRating, "4");

    // The rule is drawn dark: look at the device pixels under its middle.
    const QImage shot = window->grab().toImage();
    const auto* line = window->findChild<QFrame*>("Line1");
    // One logical pixel at the middle of the rule's upper edge, in the window's coordinates, since
    // the picture is of the whole window.
    const QRectF onLine(line->mapTo(window.get(), QPoint(line->width() / 2, 0)), QSizeF(1, 1));
    // The picture holds device pixels, which differ from logical ones on a scaled screen. At a
    // ratio of 1.5 a logical pixel at 10 covers 15 to 16.5, and the aligned rectangle widens that
    // to 15 to 17, so no touched pixel is missed.
    const QRect device =
        QRectF(onLine.topLeft() * shot.devicePixelRatio(), onLine.size() * shot.devicePixelRatio())
            .toAlignedRect();
    double darkest = 1;
    // One column is enough, as the rule runs across it. The darkest pixel is kept because the rule
    // may fill only part of the rectangle's height.
    for (int y = device.top(); y <= device.bottom(); ++y)
        darkest = std::min(darkest, relativeLuminance(shot.pixelColor(device.left(), y)));
    QVERIFY(darkest < 0.05);
    // Both groups are checked because the palette keeps separate colours for them, and a box must
    // not change when the window loses activation.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(box(Field::challengeRating).palette().color(group, QPalette::Base),
                 QColor(242, 226, 193));
        QCOMPARE(box(Field::challengeRating).palette().color(group, QPalette::Text),
                 QColor(0, 0, 0));
    }
    for (auto* label : window->findChildren<QLabel*>())
        QVERIFY(relativeLuminance(label->palette().color(QPalette::WindowText)) < 0.1);
    // The buttons follow the desktop.
    QCOMPARE(button("cmdCalculate").palette().color(QPalette::Button), QColor(35, 38, 41));
}

void MainWindowTest::messagesAndTooltipsShowTheControlsFamily() {
    // They have no font of the windows' own: they take the application's.
    const QString family = box(Field::challengeRating).font().family();
    // Asks for the font the application gives to widgets of this class by name, so no message box
    // has to be opened.
    QCOMPARE(QApplication::font("QMessageBox").family(), family);
    QCOMPARE(QToolTip::font().family(), family);
}

// Makes a full QApplication, which widgets, focus and the clipboard need.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
