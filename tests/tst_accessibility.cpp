// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using award::Field;

// What a screen reader is told about both windows.
class AccessibilityTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textBoxesAreNamedByTheirLabels_data();
    void textBoxesAreNamedByTheirLabels();
    void textBoxesReadTheirWholeValue_data();
    void textBoxesReadTheirWholeValue();
    void calculateAnnouncesItsOutcome_data();
    void calculateAnnouncesItsOutcome();
    void announcementWaitsForTheWindowsReturn();
    void messageIsReadWithItsAlert();
    void buttonsAreNamedAndDescribed_data();
    void buttonsAreNamedAndDescribed();
    void windowsAreFramesNamedByTheirCaptions();
    void aboutTextIsReadable();
    void aboutWindowSaysItsTextsAndHowItCloses();
    void disabledCalculatorIsReportedSo();

private:
    // Qt keeps the interface in its own cache, so callers must not delete it. A null object gives
    // a null interface.
    static QAccessibleInterface* accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    // What Orca speaks of a notification: its name, each time it is shown.
    class ShownNotifications : public QObject {
    public:
        // Only widgets that exist now are watched, so create this after the window is built and
        // before the action under test. Qt drops the filters when this object is destroyed.
        explicit ShownNotifications(QWidget& window) {
            for (auto* widget : window.findChildren<QWidget*>()) {
                if (accessible(widget)->role() == QAccessible::Notification)
                    widget->installEventFilter(this);
            }
        }
        // Names in the order they were shown. Tests compare the whole list, so a repeated
        // announcement fails as surely as a missing one.
        QStringList heard;

    protected:
        // The filter runs before the widget handles its Show event, so the name recorded is the
        // one already set at that moment. A text changed while the widget stays visible sends no
        // Show event and is not recorded.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show)
                heard << accessible(watched)->text(QAccessible::Name);
            // Returning true would swallow the event and change the behaviour being watched.
            return false;
        }
    };
    // Replaces the three inputs and leaves both result boxes as they were, so a test can set an
    // earlier share separately.
    void typeInputs(const QString& cr, const QString& level, const QString& size) {
        window->textBox(Field::challengeRating).setText(cr);
        window->textBox(Field::averageLevel).setText(level);
        window->textBox(Field::partySize).setText(size);
    }
    // Sends a real press and release, so the button's handler has run by the time this returns. If
    // that handler opens a modal box, the call returns only after the box is closed.
    void clickCalculate() {
        QTest::mouseClick(window->findChild<QPushButton*>("cmdCalculate"), Qt::LeftButton);
    }
};

// Qt Test runs this before each test function and again before each data row, so no row sees the
// texts or focus left by another.
void AccessibilityTest::init() {
    QVERIFY(startCalculator());
    // Messages are left out: a message box would wait for the user.
    window->setErrorReporter([](QWidget&, const QString&) {});
}

// Runs after a failed row too, so a check that returns early leaves no window behind for the next
// one.
void AccessibilityTest::cleanup() {
    stopCalculator();
}

// clang-format off
void AccessibilityTest::textBoxesAreNamedByTheirLabels_data() {
    // The first two columns are object names to look up, the last two the texts expected. Column
    // names must match the strings given to QFETCH and QTEST.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("CR") << "txtPartycr" << "lblCr" << "CR" << "Enter Encounter's CR";
    QTest::newRow("level") << "txtPartylvl" << "lblPl" << "Avg. Party Level" << "Enter the Party's Average Level";
    QTest::newRow("size") << "txtPartysize" << "lblPartysize" << "Party Size" << "Enter The Party's Size";
    // Go by the pairs here and not by likeness of names: lblPartytotal labels txtPartyeach, while
    // the total's label is plain lbl.
    QTest::newRow("total") << "txtPartytotal" << "lbl" << "XP Earned (Total)" << "The Total XP Earned";
    QTest::newRow("each") << "txtPartyeach" << "lblPartytotal" << "XP Earned (Each)" << "The XP Earned for Each Party Member";
}
// clang-format on

void AccessibilityTest::textBoxesAreNamedByTheirLabels() {
    QFETCH(QString, box);
    QFETCH(QString, label);
    // A box that is not found gives a null interface, which the check below reports before
    // anything uses it.
    auto* edit = window->findChild<QLineEdit*>(box);
    QAccessibleInterface* iface = accessible(edit);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QTEST(iface->text(QAccessible::Name), "name");
    QTEST(iface->text(QAccessible::Description), "description");
    // The two result boxes must pass this as well as the inputs, so making them read-only would
    // fail their rows.
    QVERIFY(iface->state().editable && iface->state().selectableText && iface->state().focusable);
    QVERIFY(iface->textInterface() && iface->editableTextInterface());

    // The label says what it labels, both ways.
    QAccessibleInterface* labelIface = accessible(window->findChild<QLabel*>(label));
    // A box may have several related objects, so one match is enough. The underlying objects are
    // compared, not the interfaces.
    bool labelled = false;
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        labelled = labelled || other->object() == labelIface->object();
    QVERIFY(labelled);
}

// Orca 43 reads a box's text as far as the attribute run at the cursor reaches: a run that
// ends short of the text's end cuts the value it speaks ("180" for 1800).
void AccessibilityTest::textBoxesReadTheirWholeValue_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("one character") << "5";
    QTest::newRow("three") << "450";
    QTest::newRow("four") << "1800";
    QTest::newRow("a share with decimals") << "87.6666666666667";
    QTest::newRow("not a number") << "abc";
}

void AccessibilityTest::textBoxesReadTheirWholeValue() {
    QFETCH(QString, value);
    // The value is set directly, with no calculation, so texts the program would not produce here,
    // such as "abc", can be tried.
    QLineEdit& box = window->textBox(Field::totalXp);
    box.setText(value);
    // selectAll() comes last because it leaves one selection with the cursor at the end of the
    // text, the state the checks below rely on.
    box.setFocus();
    box.selectAll();
    QAccessibleInterface* iface = accessible(&box);
    QAccessibleTextInterface* text = iface->textInterface();
    QCOMPARE(iface->text(QAccessible::Value), value);
    QCOMPARE(text->characterCount(), value.size());
    // The last offset lies just past the final character, where the cursor stands. For "1800",
    // offsets 0 to 4 must each report the run from 0 to 4.
    for (int offset = 0; offset <= value.size(); ++offset) {
        // Reset on every pass, so a call that leaves them untouched cannot succeed with the bounds
        // of the previous offset.
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(text->text(start, end), value);
    }
    // What Orca says is selected.
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), value);
    QCOMPARE(text->cursorPosition(), value.size());
}

// clang-format off
void AccessibilityTest::calculateAnnouncesItsOutcome_data() {
    // The share put in its box before the click is shareBefore, and heard is the full list of
    // announcements expected after it.
    QTest::addColumn<QString>("cr");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("shareBefore");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("total and share") << "5" << "4" << "4" << "" << QStringList{"XP Earned (Total) 1800, XP Earned (Each) 450."};
    // CR 1 at level 7 is a gap of 6: 7 x 37.5 = 262.5, rounded up to 263, and 263 / 3 is spoken
    // with all the digits the box shows.
    QTest::newRow("a share of decimals") << "1" << "7" << "3" << "" << QStringList{"XP Earned (Total) 263, XP Earned (Each) 87.6666666666667."};
    // The share of an earlier total stays beside the new total: never heard as its share.
    QTest::newRow("size 0, share kept") << "4" << "4" << "0" << "450" << QStringList{"XP Earned (Total) 1200. XP Earned (Each) not worked out; it still holds 450."};
    // With an empty share box there is no old value to warn of, so the sentence ends earlier than
    // in the row above.
    QTest::newRow("size not a number, no share") << "4" << "4" << "abc" << "" << QStringList{"XP Earned (Total) 1200. XP Earned (Each) not worked out."};
    // Nothing new to hear beside the message.
    QTest::newRow("CR not a number") << "abc" << "4" << "4" << "450" << QStringList{};
}
// clang-format on

void AccessibilityTest::calculateAnnouncesItsOutcome() {
    QFETCH(QString, cr);
    QFETCH(QString, level);
    QFETCH(QString, size);
    QFETCH(QString, shareBefore);
    typeInputs(cr, level, size);
    // Takes the place of a share left by an earlier calculation.
    window->textBox(Field::eachXp).setText(shareBefore);
    // Must exist before the click, since it records only what is shown from here on.
    const ShownNotifications announced(*window);
    auto* calculate = window->findChild<QPushButton*>("cmdCalculate");
    calculate->setFocus();
    clickCalculate();
    QTEST(announced.heard, "heard");

    // The focus stays; the notification takes no room and shows nothing.
    const QWidget* focus = QApplication::focusWidget();
    // A refused input may take the focus to its own box. No other widget may have it, least of all
    // the notification.
    QVERIFY(focus == calculate || focus == &window->textBox(Field::partySize) ||
            focus == &window->textBox(Field::challengeRating));
    for (auto* widget : window->findChildren<QWidget*>()) {
        if (accessible(widget)->role() == QAccessible::Notification)
            QVERIFY(widget->rect().isEmpty() && widget->focusPolicy() == Qt::NoFocus);
    }
}

// While another window is active (a message box just closed), the outcome waits until the
// calculator is active again: its activation would cut the line short.
void AccessibilityTest::announcementWaitsForTheWindowsReturn() {
    // The system activates windows in its own time, so the test must wait before it clicks, or the
    // calculator might still be active.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    typeInputs("5", "4", "4");
    const ShownNotifications announced(*window);
    clickCalculate();
    // The total shows that the calculation itself ran at once and only the announcement was held
    // back.
    QCOMPARE(window->textBox(Field::totalXp).text(), QString("1800"));
    QCOMPARE(announced.heard, QStringList{});

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The announcement may come some time after the activation, so this keeps running the event
    // loop until the list matches or the time runs out.
    QTRY_COMPARE(announced.heard, QStringList{"XP Earned (Total) 1800, XP Earned (Each) 450."});
}

// Orca reads a message box by its labels that take no focus.
void AccessibilityTest::messageIsReadWithItsAlert() {
    // init() has already silenced the messages, so the window is started afresh. cleanup() stops
    // this second one.
    stopCalculator();
    QVERIFY(startCalculator()); // with the program's own messages
    typeInputs("abc", "4", "4");
    QString role;
    QStringList readable;
    // Queued before the click because the click does not return while the box is open. The box's
    // own event loop then runs this function.
    QTimer::singleShot(0, window.get(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without a box, role stays empty and the comparison after the click fails, instead of a
        // null pointer being used.
        if (!box)
            return;
        QAccessibleInterface* alert = accessible(box);
        // Results are only stored here and checked after the click: a failed check would return
        // from this function alone, before the box is closed.
        role = alert->role() == QAccessible::AlertMessage ? "alert" : "other";
        for (int i = 0; i < alert->childCount(); ++i) {
            QAccessibleInterface* child = alert->child(i);
            if (child->role() == QAccessible::StaticText && !child->state().focusable)
                readable << child->text(QAccessible::Name);
        }
        // Closes the box so that clickCalculate() can return. Without it the test would hang.
        box->accept();
    });
    clickCalculate();
    QCOMPARE(role, QString("alert"));
    // On failure the texts that were found are printed, joined by bars.
    QVERIFY2(readable.contains("\"CR\" must be a number, such as 4 or 0.5."),
             qPrintable(readable.join(" | ")));
}

void AccessibilityTest::buttonsAreNamedAndDescribed_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("Calculate") << "cmdCalculate"
                               << "Calculate XP"
                               << "Click to Calculate XP Gained";
    // An empty description is expected here, so adding one to this button means changing this row.
    QTest::newRow("About") << "cmdAbout"
                           << "About Tolvark..."
                           << "";
}

void AccessibilityTest::buttonsAreNamedAndDescribed() {
    QFETCH(QString, button);
    QAccessibleInterface* iface = accessible(window->findChild<QPushButton*>(button));
    QCOMPARE(iface->role(), QAccessible::Button);
    QTEST(iface->text(QAccessible::Name), "name");
    QTEST(iface->text(QAccessible::Description), "description");
    QVERIFY(iface->state().focusable);
}

void AccessibilityTest::windowsAreFramesNamedByTheirCaptions() {
    QAccessibleInterface* main = accessible(window.get());
    QCOMPARE(main->role(), QAccessible::Window);
    QCOMPARE(main->text(QAccessible::Name), QString("XP Calculator"));

    // The second window is opened through its button, and a missing one must stop the test before
    // its interface is read.
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    QAccessibleInterface* aboutIface = accessible(about);
    QCOMPARE(aboutIface->role(), QAccessible::Window);
    QCOMPARE(aboutIface->text(QAccessible::Name), QString("About Tolvark..."));
}

void AccessibilityTest::aboutTextIsReadable() {
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    QStringList read;
    for (auto* label : about->findChildren<QLabel*>()) {
        QAccessibleInterface* iface = accessible(label);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        read << iface->text(QAccessible::Name);
    }
    // Joined with line breaks, so a phrase sought below cannot be pieced together from the end of
    // one label and the start of the next.
    const QString all = read.join('\n');
    QVERIFY(all.contains("About Tolvark"));
    QVERIFY(all.contains("contact Zorabin at:"));
    QVERIFY(all.contains("June 2002."));
    // Checks only that some address is readable, without spelling it out.
    QVERIFY(all.contains('@'));
}

// Orca reads a window that opens by its name, role and description alone: the description
// must hold every text, the heading and the address too, in the order shown.
void AccessibilityTest::aboutWindowSaysItsTextsAndHowItCloses() {
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    const QString description = accessible(about)->text(QAccessible::Description);
    // The search resumes after the text just found, so texts that are present but out of order
    // fail. A missing text gives -1, which is below any starting point.
    qsizetype from = 0;
    for (const char* name : {"lblWhatis", "lblAbout1", "lblAbout2", "lblAbout3"}) {
        const QString text = about->findChild<QLabel*>(name)->text();
        const qsizetype at = description.indexOf(text, from);
        QVERIFY2(at >= from, name);
        from = at + text.size();
    }
    QVERIFY(description.endsWith("Close with Alt+F4 or the close button."));
}

void AccessibilityTest::disabledCalculatorIsReportedSo() {
    // The interfaces are fetched once, and state() reads the widget's condition at each call, so
    // the same two serve before, during and after.
    QAccessibleInterface* main = accessible(window.get());
    QAccessibleInterface* cr = accessible(&window->textBox(Field::challengeRating));
    QVERIFY(!main->state().disabled);

    AboutWindow* about = clickAbout();
    QVERIFY(about);
    QVERIFY(main->state().disabled);
    // Qt disables children along with their window, so the box must report it without having been
    // disabled itself.
    QVERIFY(cr->state().disabled);

    requestClose(*about);
    // Checked without waiting, so the calculator must be enabled again by the time the close
    // request returns.
    QVERIFY(!main->state().disabled);
    QVERIFY(!cr->state().disabled);
}

// Widgets need a QApplication, which this main function creates.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
