// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_opener.h"
#include "about_window.h"
#include "another_program.h"
#include "appearance.h"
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

namespace {

// A text box's menu entry by Qt's words for it, such as "&Copy"; null if there is none.
QAction* menuAction(const QMenu& menu, QLatin1String words) {
    for (QAction* action : menu.actions())
        if (action->text().startsWith(words))
            return action;
    return nullptr;
}

} // namespace

// How text from outside reaches a box.
enum class Arrival { ctrlV, shiftInsert, ctrlShiftInsert, menuPaste, middleClick, drop };
Q_DECLARE_METATYPE(Arrival)
Q_DECLARE_METATYPE(award::Field)

namespace {

const QList<std::pair<const char*, Arrival>> arrivals{
    {"Ctrl+V", Arrival::ctrlV},
    {"Shift+Insert", Arrival::shiftInsert},
    {"Ctrl+Shift+Insert", Arrival::ctrlShiftInsert},
    {"context menu Paste", Arrival::menuPaste},
    {"middle click", Arrival::middleClick},
    {"drop", Arrival::drop}};

// Whether this platform has that way in at all.
QString missingWayIn(Arrival arrival) {
    if (arrival == Arrival::middleClick && !QApplication::clipboard()->supportsSelection())
        return "This platform has no selection to paste with the middle button.";
    const QKeySequence ctrlShiftInsert(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert);
    if (arrival == Arrival::ctrlShiftInsert &&
        !QKeySequence::keyBindings(QKeySequence::Paste).contains(ctrlShiftInsert))
        return "Ctrl+Shift+Insert pastes only under the X11 key scheme.";
    return {};
}

} // namespace

class MainWindowTest : public QObject, public WindowFixture {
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
    void pastedTextEndsAtALineBreakOrTab_data();
    void pastedTextEndsAtALineBreakOrTab();
    void undoTakesBackThePasteAlone_data();
    void undoTakesBackThePasteAlone();
    void undoGivesBackTheSelectionAsItWasMade_data();
    void undoGivesBackTheSelectionAsItWasMade();
    void clickOnTheSelectionPastesOrMovesTheCursor_data();
    void clickOnTheSelectionPastesOrMovesTheCursor();
    void middleClickPastesAnotherProgramsTextOverABadInput();
    void pastedSpreadsheetCellsAreCalculated();
    void unexpectedFailuresAreCaught_data();
    void unexpectedFailuresAreCaught();
    void leavingABoxShowsItsFirstDigit_data();
    void leavingABoxShowsItsFirstDigit();
    void outputBoxesAreEditable();
    void captionsFitTheirBoxes();
    void labelsAreReadableOnTheParchment();
    void staysReadableUnderADarkScheme();
    void messagesAndTooltipsShowTheControlsFamily();

private:
    // The messages about bad input are listed in `reported`, or shown as the user sees them.
    enum class Reporter { list, messageBox };
    void start(const QString& localeName, Reporter reporter = Reporter::list);
    void bringIn(Arrival arrival, QLineEdit& target, const QString& text);
    QLineEdit& box(Field field) { return window->textBox(field); }
    QPushButton& button(const char* name) { return *window->findChild<QPushButton*>(name); }
    // Typed key by key, each key bringing its own text as a keyboard layout does, so
    // digits of any script arrive as they would from the user's keyboard.
    void type(Field field, const QString& text) {
        box(field).setFocus();
        for (const char32_t c : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, &box(field), Qt::Key_unknown,
                                QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
    void typeAndCalculate(const QString& cr, const QString& level, const QString& size) {
        type(Field::challengeRating, cr);
        type(Field::averageLevel, level);
        type(Field::partySize, size);
        QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);
    }

    QStringList reported;
};

void MainWindowTest::init() {
    start("C");
}

void MainWindowTest::start(const QString& localeName, Reporter reporter) {
    QVERIFY(startCalculator(localeName));
    reported.clear();
    if (reporter == Reporter::list)
        window->setErrorReporter([this](QWidget&, const QString& message) { reported << message; });
}

void MainWindowTest::cleanup() {
    stopCalculator();
}

void MainWindowTest::startsEmptyWithFocusInTheCr() {
    QCOMPARE(window->windowTitle(), QString("XP Calculator"));
    for (auto* edit : window->findChildren<QLineEdit*>())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    QCOMPARE(window->findChildren<QLineEdit*>().size(), 5);
    QCOMPARE(QApplication::focusWidget(), &box(Field::challengeRating));
    QCOMPARE(box(Field::challengeRating).objectName(), QString("txtPartycr"));
}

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
    QTRY_VERIFY(window->isMinimized());
    window->showMain();
    QTRY_VERIFY(!window->isMinimized());
}

void MainWindowTest::tabVisitsTheControlsInOrder() {
    const QStringList expected{"txtPartylvl",  "txtPartysize", "cmdCalculate", "txtPartytotal",
                               "txtPartyeach", "cmdAbout",     "txtPartycr"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void MainWindowTest::focusComesBackWhereTheUserLeftIt_data() {
    QTest::addColumn<Field>("field");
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
    window->setMainEnabled(true);
    QCOMPARE(QApplication::focusWidget(), &box(field));
}

// clang-format off
void MainWindowTest::enterAndEscapeRunNothing_data() {
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<int>("key");
    for (const char* name : {"txtPartycr", "txtPartylvl", "txtPartysize", "cmdCalculate", "cmdAbout"}) {
        QTest::addRow("Enter in %s", name) << QString(name) << int(Qt::Key_Return);
        QTest::addRow("keypad Enter in %s", name) << QString(name) << int(Qt::Key_Enter);
        QTest::addRow("Escape in %s", name) << QString(name) << int(Qt::Key_Escape);
    }
}
// clang-format on

void MainWindowTest::enterAndEscapeRunNothing() {
    QFETCH(QString, focusOn);
    QFETCH(int, key);
    type(Field::challengeRating, "4");
    type(Field::averageLevel, "4");
    auto* target = window->findChild<QWidget*>(focusOn);
    target->setFocus();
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
    QTest::newRow("all blank") << "C" << "" << "" << "" << "300" << "300";
    QTest::newRow("share with 15 digits") << "C" << "1" << "7" << "3" << "263" << "87.6666666666667";
    QTest::newRow("comma locale") << "de_DE" << "4" << "3" << "4" << "1350" << "337,5";
    QTest::newRow("Arabic-Indic digits under ar_EG") << "ar_EG" << "\u0665" << "\u0664" << "\u0664" << "1800" << "450";
    QTest::newRow("ar_EG separator and minus") << "ar_EG" << "\u061C-\u0661" << "\u0663" << "\u0662\u066B\u0665" << "225" << "90";
    QTest::newRow("ASCII digits under ar_EG") << "ar_EG" << "5" << "4" << "4" << "1800" << "450";
    QTest::newRow("Persian digits and minus under fa_IR") << "fa_IR" << "\u200E\u2212\u06F1" << "\u06F3" << "\u06F1" << "225" << "225";
    QTest::newRow("minus sign under sv_SE") << "sv_SE" << "\u22121" << "3" << "\u22122" << "225" << "-112,5";
}
// clang-format on

void MainWindowTest::calculatesThroughTheWidgets() {
    QFETCH(QString, locale);
    QFETCH(QString, cr);
    QFETCH(QString, level);
    QFETCH(QString, size);
    start(locale);
    typeAndCalculate(cr, level, size);

    QTEST(box(Field::totalXp).text(), "total");
    QTEST(box(Field::eachXp).text(), "each");
    // Results show from their first digit, however long they are.
    QCOMPARE(box(Field::totalXp).cursorPosition(), 0);
    QCOMPARE(box(Field::eachXp).cursorPosition(), 0);
    // The inputs keep the user's own digits.
    QCOMPARE(box(Field::challengeRating).text(), cr.isEmpty() ? "0" : cr);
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
    QTest::addColumn<QString>("messageNames");
    QTest::addColumn<QString>("total"); // what the total box holds afterwards

    QTest::newRow("CR not a number") << "C" << "four" << "4" << "4" << true << "txtPartycr" << "\"CR\"" << "";
    QTest::newRow("CR of blanks") << "C" << "  " << "4" << "4" << true << "txtPartycr" << "\"CR\"" << "";
    QTest::newRow("level not a number") << "C" << "4" << "x" << "4" << true << "txtPartylvl" << "\"Avg. Party Level\"" << "";
    QTest::newRow("full stop under a comma locale") << "de_DE" << "4" << "2.5" << "4" << true << "txtPartylvl" << "2,5" << "";
    QTest::newRow("size zero, total shown") << "C" << "4" << "4" << "0" << true << "txtPartysize" << "\"Party Size\" can't be 0" << "1200";
    QTest::newRow("size not a number, total shown") << "C" << "4" << "4" << "many" << true << "txtPartysize" << "\"Party Size\"" << "1200";
    QTest::newRow("level too large") << "C" << "4" << "1e400" << "4" << true << "txtPartylvl" << "\"Avg. Party Level\" is too large" << "";
    QTest::newRow("award too large") << "C" << "1e308" << "1e308" << "4" << true << "txtPartylvl" << "too large" << "";

    // Texts no one should type, in each input: each gets a clear message about its own
    // field, nothing crashes, and every text stays as the user left it. What the number
    // grammar's table holds needs one field only; the fields take turns at it.
    struct Hostile {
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
    const std::array<Input, 3> inputs{{{"CR", "txtPartycr", "\"CR\""},
                                       {"level", "txtPartylvl", "\"Avg. Party Level\""},
                                       {"size", "txtPartysize", "\"Party Size\""}}};
    std::size_t turn = 0;
    for (const Hostile& text : hostile) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (!text.everyField && i != turn % inputs.size())
                continue;
            std::array<QString, 3> texts{"4", "4", "4"};
            texts[i] = text.text;
            QTest::addRow("%s: %s", inputs[i].name, text.name)
                << text.locale << texts[0] << texts[1] << texts[2] << false << inputs[i].box
                << QString("%1 %2").arg(inputs[i].caption, text.complaint)
                << (i == 2 ? "1200" : ""); // a bad size still shows the total
        }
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
    box(Field::eachXp).setText("earlier");
    if (typed) {
        typeAndCalculate(cr, level, size);
    } else {
        box(Field::challengeRating).setText(cr);
        box(Field::averageLevel).setText(level);
        box(Field::partySize).setText(size);
        QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);
    }

    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains(messageNames), qPrintable(reported.first()));
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), badField);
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
    QTest::newRow("after a digit") << QString("4") + QChar(0xDBFF) << "4\uFFFD";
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
    level.setText(drawnAs);
    const QImage drawn = level.grab().toImage();
    level.setText(text);
    QCOMPARE(level.grab().toImage(), drawn);

    box(Field::challengeRating).setText("4");
    box(Field::partySize).setText("4");
    QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains("\"Avg. Party Level\" must be a number"),
             qPrintable(reported.first()));
    QCOMPARE(box(Field::totalXp).text(), QString());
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
    start("C", Reporter::messageBox);
    type(Field::challengeRating, cr);
    type(Field::averageLevel, "4");
    type(Field::partySize, size);

    struct Shown {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool modal = false, overTheCalculator = false;
        int buttons = 0;
    } shown;
    bool looked = false;
    // The click runs the message box, and its event loop runs what is queued after the click.
    QMetaObject::invokeMethod(&button("cmdCalculate"), &QPushButton::click, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        this,
        [&] {
            // Dismissed in any case, so that the click returns.
            const auto dismiss = qScopeGuard([&] {
                looked = true;
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            });
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(message);
            // Keys go to it, not to the calculator.
            QTRY_COMPARE(QApplication::activeWindow(), message);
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
    const QList<std::pair<const char*, const char*>> causes{
        {"size not a number", "many"}, {"size zero", "0"}, {"share too large", "1e-307"}};
    for (const auto& [cause, size] : causes) {
        QTest::addRow("%s, share box empty", cause) << QString(size) << "" << false;
        QTest::addRow("%s, share box holding an earlier share", cause) << QString(size) << "450" << true;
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
    QVERIFY2(reported.first().count(sentence) == int(saysSo), qPrintable(reported.first()));
}

// `text` brought into the focused box at its cursor, as the user brings it in that way. The
// clipboard that way does not read holds other text, which must not arrive.
void MainWindowTest::bringIn(Arrival arrival, QLineEdit& target, const QString& text) {
    const QPoint atCursor = target.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QClipboard& clipboard = *QApplication::clipboard();
    const bool selection = arrival == Arrival::middleClick;
    clipboard.setText(text, selection ? QClipboard::Selection : QClipboard::Clipboard);
    if (clipboard.supportsSelection())
        clipboard.setText("8", selection ? QClipboard::Clipboard : QClipboard::Selection);
    QMimeData dragged;
    dragged.setText(text);
    switch (arrival) {
    case Arrival::ctrlV:
        QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
        break;
    case Arrival::shiftInsert:
        QTest::keyClick(&target, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Arrival::ctrlShiftInsert:
        QTest::keyClick(&target, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Arrival::menuPaste: {
        // Opened and clicked as by the user, through the windows: from Qt 6.8 a menu opened
        // by an event sent to the box, or clicked by events sent to the menu, misses the
        // windows' record of the presses, and its first or next click does nothing.
        QTest::mouseClick(target.window()->windowHandle(), Qt::RightButton, {},
                          target.mapTo(target.window(), atCursor));
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* paste = menuAction(*menu, QLatin1String("&Paste"));
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          menu->actionGeometry(paste).center());
        QTRY_VERIFY(!menu); // closed and gone
        break;
    }
    case Arrival::middleClick:
        QTest::mouseClick(&target, Qt::MiddleButton, {}, atCursor);
        break;
    case Arrival::drop: {
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(atCursor, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(atCursor, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(atCursor, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }
}

// clang-format off
void MainWindowTest::pastedTextEndsAtALineBreakOrTab_data() {
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("before"); // the box's text, '|' where its cursor is
    QTest::addColumn<QString>("text");   // pasted or dropped
    QTest::addColumn<QString>("after");

    const QList<std::pair<const char*, QString>> breaks{
        {"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}, {"line separator", "\u2028"},
        {"paragraph separator", "\u2029"}, {"next line", "\u0085"}, {"vertical tab", "\v"},
        {"form feed", "\f"}};
    const QStringList boxes{"txtPartycr", "txtPartylvl", "txtPartysize", "txtPartytotal", "txtPartyeach"};
    int turn = 0; // every way in reaches every box
    const auto boxName = [&] { return boxes[turn++ % boxes.size()]; };
    for (const auto& [how, arrival] : arrivals) {
        for (const auto& [kind, lineBreak] : breaks)
            QTest::addRow("%s, %s: what follows the break is left out", how, qPrintable(kind))
                << arrival << boxName() << "|" << "9" + lineBreak + "7" << "9";
        QTest::addRow("%s: a spreadsheet cell ending in CR LF", how) << arrival << boxName() << "|" << "1350\r\n" << "1350";
        QTest::addRow("%s: a column of cells gives its first", how) << arrival << boxName() << "|" << "4\n5\n6\n" << "4";
        QTest::addRow("%s: a row of cells gives its first", how) << arrival << boxName() << "|" << "4\t5\n" << "4";
        QTest::addRow("%s: what follows a tab is left out", how) << arrival << boxName() << "|" << "9\t7" << "9";
        QTest::addRow("%s: a break first brings nothing", how) << arrival << boxName() << "|" << "\n9" << "";
        QTest::addRow("%s: the box's own text either side stays", how) << arrival << boxName() << "1|2" << "5\r\n6" << "152";
        QTest::addRow("%s: text without a break arrives whole", how) << arrival << boxName() << "1|2" << " 3.5 " << "1 3.5 2";
    }
}
// clang-format on

void MainWindowTest::pastedTextEndsAtALineBreakOrTab() {
    QFETCH(Arrival, arrival);
    QFETCH(QString, boxName);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, after);
    if (const QString missing = missingWayIn(arrival); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    auto* target = window->findChild<QLineEdit*>(boxName);
    QVERIFY(target);
    const int at = before.indexOf('|');
    target->setText(before.remove('|'));
    target->setFocus(Qt::MouseFocusReason);
    target->setCursorPosition(at);
    bringIn(arrival, *target, text);
    if (QTest::currentTestFailed())
        return;

    // What the box shows is what it holds, and so what Calculate reads.
    QCOMPARE(target->text(), after);
    QCOMPARE(target->displayText(), after);
    QCOMPARE(target->cursorPosition(), after.size() - (before.size() - at));
    // The clipboard keeps all of it.
    const bool selection = arrival == Arrival::middleClick;
    QCOMPARE(
        QApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard),
        text);
}

// clang-format off
void MainWindowTest::undoTakesBackThePasteAlone_data() {
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("emptiedFirst"); // the typed text deleted before the paste
    for (const auto& [how, arrival] : arrivals) {
        for (const auto& [kind, text] : QList<std::pair<const char*, QString>>{
                 {"a number", "3"}, {"a cell with its line break", "3\n"},
                 {"a row of cells", "3\t4\r\n"}}) {
            QTest::addRow("%s, %s", how, kind) << arrival << text << false;
            QTest::addRow("%s, %s, into a box the user emptied", how, kind) << arrival << text << true;
        }
    }
}
// clang-format on

// Type "12", bring in "3" one way or another, type "4": each Ctrl+Z takes back one of them,
// last first.
void MainWindowTest::undoTakesBackThePasteAlone() {
    QFETCH(Arrival, arrival);
    QFETCH(QString, text);
    QFETCH(bool, emptiedFirst);
    if (const QString missing = missingWayIn(arrival); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QLineEdit& cr = box(Field::challengeRating);
    type(Field::challengeRating, "12");
    QStringList steps{"12", ""}; // the texts that undo goes back to, last first
    if (emptiedFirst) {
        QTest::keyClick(&cr, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&cr, Qt::Key_Delete);
        steps.prepend("");
    }
    bringIn(arrival, cr, text);
    if (QTest::currentTestFailed())
        return;
    steps.prepend(cr.text());
    type(Field::challengeRating, "4");
    QCOMPARE(cr.text(), emptiedFirst ? QString("34") : QString("1234"));

    QStringList undone;
    for (int i = 0; i < 10 && cr.isUndoAvailable(); ++i) {
        QTest::keyClick(&cr, Qt::Key_Z, Qt::ControlModifier);
        undone << cr.text();
    }
    QCOMPARE(undone, steps);
}

// clang-format off
void MainWindowTest::undoGivesBackTheSelectionAsItWasMade_data() {
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<int>("key"); // Shift with this key selects "23" of "1234"
    QTest::addColumn<int>("cursor"); // where the cursor stands afterwards, and after undo
    QTest::addColumn<QString>("thenShiftLeft"); // what is selected after Shift+Left
    for (const auto& [how, arrival] : arrivals) {
        if (arrival == Arrival::drop) // drops where it lands, not over the selection
            continue;
        QTest::addRow("%s over a selection made rightwards", how) << arrival << int(Qt::Key_Right) << 3 << "2";
        QTest::addRow("%s over a selection made leftwards", how) << arrival << int(Qt::Key_Left) << 1 << "123";
    }
}
// clang-format on

// Undo brings back the selection with the cursor at the end the user made it from, so that
// Shift and an arrow go on growing or shrinking it as before.
void MainWindowTest::undoGivesBackTheSelectionAsItWasMade() {
    QFETCH(Arrival, arrival);
    QFETCH(int, key);
    QFETCH(int, cursor);
    if (const QString missing = missingWayIn(arrival); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QLineEdit& cr = box(Field::challengeRating);
    type(Field::challengeRating, "1234");
    cr.setCursorPosition(key == Qt::Key_Right ? 1 : 3);
    QTest::keyClick(&cr, Qt::Key(key), Qt::ShiftModifier);
    QTest::keyClick(&cr, Qt::Key(key), Qt::ShiftModifier);
    QCOMPARE(cr.selectedText(), QString("23"));
    QCOMPARE(cr.cursorPosition(), cursor);
    bringIn(arrival, cr, "5");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(cr.text(), QString("154"));

    QTest::keyClick(&cr, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cr.text(), QString("1234"));
    QCOMPARE(cr.selectedText(), QString("23"));
    QCOMPARE(cr.cursorPosition(), cursor);
    QTest::keyClick(&cr, Qt::Key_Left, Qt::ShiftModifier);
    QTEST(cr.selectedText(), "thenShiftLeft");
}

namespace {

// Where a click lands between the characters before `index` and the rest. The box's
// selection goes.
QPoint pointBefore(QLineEdit& box, int index) {
    const int cursor = box.cursorPosition();
    box.setCursorPosition(index);
    const QPoint point = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    box.setCursorPosition(cursor);
    return point;
}

} // namespace

// clang-format off
void MainWindowTest::clickOnTheSelectionPastesOrMovesTheCursor_data() {
    QTest::addColumn<QString>("before"); // the box's text, its selection in brackets
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<int>("clickBefore"); // the character, in the text without brackets
    QTest::addColumn<QString>("selection"); // what the middle button pastes
    QTest::addColumn<bool>("aboutFirst"); // the About window opened and closed first
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selected"); // afterwards
    QTest::addColumn<int>("cursor"); // afterwards
    const int middle = Qt::MiddleButton;
    const int left = Qt::LeftButton;
    QTest::newRow("on the selected text") << "1[23]4" << middle << 2 << "5" << false << "154" << "" << 2;
    QTest::newRow("on the start of the selection") << "1[23]4" << middle << 1 << "5" << false << "154" << "" << 2;
    QTest::newRow("on the end of the selection") << "1[23]4" << middle << 3 << "5" << false << "154" << "" << 2;
    QTest::newRow("past the end of a wholly selected text") << "[four]" << middle << 4 << "5" << false << "5" << "" << 1;
    QTest::newRow("its first cell over the selection") << "[four]" << middle << 2 << "5\t6\r\n" << false << "5" << "" << 1;
    QTest::newRow("with nothing to paste the selected text stays") << "1[23]4" << middle << 2 << "" << false << "1234" << "23" << 3;
    QTest::newRow("beside the selection: at the click, as without one") << "[12]34" << middle << 3 << "5" << false << "12354" << "" << 4;
    QTest::newRow("without a selection: at the click") << "1234" << middle << 1 << "5" << false << "15234" << "" << 2;
    QTest::newRow("after About closed, on the selected text") << "1[23]4" << middle << 2 << "5" << true << "154" << "" << 2;
    // The left button pastes nothing: the cursor goes to the click, and the selection goes.
    QTest::newRow("left, on the selected text") << "1[23]4" << left << 2 << "5" << false << "1234" << "" << 2;
    QTest::newRow("left, on the start of the selection") << "1[23]4" << left << 1 << "5" << false << "1234" << "" << 1;
    QTest::newRow("left, on the end of the selection") << "1[23]4" << left << 3 << "5" << false << "1234" << "" << 3;
    QTest::newRow("left, past the end of a wholly selected text") << "[four]" << left << 4 << "5" << false << "four" << "" << 4;
    QTest::newRow("left, after About closed, on the selected text") << "1[23]4" << left << 2 << "5" << true << "1234" << "" << 2;
}
// clang-format on

// As GTK's entries do: a middle click on the selected text pastes the middle button's
// selection over it; elsewhere it pastes at the click, as QLineEdit does. A left click
// anywhere moves the cursor there, as QLineEdit's does.
void MainWindowTest::clickOnTheSelectionPastesOrMovesTheCursor() {
    QFETCH(QString, before);
    QFETCH(int, mouseButton);
    QFETCH(int, clickBefore);
    QFETCH(QString, selection);
    QFETCH(bool, aboutFirst);
    QFETCH(QString, after);
    if (mouseButton == Qt::MiddleButton && !QApplication::clipboard()->supportsSelection())
        QSKIP("This platform has no selection to paste with the middle button.");
    QLineEdit& cr = box(Field::challengeRating);
    const qsizetype start = before.indexOf('[');
    const qsizetype end = before.indexOf(']') - 1;
    cr.setText(before.remove('[').remove(']'));
    const QPoint at = pointBefore(cr, clickBefore);
    const auto select = [&] {
        if (start >= 0)
            cr.setSelection(int(start), int(end - start));
    };
    if (aboutFirst) {
        QTest::mouseClick(&button("cmdAbout"), Qt::LeftButton);
        AboutWindow* about = window->findChild<AboutOpener*>()->aboutWindow();
        QVERIFY(about && QTest::qWaitForWindowActive(about));
        // Meanwhile the calculator is off, and the click does nothing.
        select();
        const int cursorBefore = cr.cursorPosition();
        QTest::mouseClick(&cr, Qt::MouseButton(mouseButton), {}, at);
        QCOMPARE(cr.text(), before);
        QCOMPARE(cr.selectionStart(), int(start));
        QCOMPARE(cr.cursorPosition(), cursorBefore);
        QCloseEvent close;
        QApplication::sendEvent(about->windowHandle(), &close);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(cr.isEnabled());
    }
    select();
    if (QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(selection, QClipboard::Selection);
    QTest::mouseClick(&cr, Qt::MouseButton(mouseButton), {}, at);
    QCOMPARE(cr.text(), after);
    QTEST(cr.selectedText(), "selected");
    QTEST(cr.cursorPosition(), "cursor");
    // Taken back alone.
    if (after != before) {
        QTest::keyClick(&cr, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cr.text(), before);
    }
}

// The message about a bad CR leaves it selected: a middle click on it pastes over it what the
// user selected in another program.
void MainWindowTest::middleClickPastesAnotherProgramsTextOverABadInput() {
    if (!QApplication::clipboard()->supportsSelection())
        QSKIP("This platform has no selection to paste with the middle button.");
    if (!another_program::available())
        QSKIP("xclip is not installed");
    QLineEdit& cr = box(Field::challengeRating);
    type(Field::challengeRating, "four");
    const QPoint onFour = pointBefore(cr, 2);
    typeAndCalculate("", "4", "4");
    QCOMPARE(reported.size(), 1);
    QCOMPARE(cr.selectedText(), QString("four"));

    const another_program::Holder other(QClipboard::Selection, "5\n");
    QTRY_COMPARE(QApplication::clipboard()->text(QClipboard::Selection), QString("5\n"));
    QTest::mouseClick(&cr, Qt::MiddleButton, {}, onFour);
    QCOMPARE(cr.text(), QString("5"));
    QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(box(Field::totalXp).text(), QString("1800"));
    QCOMPARE(box(Field::eachXp).text(), QString("450"));
}

// Three cells copied from a spreadsheet, one after the other, each with its line break; the
// first with the cell beside it.
void MainWindowTest::pastedSpreadsheetCellsAreCalculated() {
    const QList<std::pair<Field, const char*>> cells{{Field::challengeRating, "4\t5\r\n"},
                                                     {Field::averageLevel, "4\n"},
                                                     {Field::partySize, "3\r\n"}};
    for (const auto& [field, cell] : cells) {
        QApplication::clipboard()->setText(cell);
        box(field).setFocus(Qt::TabFocusReason);
        QTest::keyClick(&box(field), Qt::Key_V, Qt::ControlModifier);
    }
    QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(reported, QStringList());
    QCOMPARE(box(Field::totalXp).text(), QString("1200"));
    QCOMPARE(box(Field::eachXp).text(), QString("400"));
}

// clang-format off
void MainWindowTest::unexpectedFailuresAreCaught_data() {
    QTest::addColumn<bool>("standardException");
    QTest::newRow("a standard exception") << true;
    QTest::newRow("anything else thrown") << false;
}
// clang-format on

void MainWindowTest::unexpectedFailuresAreCaught() {
    QFETCH(bool, standardException);
    window->setCalculateCommand([&](award::CalculatorFields& fields, std::string_view) {
        fields.setText(Field::totalXp, "written first");
        if (standardException)
            throw std::bad_alloc();
        throw 42;
    });
    type(Field::challengeRating, "4");
    QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);

    QCOMPARE(reported, QStringList{"The XP could not be calculated. The fields keep what they "
                                   "hold; please try again."});
    QCOMPARE(box(Field::challengeRating).text(), QString("4"));
    QCOMPARE(box(Field::totalXp).text(), QString("written first")); // not rolled back
    QVERIFY(window->isVisible());
}

// How the focus leaves the share box, once the user has moved to its end and selected
// its last digits.
enum class Leave { tab, backtab, click, shortcut, other, contextMenu, otherWindow };
Q_DECLARE_METATYPE(Leave)

namespace {

// The reasons of the focus-outs a widget receives.
class FocusOutWatch : public QObject {
public:
    explicit FocusOutWatch(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            reasons << static_cast<QFocusEvent*>(event)->reason();
        return false;
    }
    QList<int> reasons;
};

} // namespace

// clang-format off
void MainWindowTest::leavingABoxShowsItsFirstDigit_data() {
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<int>("reason"); // that the box's focus-out carries
    QTest::addColumn<bool>("reset");
    QTest::newRow("Tab to the next control") << Leave::tab << int(Qt::TabFocusReason) << true;
    QTest::newRow("Backtab to the previous control") << Leave::backtab << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("click on another box") << Leave::click << int(Qt::MouseFocusReason) << true;
    QTest::newRow("shortcut to another control") << Leave::shortcut << int(Qt::ShortcutFocusReason) << true;
    QTest::newRow("focus moved by the program") << Leave::other << int(Qt::OtherFocusReason) << true;
    QTest::newRow("context menu keeps the selection") << Leave::contextMenu << int(Qt::PopupFocusReason) << false;
    QTest::newRow("other window keeps the selection") << Leave::otherWindow << int(Qt::ActiveWindowFocusReason) << false;
}
// clang-format on

void MainWindowTest::leavingABoxShowsItsFirstDigit() {
    QFETCH(Leave, leave);
    QFETCH(int, reason);
    QFETCH(bool, reset);
    typeAndCalculate("6", "4", "7");
    QLineEdit& each = box(Field::eachXp);
    QCOMPARE(each.text(), QString("342.857142857143"));
    // What the box shows after Calculate, unfocused: its first digits.
    const QImage atStart = each.grab().toImage();

    // The keyboard route through the window: into the share, to its end, the tail selected.
    QTest::keyClick(&button("cmdCalculate"), Qt::Key_Tab);
    QTest::keyClick(&box(Field::totalXp), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &each);
    QTest::keyClick(&each, Qt::Key_End);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&each, Qt::Key_Left, Qt::ShiftModifier);
    const int tailAt = each.text().size() - 6;
    QCOMPARE(each.cursorPosition(), tailAt);
    QCOMPARE(each.selectedText(), QString("857143"));
    QVERIFY(each.grab().toImage() != atStart); // scrolled to the end

    FocusOutWatch watch(each);
    std::unique_ptr<QMenu> menu;
    QWidget otherWindow;
    switch (leave) {
    case Leave::tab:
        QTest::keyClick(&each, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &button("cmdAbout"));
        break;
    case Leave::backtab:
        QTest::keyClick(&each, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &box(Field::totalXp));
        break;
    case Leave::click:
        QTest::mouseClick(&box(Field::challengeRating), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), &box(Field::challengeRating));
        break;
    case Leave::shortcut:
        box(Field::partySize).setFocus(Qt::ShortcutFocusReason);
        break;
    case Leave::other:
        box(Field::averageLevel).setFocus(Qt::OtherFocusReason);
        break;
    case Leave::contextMenu:
        menu.reset(each.createStandardContextMenu());
        menu->popup(each.mapToGlobal(QPoint(0, each.height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QCOMPARE(QApplication::activePopupWidget(), menu.get());
        break;
    case Leave::otherWindow:
        otherWindow.setWindowTitle("another program");
        otherWindow.show();
        otherWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
        break;
    }
    QCOMPARE(watch.reasons, QList<int>{reason});

    if (reset) {
        QCOMPARE(each.cursorPosition(), 0);
        QVERIFY(!each.hasSelectedText());
        QCOMPARE(each.grab().toImage(), atStart);
        return;
    }
    QCOMPARE(each.cursorPosition(), tailAt);
    QCOMPARE(each.selectedText(), QString("857143"));
    if (menu) {
        // The menu's Copy copies what the user selected.
        QApplication::clipboard()->clear();
        QAction* copy = menuAction(*menu, QLatin1String("&Copy"));
        QVERIFY(copy);
        QVERIFY(copy->isEnabled());
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("857143"));
        menu->close();
    }
}

void MainWindowTest::outputBoxesAreEditable() {
    type(Field::totalXp, "notes");
    type(Field::eachXp, "more");
    QCOMPARE(box(Field::totalXp).text(), QString("notes"));
    QCOMPARE(box(Field::eachXp).text(), QString("more"));
    QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(box(Field::totalXp).text(), QString("300"));
    QCOMPARE(box(Field::eachXp).text(), QString("300"));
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
        const QRect area = label->geometry().intersected(parchment.rect());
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
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(35, 38, 41));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(239, 240, 241));
    QApplication::setPalette(dark);
    start("C");
    type(Field::challengeRating, "4");

    // The rule is drawn dark: look at the device pixels under its middle.
    const QImage shot = window->grab().toImage();
    const auto* line = window->findChild<QFrame*>("Line1");
    const QRectF onLine(line->mapTo(window.get(), QPoint(line->width() / 2, 0)), QSizeF(1, 1));
    const QRect device =
        QRectF(onLine.topLeft() * shot.devicePixelRatio(), onLine.size() * shot.devicePixelRatio())
            .toAlignedRect();
    double darkest = 1;
    for (int y = device.top(); y <= device.bottom(); ++y)
        darkest = std::min(darkest, relativeLuminance(shot.pixelColor(device.left(), y)));
    QVERIFY(darkest < 0.05);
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
    QCOMPARE(QApplication::font("QMessageBox").family(), family);
    QCOMPARE(QToolTip::font().family(), family);
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
