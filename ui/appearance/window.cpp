// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window.h"

#include "pictures.h"
#include "platform/title_bar_buttons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace appearance {
namespace {

// Paints the parchment, unscaled, from its top-left corner.
class ParchmentCanvas : public QWidget {
public:
    explicit ParchmentCanvas(QWidget* parent)
        : QWidget(parent) {
        // The picture covers the whole window, so nothing needs erasing first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, parchment(size()));
    }
};

} // namespace

QWidget* setUpParchmentWindow(QWidget& window, QSize clientSize, const QFont& controlFont) {
    // A plain widget rather than a QMainWindow, whose layout machinery pages in code that a
    // fixed window with one canvas does not use.
    auto* canvas = new ParchmentCanvas(&window);
    // Set before the controls exist, so that none of them lays out its text in the
    // desktop's font first.
    canvas->setFont(controlFont);
    canvas->setGeometry(QRect(QPoint(0, 0), clientSize));
    window.setFixedSize(clientSize);
    // Windows otherwise gives a fixed-size window a sizing border, which lets the user
    // resize and maximize it; other platforms ignore the hint.
    window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    keepTitleBarButtonsToFlags(window);
    return canvas;
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
}

} // namespace appearance
