// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <array>

QString firstCell(const QString& text) {
    // Unicode's mandatory breaks, CR LF ending at its CR, and the tab.
    static constexpr std::array<char16_t, 8> ends{u'\n',     u'\v',     u'\f',     u'\r',
                                                  u'\u0085', u'\u2028', u'\u2029', u'\t'};
    const auto end = std::find_first_of(text.cbegin(), text.cend(), ends.cbegin(), ends.cend());
    return text.first(end - text.cbegin());
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        setCursorPosition(0);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // Ctrl+V, Shift+Insert, and under the X11 key scheme Ctrl+Shift+Insert too, with
    // which QLineEdit would paste the selection instead.
    if (event->matches(QKeySequence::Paste)) {
        pasteFromOutside(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    // Else QLineEdit moves the cursor to the click and drops the selection.
    middleClickOnSelection_ = event->button() == Qt::MiddleButton && selectionPastes() &&
                              selectionHolds(event->position().toPoint());
    if (middleClickOnSelection_) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && selectionPastes()) {
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
        // Nothing to paste leaves the selected text in place.
        if (!middleClickOnSelection_)
            deselect();
        else if (text.isEmpty())
            return;
        pasteFromOutside(text);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Its Paste, found by QLineEdit's own words for it.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (!action->text().startsWith(pasteText))
            continue;
        action->disconnect(this);
        connect(action, &QAction::triggered, this, [this] {
            pasteFromOutside(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::dropEvent(QDropEvent* event) {
    // Text moved within the box is QLineEdit's own to undo.
    const bool fromOutside = event->source() != this;
    if (fromOutside)
        startUndoStep();
    const QString text = event->mimeData()->text();
    const QString kept = firstCell(text);
    if (kept.size() == text.size()) {
        QLineEdit::dropEvent(event);
    } else {
        // The same drop with the first cell only.
        QMimeData firstCellOnly;
        firstCellOnly.setText(kept);
        QDropEvent shortened(event->position(), event->possibleActions(), &firstCellOnly,
                             event->buttons(), event->modifiers(), event->type());
        shortened.setDropAction(event->dropAction());
        QLineEdit::dropEvent(&shortened);
        event->setDropAction(shortened.dropAction());
        event->setAccepted(shortened.isAccepted());
    }
    if (fromOutside)
        startUndoStep();
}

bool TextBox::selectionPastes() {
    return QGuiApplication::clipboard()->supportsSelection();
}

bool TextBox::selectionHolds(QPoint point) {
    const int at = cursorPositionAt(point);
    return hasSelectedText() && at >= selectionStart() && at <= selectionEnd();
}

void TextBox::pasteFromOutside(const QString& text) {
    startUndoStep();
    insert(firstCell(text));
    startUndoStep();
}

void TextBox::startUndoStep() {
    if (text().isEmpty()) {
        clear();
        return;
    }
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    selectAll(); // moves the cursor from the start to the end
    if (length == 0)
        setCursorPosition(cursor);
    else if (cursor == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}
