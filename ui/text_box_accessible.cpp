// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextLayout>

// The boxes show their text as it is: no password echo, no validator and no placeholder,
// which Qt's interface also answers for.

TextBoxAccessible::TextBoxAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {
    // Qt reports objects connected to a controlling signal as controlled by the box, so these two
    // feed its accessible relations.
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

// The cast holds because the constructor takes nothing but a QLineEdit.
QLineEdit& TextBoxAccessible::box() const {
    return *static_cast<QLineEdit*>(widget());
}

// With the cursor at 3, -2 becomes 3; other offsets pass through unchanged, -1 included, which
// Qt's boundary functions take as the end of the text.
int TextBoxAccessible::resolved(int offset) const {
    return offset == -2 ? cursorPosition() : offset;
}

QString TextBoxAccessible::text(QAccessible::Text t) const {
    // An empty box falls through to Qt's answer, as do the name and description.
    if (t == QAccessible::Value && !box().text().isEmpty())
        return box().text();
    return QAccessibleWidget::text(t);
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString& text) {
    // QLineEdit::setText also clears the undo history and puts the cursor at the end.
    if (t == QAccessible::Value)
        box().setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State TextBoxAccessible::state() const {
    // Starts from Qt's state so that focus, visibility and the like are kept.
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = box().isReadOnly();
    state.selectableText = true;
    return state;
}

// Each cast must come before the conversion to void*: the interfaces are separate bases at
// different addresses, and the caller casts the pointer straight back to the interface it asked
// for.
void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Qt's signature, as for setSelection below.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
QString TextBoxAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes to name, but the run still counts: for "1800" it is 0 to 4, the end exclusive.
    return {};
}

int TextBoxAccessible::characterCount() const {
    // Counted in UTF-16 units, as QLineEdit counts cursor positions, so the offsets agree.
    return int(box().text().size());
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    // A reversed range must stop here: mid() takes a negative length as "to the end", so 3 to 2 of
    // "1800" would give "0".
    if (startOffset > endOffset)
        return {};
    return box().text().mid(startOffset, endOffset - startOffset);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    // Qt's version finds the boundaries through text() and characterCount() above, but does not
    // know -2.
    return QAccessibleTextInterface::textBeforeOffset(resolved(offset), boundaryType, startOffset,
                                                      endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAfterOffset(resolved(offset), boundaryType, startOffset,
                                                     endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAtOffset(resolved(offset), boundaryType, startOffset,
                                                  endOffset);
}

int TextBoxAccessible::cursorPosition() const {
    return box().cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position) {
    // This also drops the selection.
    box().setCursorPosition(position);
}

int TextBoxAccessible::selectionCount() const {
    // A QLineEdit selects one stretch at most, so 0 is the one valid selection index below.
    return box().hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    // -1 for both, as Qt has it, when nothing is selected.
    *startOffset = box().selectionStart();
    *endOffset = box().selectionEnd();
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    // Replaces what was selected, as the box cannot hold a second selection.
    setSelection(0, startOffset, endOffset);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit wants a length: 1 to 3 becomes start 1, length 2. A reversed 3 to 1 gives length
    // -2, selecting the same text with the cursor at 1.
    if (selectionIndex == 0)
        box().setSelection(startOffset, endOffset - startOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        box().deselect();
}

QRect TextBoxAccessible::characterRect(int offset) const {
    // As Qt places it: from the start of the text's line, below the top margin.
    const QString character = text(offset, offset + 1);
    // Offsets outside the text, the one just past its end included, get an empty rectangle.
    if (character.isEmpty())
        return {};
    // A layout of its own measures where the character starts; createLine() is valid only between
    // beginLayout() and endLayout().
    QTextLayout layout(box().displayText(), box().font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QFontMetrics metrics(box().font());
    const QPoint topLeft(int(line.cursorToX(offset)), box().textMargins().top());
    return {box().mapToGlobal(topLeft),
            QSize(metrics.horizontalAdvance(character), metrics.height())};
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    // Gives the nearest cursor position, so a point right of the text yields its length.
    return box().cursorPositionAt(box().mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The box scrolls to keep its cursor in view. The start goes last, so the cursor stays there.
    box().setCursorPosition(endIndex);
    box().setCursorPosition(startIndex);
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    // Edits a copy and sets it whole, with setText's effects on undo and cursor: 1 to 3 of "1800"
    // leaves "10".
    box().setText(box().text().remove(startOffset, endOffset - startOffset));
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    box().setText(box().text().insert(offset, text));
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // One setText, so listeners never see the text half replaced: "25" over 1 to 3 of "1800" gives
    // "1250". Equal offsets insert.
    box().setText(box().text().replace(startOffset, endOffset - startOffset, text));
}
