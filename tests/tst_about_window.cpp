// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "another_program.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

using award::Field;

class AboutWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAndSwitchesTheCalculatorOff();
    void closingHandsControlBack();
    void reopeningCreatesAFreshWindow();
    void opensAtMostOnce();
    void reopensBeforeTheClosedOneIsDeleted();
    void goesWithADestroyedCalculator();
    void announcesTheClickWithoutOpeningItself();
    void doubleClickSelectsTheWholeAddress_data();
    void doubleClickSelectsTheWholeAddress();
    void doubleClickPutsTheAddressInTheSelection();
    void addressMenuCopies_data();
    void addressMenuCopies();
    void holdsFourLabelsAndNothingThatTakesTheFocus();
    void enterAndEscapeDoNothing_data();
    void enterAndEscapeDoNothing();
    void refusesToCloseTheDisabledCalculator();
    void activatingTheDisabledCalculatorBringsAboutForward();
    void textFitsTheLabels();
};

void AboutWindowTest::init() {
    QVERIFY(startCalculator());
}

void AboutWindowTest::cleanup() {
    stopCalculator();
}

void AboutWindowTest::opensAndSwitchesTheCalculatorOff() {
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    QCOMPARE(about->objectName(), QString("frmAbout"));
    QCOMPARE(about->windowTitle(), QString("About Tolvark..."));
    QCOMPARE(about->minimumSize(), QSize(313, 192));
    QCOMPARE(about->maximumSize(), QSize(313, 192));
    QVERIFY(!about->parentWidget()); // no owner
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(about->windowType(), Qt::Window); // not a dialog
    QVERIFY(about->isActiveWindow());
    QVERIFY(!window->isEnabled());

    // Clicks and keys on the calculator have no effect.
    auto* cr = &window->textBox(Field::challengeRating);
    QTest::mouseClick(cr, Qt::LeftButton);
    QTest::keyClicks(cr, "7");
    QTest::mouseClick(window->findChild<QPushButton*>("cmdCalculate"), Qt::LeftButton);
    QCOMPARE(cr->text(), QString());
    QCOMPARE(window->textBox(Field::totalXp).text(), QString());
}

void AboutWindowTest::closingHandsControlBack() {
    QTest::keyClicks(&window->textBox(Field::challengeRating), "5");
    window->textBox(Field::averageLevel).setFocus();
    QTest::keyClicks(&window->textBox(Field::averageLevel), "4");
    window->textBox(Field::totalXp).setText("1800");

    QPointer<AboutWindow> about = clickAbout();
    QVERIFY(about);
    requestClose(*about);

    QVERIFY(window->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_VERIFY(!about); // destroyed
    QCOMPARE(window->textBox(Field::challengeRating).text(), QString("5"));
    QCOMPARE(window->textBox(Field::averageLevel).text(), QString("4"));
    QCOMPARE(window->textBox(Field::totalXp).text(), QString("1800"));
    // The focus is back where the user left it: on the button that opened the window.
    QCOMPARE(QApplication::focusWidget(), window->findChild<QPushButton*>("cmdAbout"));
}

void AboutWindowTest::reopeningCreatesAFreshWindow() {
    QPointer<AboutWindow> first = clickAbout();
    QVERIFY(first);
    first->move(0, 0);
    requestClose(*first);
    QTRY_VERIFY(!first);

    AboutWindow* second = clickAbout();
    QVERIFY(second);
    const QRect screen = second->screen()->availableGeometry();
    // Centred to the pixel (an odd size leaves half a pixel either way).
    QVERIFY((second->geometry().center() - screen.center()).manhattanLength() <= 1);
    QVERIFY(!window->isEnabled());
}

void AboutWindowTest::opensAtMostOnce() {
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    // The button cannot be clicked while the calculator is off; call what it runs.
    aboutOpener().openAbout();
    QCOMPARE(aboutWindow(), about);
    const auto topLevels = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(topLevels.begin(), topLevels.end(),
                           [](QWidget* w) { return qobject_cast<AboutWindow*>(w) != nullptr; }),
             1);
}

void AboutWindowTest::reopensBeforeTheClosedOneIsDeleted() {
    QPointer<AboutWindow> first = clickAbout();
    QVERIFY(first);
    // Closed and reopened in one turn of the event loop, before the deferred deletion.
    first->close();
    QVERIFY(first);
    QVERIFY(window->isEnabled());
    QTest::mouseClick(window->findChild<QPushButton*>("cmdAbout"), Qt::LeftButton);
    QPointer<AboutWindow> second = aboutWindow();
    QVERIFY(second);
    QVERIFY(second != first);
    QVERIFY(second->isVisible());
    QVERIFY(!window->isEnabled());

    QTRY_VERIFY(!first);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QVERIFY(!window->isEnabled());
    requestClose(*second);
    QVERIFY(window->isEnabled());
    QTRY_VERIFY(!second);
    QVERIFY(window->isEnabled());
    QVERIFY(requestClose(*window)); // and the calculator can be closed again
}

void AboutWindowTest::goesWithADestroyedCalculator() {
    QPointer<AboutWindow> about = clickAbout();
    QVERIFY(about);
    window.reset();
    QVERIFY(!about);
    const auto topLevels = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(topLevels.begin(), topLevels.end(),
                         [](QWidget* w) { return qobject_cast<AboutWindow*>(w) != nullptr; }));

    // A new calculator opens an About window of its own, and gets control back from it.
    QVERIFY(startCalculator());
    AboutWindow* next = clickAbout();
    QVERIFY(next);
    QVERIFY(!window->isEnabled());
    requestClose(*next);
    QVERIFY(window->isEnabled());
}

void AboutWindowTest::announcesTheClickWithoutOpeningItself() {
    MainWindow lone{QLocale::c()};
    int requests = 0;
    connect(&lone, &MainWindow::aboutRequested, this, [&] { ++requests; });
    lone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lone));
    QTest::mouseClick(lone.findChild<QPushButton*>("cmdAbout"), Qt::LeftButton);
    QCOMPARE(requests, 1);
    QVERIFY(lone.isEnabled());
}

namespace {

// A point on the middle character of the address's `part`-th piece between its dots and
// its "@", as the label lays its one line out from its top-left corner.
QPoint onPart(const QLabel& address, int part) {
    const QString text = address.text();
    const QStringList pieces = text.split(QRegularExpression("[@.]"));
    const int piece = part < 0 ? pieces.size() + part : part;
    qsizetype start = 0;
    for (int i = 0; i < piece; ++i)
        start += pieces[i].size() + 1;
    const qsizetype middle = start + pieces[piece].size() / 2;
    const QFontMetrics metrics = address.fontMetrics();
    return {metrics.horizontalAdvance(text.left(middle)) +
                metrics.horizontalAdvance(text.at(middle)) / 2,
            metrics.height() / 2};
}

// Clicks, through the window as the platform delivers them, so that Qt makes the double-click
// and the context menu of them as it does for the user's mouse.
void doubleClick(QLabel& label, QPoint at) {
    QTest::mouseDClick(label.window()->windowHandle(), Qt::LeftButton, {},
                       label.mapTo(label.window(), at));
}

// A drag with the left button from one point to another.
void drag(QLabel& label, QPoint from, QPoint to) {
    QWindow* window = label.window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, label.mapTo(label.window(), from));
    QTest::mouseMove(window, label.mapTo(label.window(), to));
    QTest::mouseRelease(window, Qt::LeftButton, {}, label.mapTo(label.window(), to));
}

QMenu* openContextMenu(QLabel& label, QPoint at) {
    QTest::mouseClick(label.window()->windowHandle(), Qt::RightButton, {},
                      label.mapTo(label.window(), at));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

// clang-format off
void AboutWindowTest::doubleClickSelectsTheWholeAddress_data() {
    QTest::addColumn<int>("part");
    QTest::newRow("on the name before the @") << 0;
    QTest::newRow("on the domain after the @") << 1;
    QTest::newRow("on the part after the last dot") << -1;
}
// clang-format on

void AboutWindowTest::doubleClickSelectsTheWholeAddress() {
    QFETCH(int, part);
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    auto* address = about->findChild<QLabel*>("lblAbout2");
    QVERIFY(address);
    QVERIFY(address->text().contains('@'));
    doubleClick(*address, onPart(*address, part));
    QCOMPARE(address->selectedText(), address->text());
    QVERIFY(!address->hasFocus());
    QCOMPARE(about->focusWidget(), nullptr);
}

// Where the desktop keeps a selection for the middle button, the double-clicked address is
// there for another program to paste.
void AboutWindowTest::doubleClickPutsTheAddressInTheSelection() {
    if (!QApplication::clipboard()->supportsSelection())
        QSKIP("This platform has no selection for the middle button.");
    if (!another_program::available())
        QSKIP("xclip is not installed");
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    auto* address = about->findChild<QLabel*>("lblAbout2");
    QVERIFY(address);
    const another_program::Holder other(QClipboard::Selection, "other text");
    QTRY_COMPARE(QApplication::clipboard()->text(QClipboard::Selection), QString("other text"));
    doubleClick(*address, onPart(*address, 1));
    QCOMPARE(another_program::read(QClipboard::Selection), address->text());
}

enum class BeforeTheMenu { nothing, doubleClick, dragOverTheName };
Q_DECLARE_METATYPE(BeforeTheMenu)

// clang-format off
void AboutWindowTest::addressMenuCopies_data() {
    QTest::addColumn<BeforeTheMenu>("before");
    QTest::addColumn<bool>("wholeAddress"); // else the name before the "@"
    QTest::newRow("after a double-click") << BeforeTheMenu::doubleClick << true;
    QTest::newRow("with nothing selected: the whole address") << BeforeTheMenu::nothing << true;
    QTest::newRow("after a drag over the name: the name") << BeforeTheMenu::dragOverTheName << false;
}
// clang-format on

void AboutWindowTest::addressMenuCopies() {
    QFETCH(BeforeTheMenu, before);
    QFETCH(bool, wholeAddress);
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    auto* address = about->findChild<QLabel*>("lblAbout2");
    QVERIFY(address);
    const QString name = address->text().left(address->text().indexOf('@'));
    const QString copied = wholeAddress ? address->text() : name;
    switch (before) {
    case BeforeTheMenu::nothing:
        break;
    case BeforeTheMenu::doubleClick:
        doubleClick(*address, onPart(*address, 0));
        break;
    case BeforeTheMenu::dragOverTheName:
        drag(*address, {0, onPart(*address, 0).y()},
             {address->fontMetrics().horizontalAdvance(name), onPart(*address, 0).y()});
        QCOMPARE(address->selectedText(), name);
        if (QApplication::clipboard()->supportsSelection() && another_program::available())
            QCOMPARE(another_program::read(QClipboard::Selection), name);
        break;
    }
    QApplication::clipboard()->clear();

    QPointer<QMenu> menu = openContextMenu(*address, onPart(*address, 1));
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction* copy = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLatin1String("&Copy")))
            copy = action;
    QVERIFY(copy);
    QVERIFY(copy->isEnabled());
    // Through the menu's window, as the user's click comes: a click sent to the menu itself
    // passes by the window's mouse handling, after which Qt 6.11 gives the next About's
    // first right-click no menu.
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                      menu->actionGeometry(copy).center());
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QTRY_VERIFY(!menu); // closed by the click, and gone
    QCOMPARE(address->selectedText(), copied);
    // Other programs paste it too.
    if (QApplication::clipboard()->supportsSelection() && another_program::available())
        QCOMPARE(another_program::read(QClipboard::Clipboard), copied);
}

// No buttons and no input fields: the address is a label like the others, and none of them
// takes the keyboard focus, by a click or by Tab.
void AboutWindowTest::holdsFourLabelsAndNothingThatTakesTheFocus() {
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    QCOMPARE(about->findChildren<QLabel*>().size(), 4);
    QStringList focusable;
    for (auto* widget : about->findChildren<QWidget*>())
        if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLineEdit*>(widget) ||
            qobject_cast<QAbstractButton*>(widget))
            focusable << widget->objectName();
    QCOMPARE(focusable, QStringList());

    auto* address = about->findChild<QLabel*>("lblAbout2");
    auto* text = about->findChild<QLabel*>("lblAbout1");
    QVERIFY(address && text);
    QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {},
                      address->mapTo(about, onPart(*address, 0)));
    QTest::keyClick(about, Qt::Key_Tab);
    QVERIFY(!address->hasFocus());
    QCOMPARE(about->focusWidget(), nullptr);
    // Its look is that of the text above it.
    QCOMPARE(address->font(), text->font());
    QCOMPARE(address->palette().color(QPalette::WindowText),
             text->palette().color(QPalette::WindowText));
    QCOMPARE(address->frameShape(), QFrame::NoFrame);
    QVERIFY(!address->autoFillBackground());
}

// clang-format off
void AboutWindowTest::enterAndEscapeDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}
// clang-format on

void AboutWindowTest::enterAndEscapeDoNothing() {
    QFETCH(int, key);
    QPointer<AboutWindow> about = clickAbout();
    QVERIFY(about);
    QTest::keyClick(about, Qt::Key(key));
    // A close the key queued would run here, and the deletion it leads to after it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(aboutWindow(), about);
    QVERIFY(!window->isEnabled());
}

void AboutWindowTest::refusesToCloseTheDisabledCalculator() {
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    // Another program is active, and the calculator is closed from its taskbar entry: the
    // calculator itself is never activated, so only the refused close brings About forward.
    QWidget other;
    other.setWindowTitle("another program");
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!about->isActiveWindow());

    QVERIFY(!requestClose(*window));
    QVERIFY(window->isVisible());
    QTRY_VERIFY(about->isActiveWindow());
    QCOMPARE(QGuiApplication::focusWindow(), about->windowHandle());
    QVERIFY(!other.isActiveWindow());
}

void AboutWindowTest::activatingTheDisabledCalculatorBringsAboutForward() {
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    about->showMinimized();
    QTRY_VERIFY(about->isMinimized());
    window->activateWindow();
    QTRY_VERIFY(!about->isMinimized());
    QTRY_VERIFY(about->isActiveWindow());
}

void AboutWindowTest::textFitsTheLabels() {
    AboutWindow* about = clickAbout();
    QVERIFY(about);
    const auto labels = about->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 4);
    for (auto* label : labels) {
        const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                             : label->fontMetrics().height();
        QVERIFY2(needed <= label->height(), qPrintable(label->objectName()));
        if (!label->wordWrap())
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    }
}

QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
