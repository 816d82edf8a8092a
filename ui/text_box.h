// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QString>

// Text from outside up to its first line break or tab. A copied spreadsheet cell ends with a
// line break, and a copied row's cells are parted by tabs: a box would show them as blanks
// yet read them as part of the number, refusing "9" as not one. The first cell is kept.
QString firstCell(const QString& text);

// The calculator's text box. Once the user moves on to another control, it shows its text
// from the first digit again, so that a long share never reads as its last digits. A
// context menu or another window leaves the selection and scroll as they are, for the
// menu's Copy and for the user's return. Pasted or dropped text ends at its first line
// break or tab, so that what a box shows is what it holds, and each paste is a step of its
// own for undo. Every key that pastes pastes the clipboard; where there is a selection for
// the middle button, a middle click on the box's selected text pastes over it, as GTK's
// entries do. All else is left to QLineEdit. Its class name tells the program's
// accessibility factory to describe it to screen readers (TextBoxAccessible).
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static bool selectionPastes();
    // Whether the point lies on the selected text, its ends included.
    bool selectionHolds(QPoint point);
    // In place of the selection, or at the cursor: the text's first cell, as one step that
    // undo takes back alone, as it does QLineEdit's own paste.
    void pasteFromOutside(const QString& text);
    // QLineEdit begins a new step of undo when its cursor moves, or when it is cleared. The
    // cursor is moved and put back, the selection with it; an empty box is cleared.
    void startUndoStep();

    bool middleClickOnSelection_ = false;
};
