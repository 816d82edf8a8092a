// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's text boxes (ui/text_box.h) as the user meets them in the window: text
// brought in from outside, its undo steps, clicks on a selection, and what a box shows once
// the user leaves it.

#include "another_program.h"
#include "calculator_driver.h"
#include "main_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>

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

class TextBoxTest : public QObject, public CalculatorDriver {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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
    void leavingABoxShowsItsFirstDigit_data();
    void leavingABoxShowsItsFirstDigit();

private:
    void bringIn(Arrival arrival, QLineEdit& target, const QString& text);
};

void TextBoxTest::init() {
    start("C");
}

void TextBoxTest::cleanup() {
    stopCalculator();
}

void TextBoxTest::bringIn(Arrival arrival, QLineEdit& target, const QString& text) {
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
void TextBoxTest::pastedTextEndsAtALineBreakOrTab_data() {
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

void TextBoxTest::pastedTextEndsAtALineBreakOrTab() {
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
void TextBoxTest::undoTakesBackThePasteAlone_data() {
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
void TextBoxTest::undoTakesBackThePasteAlone() {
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
void TextBoxTest::undoGivesBackTheSelectionAsItWasMade_data() {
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
void TextBoxTest::undoGivesBackTheSelectionAsItWasMade() {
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
void TextBoxTest::clickOnTheSelectionPastesOrMovesTheCursor_data() {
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
void TextBoxTest::clickOnTheSelectionPastesOrMovesTheCursor() {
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
void TextBoxTest::middleClickPastesAnotherProgramsTextOverABadInput() {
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
void TextBoxTest::pastedSpreadsheetCellsAreCalculated() {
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
void TextBoxTest::leavingABoxShowsItsFirstDigit_data() {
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

void TextBoxTest::leavingABoxShowsItsFirstDigit() {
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

QTEST_MAIN(TextBoxTest)
#include "tst_text_box.moc"
