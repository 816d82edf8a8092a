// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "announcement.h"
#include "appearance.h"
#include "captions.h"
#include "input_error_report.h"
#include "locale_number_text.h"
#include "text_box.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using appearance::twips;
using award::Field;

namespace {

constexpr auto index(Field field) {
    return static_cast<std::size_t>(field);
}

// The Calculate command's view of the window's five text boxes, which notes the fields
// it wrote.
class TextBoxFields : public award::CalculatorFields {
public:
    TextBoxFields(const std::array<QLineEdit*, 5>& boxes, const QLocale& locale)
        : boxes_(boxes)
        , locale_(locale) {}
    // Read in the digits the command knows; the box itself keeps what the user typed.
    std::string text(Field field) const override {
        return asciiNumberText(boxes_[index(field)]->text(), locale_).toStdString();
    }
    void setText(Field field, const std::string& text) override {
        QLineEdit* box = boxes_[index(field)];
        box->setText(QString::fromStdString(text));
        // Show a long share from its first digits, not its last.
        box->setCursorPosition(0);
        written_[index(field)] = true;
    }
    const std::array<bool, 5>& written() const { return written_; }

private:
    const std::array<QLineEdit*, 5>& boxes_;
    std::array<bool, 5> written_{};
    const QLocale& locale_;
};

// A warning box, as QMessageBox::warning shows it, whose text takes no focus: Orca 51 reads
// an alert's labels only where they take none, and Qt 6.11 lets this one take it, which
// left the alert heard as its title and its button alone.
void showWarning(QWidget& window, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("XP Calculator"), message, QMessageBox::Ok,
                    &window);
    if (auto* text = box.findChild<QLabel*>("qt_msgbox_label"))
        text->setFocusPolicy(Qt::NoFocus);
    box.exec();
}

} // namespace

namespace {

using TextBoxes = std::array<QLineEdit*, 5>;

// The five text boxes, in tab order, which puts "Calculate XP" between the inputs and the
// outputs.
TextBoxes makeTextBoxes(QWidget& canvas, const QFont& font) {
    struct Entry {
        Field field;
        const char* name;
        const char* toolTip;
        QRect place;
    };
    const std::array<Entry, 5> entries{{
        {Field::challengeRating, "txtPartycr", "Enter Encounter's CR", twips(120, 360, 375, 285)},
        {Field::averageLevel, "txtPartylvl", "Enter the Party's Average Level",
         twips(120, 720, 375, 285)},
        {Field::partySize, "txtPartysize", "Enter The Party's Size", twips(120, 1080, 375, 285)},
        {Field::totalXp, "txtPartytotal", "The Total XP Earned", twips(120, 1680, 615, 285)},
        {Field::eachXp, "txtPartyeach", "The XP Earned for Each Party Member",
         twips(120, 2040, 615, 285)},
    }};
    TextBoxes boxes{};
    for (const Entry& entry : entries) {
        auto* box = new TextBox(&canvas);
        box->setObjectName(entry.name);
        box->setToolTip(entry.toolTip);
        box->setGeometry(entry.place);
        appearance::styleTextBox(*box, font);
        boxes[index(entry.field)] = box;
    }
    return boxes;
}

struct Buttons {
    QPushButton* calculate;
    QPushButton* about;
};

// Outside a dialog no push button is a default one: Enter runs nothing in this window.
Buttons makeButtons(QWidget& canvas, const QFont& bold) {
    struct Entry {
        const char* name;
        const char* text;
        QRect place;
    };
    const auto make = [&](const Entry& entry, const QFont& font) {
        auto* button = new QPushButton(entry.text, &canvas);
        button->setObjectName(entry.name);
        button->setFont(font);
        button->setGeometry(entry.place);
        return button;
    };
    const Buttons buttons{
        make({"cmdCalculate", "Calculate XP", twips(960, 1320, 1695, 255)},
             appearance::font("Arial", 8.25, true)),
        make({"cmdAbout", "About Tolvark...", twips(960, 2400, 1695, 255)}, bold)};
    buttons.calculate->setToolTip("Click to Calculate XP Gained");
    return buttons;
}

// The captions, each the buddy of the box it names, and the title.
void makeCaptions(QWidget& canvas, const QFont& bold, const TextBoxes& boxes) {
    struct Entry {
        const char* name;
        const char* text;
        QRect place;
        Field captions;
    };
    // The names are the window's own: lblPartytotal captions the share per member and lbl
    // the total, whatever their names suggest.
    const std::array<Entry, 5> entries{{
        {"lblCr", caption::challengeRating, twips(600, 360, 255, 285), Field::challengeRating},
        {"lblPl", caption::averageLevel, twips(600, 720, 1455, 285), Field::averageLevel},
        {"lblPartysize", caption::partySize, twips(600, 1080, 975, 285), Field::partySize},
        {"lblPartytotal", caption::eachXp, twips(840, 2040, 1575, 285), Field::eachXp},
        {"lbl", caption::totalXp, twips(840, 1680, 1575, 285), Field::totalXp},
    }};
    for (const Entry& entry : entries) {
        auto* label = new QLabel(entry.text, &canvas);
        label->setObjectName(entry.name);
        label->setGeometry(entry.place);
        appearance::styleLabel(*label, bold);
        label->setBuddy(boxes[index(entry.captions)]);
    }
    auto* title = new QLabel("Tolvark's XP Calculator", &canvas);
    title->setObjectName("lblXPCalc");
    title->setGeometry(twips(120, 0, 2655, 255));
    appearance::styleLabel(*title, appearance::font("MS Sans Serif", 9.75, true),
                           appearance::titleColour);
}

// A one-pixel rule from (120, 1440) to (960, 1440) twips.
void makeRule(QWidget& canvas) {
    auto* line = new QFrame(&canvas);
    line->setObjectName("Line1");
    line->setGeometry(twips(120, 1440, 960 - 120, 15));
    appearance::styleRule(*line);
}

void orderTabs(const TextBoxes& boxes, const Buttons& buttons) {
    const auto box = [&](Field field) { return boxes[index(field)]; };
    const std::array<QWidget*, 7> order{box(Field::challengeRating),
                                        box(Field::averageLevel),
                                        box(Field::partySize),
                                        buttons.calculate,
                                        box(Field::totalXp),
                                        box(Field::eachXp),
                                        buttons.about};
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

} // namespace

MainWindow::MainWindow(const QLocale& locale, QWidget* parent)
    : QWidget(parent)
    , locale_(locale)
    , reportError_(showWarning)
    , calculate_(award::runCalculate) {
    setObjectName("frmMain");
    setWindowTitle("XP Calculator");
    // A fixed border that can be minimized but not maximized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    const QFont plain = appearance::font("MS Sans Serif", 8.25, false);
    const QFont bold = appearance::font("MS Sans Serif", 8.25, true);
    QWidget* canvas = appearance::setUpParchmentWindow(*this, QSize(184, 184), plain);
    textBoxes_ = makeTextBoxes(*canvas, plain);
    const Buttons buttons = makeButtons(*canvas, bold);
    makeCaptions(*canvas, bold, textBoxes_);
    makeRule(*canvas);
    announcement_ = new Announcement(canvas);
    // The buttons lie above the labels where their boxes overlap.
    buttons.calculate->raise();
    buttons.about->raise();
    orderTabs(textBoxes_, buttons);

    connect(buttons.calculate, &QPushButton::clicked, this, &MainWindow::cmdCalculateClicked);
    connect(buttons.about, &QPushButton::clicked, this, &MainWindow::aboutRequested);
}

void MainWindow::setErrorReporter(ErrorReporter reporter) {
    reportError_ = std::move(reporter);
}

void MainWindow::setCalculateCommand(CalculateCommand command) {
    calculate_ = std::move(command);
}

QLineEdit& MainWindow::textBox(Field field) const {
    return *textBoxes_[index(field)];
}

void MainWindow::showAtStart() {
    appearance::centreOnScreen(*this);
    show();
    textBox(Field::challengeRating).setFocus(Qt::OtherFocusReason);
    // Decoded while the window manager maps the window, not after it is exposed, so that
    // the first paint comes sooner.
    appearance::parchment(size());
}

void MainWindow::cmdCalculateClicked() {
    const QString separator = locale_.decimalPoint();
    TextBoxFields fields(textBoxes_, locale_);
    // Nothing may escape into Qt's event loop, which cannot unwind. In every case the
    // fields stay as the command left them.
    try {
        calculate_(fields, separator.toStdString());
    } catch (const award::InputError& error) {
        // The user is told which field to mend.
        const InputErrorReport report =
            reportFor(error.cause(), separator, !textBox(Field::eachXp).text().isEmpty());
        reportError_(*this, report.message);
        QLineEdit& box = textBox(report.field);
        box.setFocus(Qt::OtherFocusReason);
        box.selectAll();
    } catch (...) {
        reportError_(*this, unexpectedFailureMessage());
    }
    // After a message, which the screen reader has read, and the focus's move.
    announceOutcome(fields.written());
}

void MainWindow::announceOutcome(const std::array<bool, 5>& written) {
    // Nothing written but defaults: the message has said why.
    if (!written[index(Field::totalXp)])
        return;
    const QString total =
        QStringLiteral("%1 %2").arg(caption::totalXp, textBox(Field::totalXp).text());
    const QString share = textBox(Field::eachXp).text();
    if (written[index(Field::eachXp)])
        announcement_->announce(QStringLiteral("%1, %2 %3.").arg(total, caption::eachXp, share));
    else if (share.isEmpty())
        announcement_->announce(
            QStringLiteral("%1. %2 not worked out.").arg(total, caption::eachXp));
    else
        announcement_->announce(QStringLiteral("%1. %2 not worked out; it still holds %3.")
                                    .arg(total, caption::eachXp, share));
}

void MainWindow::setMainEnabled(bool on) {
    // Recorded on the way off alone: once off, the window has no focus left to record.
    if (!on && isEnabled())
        focusBeforeDisabling_ = focusWidget();
    setEnabled(on);
    // Disabling drops the focus; give it back to where the user left it.
    if (on && focusBeforeDisabling_)
        focusBeforeDisabling_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showMain() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !isEnabled())
        emit reachedWhileDisabled();
    return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While the About window is open the calculator takes no input, its close box
    // included; the window manager still sends the request, so refuse it here.
    if (!isEnabled()) {
        event->ignore();
        emit reachedWhileDisabled();
        return;
    }
    QWidget::closeEvent(event);
}
