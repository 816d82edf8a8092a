// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_window.h"

#include "appearance.h"
#include "platform/title_bar_buttons.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>

#include <array>

using appearance::twips;

namespace {

// The contact address, there to be copied into a mail program. A double-click selects all of
// it, where a label's own would select one word (its dots and "@" end words), and its context
// menu offers Copy, of the whole address when nothing is selected. It stays a label that takes
// no keyboard focus: the window has no input field.
class AddressLabel : public QLabel {
public:
    explicit AddressLabel(const QString& text, QWidget* parent)
        : QLabel(text, parent) {
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Set after the flags, which would make it take the focus on a click.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            QLabel::mouseDoubleClickEvent(event);
            return;
        }
        selectWholeAddress();
        event->accept();
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        // Selected first, so that the user sees what Copy copies.
        if (!hasSelectedText())
            selectWholeAddress();
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // In Qt's words for it, which a translation of Qt's texts carries.
        menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
                        [this] { QGuiApplication::clipboard()->setText(selectedText()); });
        menu->popup(event->globalPos());
        event->accept();
    }

private:
    void selectWholeAddress() {
        setSelection(0, int(text().size()));
        // Where the desktop keeps a selection for the middle button, as a selection made by
        // dragging over the label goes there too.
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection())
            clipboard->setText(text(), QClipboard::Selection);
    }
};

} // namespace

AboutWindow::AboutWindow() {
    setObjectName("frmAbout");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("About Tolvark...");
    // A close box and a system menu; neither minimize nor maximize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const QFont bold = appearance::font("MS Sans Serif", 8.25, true);
    QWidget* canvas = appearance::setUpParchmentWindow(*this, QSize(313, 192), bold);

    struct LabelEntry {
        const char* name;
        const char* text;
        QRect place;
        bool address;
    };
    const std::array<LabelEntry, 3> labels{{
        {"lblAbout1",
         "Tolvark's XP Calculator was created by Zorabin and is a small part of the whole "
         "Tolvark DM utility. If you found the XP Calculator useful and are interested about "
         "Tolvark and its features, contact Zorabin at:",
         twips(120, 480, 4455, 975), false},
        {"lblAbout2", TOLVARK_CONTACT_ADDRESS, twips(120, 1560, 2295, 255), true},
        {"lblAbout3",
         "Tolvark is a DM utility program that will (hopefully) have a combat organizer, dice "
         "roller, notes organizer, skill tables, spell lookup, and XP calculator. It is planned "
         "to be finished in June 2002.",
         twips(120, 1920, 4455, 855), false},
    }};
    auto* heading = new QLabel("About Tolvark", canvas);
    heading->setObjectName("lblWhatis");
    heading->setGeometry(twips(120, 120, 1695, 255));
    appearance::styleLabel(*heading, appearance::font("MS Sans Serif", 9.75, true),
                           appearance::titleColour);
    QStringList said{heading->text()};
    for (const LabelEntry& entry : labels) {
        QLabel* label =
            entry.address ? new AddressLabel(entry.text, canvas) : new QLabel(entry.text, canvas);
        label->setObjectName(entry.name);
        label->setGeometry(entry.place);
        label->setWordWrap(true);
        appearance::styleLabel(*label, bold);
        said << label->text();
    }
    // Orca presents a window that opens by its name, its role and its description, but none
    // of the labels in it: the window, with no control to take the focus, would open in
    // silence. The description holds every text, each ended as a sentence for speech to
    // pause after it, and says how the window closes, since Escape does not close it.
    for (QString& text : said)
        if (!text.endsWith('.') && !text.endsWith(':'))
            text += '.';
    said << QStringLiteral("Close with Alt+F4 or the close button.");
    setAccessibleDescription(said.join(' '));
}

void AboutWindow::bringToFront() {
    mapAgainIfTitleBarMinimized(*this);
    showNormal();
    raise();
    activateWindow();
}

void AboutWindow::closeEvent(QCloseEvent*) {
    // Not cancelled: Qt hides the window once this returns, and destroys it. Told while
    // this window still has the foreground, for the calculator to take it: once this one
    // is hidden, Windows hands the foreground to whichever window lies below, and then no
    // longer lets the program take it back.
    emit closed();
}
