// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "title_bar_buttons.h"

#include "platform_choice.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QRegion>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

// On a Wayland compositor that leaves decorations to its clients (weston, GNOME), Qt 6.4
// draws the title bar itself with its "bradient" decoration, whose close, maximize and
// minimize buttons are drawn and answered on every window, whatever its flags or size
// hints say. Its maximize button on a fixed window asks the compositor to maximize it;
// weston then configures the whole screen, Qt keeps the fixed size, and weston ends the
// program with a protocol error ("xdg_surface geometry does not match the configured
// maximized state"), losing what the user typed. Qt offers no public way to leave a button
// out, so the buttons the window does not offer are taken out of its input region: they
// are still drawn, and a click on them reaches nobody.

namespace {

// The decoration's geometry in Qt 6.4, in the surface's pixels: its margins, and its
// buttons, 18 pixels square, from the right end of the title bar: close, maximize,
// minimize, 5 pixels apart, 8 from the right edge, centred in the 30-pixel title bar.
const QMargins bradientMargins(3, 30, 3, 3);
constexpr int buttonSize = 18;
constexpr int buttonSpacing = 5;
constexpr int buttonsRightMargin = 8;

QRect bradientButton(int surfaceWidth, int fromRight) {
    const int right = surfaceWidth - buttonsRightMargin - fromRight * (buttonSize + buttonSpacing);
    return {right - buttonSize, (bradientMargins.top() - buttonSize) / 2, buttonSize, buttonSize};
}

class ButtonMask : public QObject {
public:
    using QObject::QObject;

    // Watches the widget until it is shown, then its window, which the decoration frames:
    // the mask follows the surface's size.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            if (event->type() == QEvent::Resize)
                apply(window);
        } else if (event->type() == QEvent::Show) {
            watchWindow();
        }
        return false;
    }

private:
    // The window the mask is for: the widget's own, once it is shown.
    QWidget& widget() const { return *static_cast<QWidget*>(parent()); }

    void watchWindow() {
        QWindow* window = widget().windowHandle();
        if (watching_ || !window)
            return;
        watching_ = true;
        window->installEventFilter(this);
        apply(window);
    }

    // The decoration's margins tell it from the compositor's own title bar (no margins)
    // and from another decoration plugin. Qt 6.4 takes a window's mask in the surface's
    // pixels, decoration included, and later versions in the window's own: the mask is
    // set for 6.4 alone.
    void apply(QWindow* window) const {
        if (window->frameMargins() != bradientMargins)
            return;
        const int width = window->width() + bradientMargins.left() + bradientMargins.right();
        const int height = window->height() + bradientMargins.top() + bradientMargins.bottom();
        QRegion input(0, 0, width, height);
        const Qt::WindowFlags flags = widget().windowFlags();
        const bool fixed = widget().minimumSize() == widget().maximumSize();
        if (fixed || !(flags & Qt::WindowMaximizeButtonHint))
            input -= bradientButton(width, 1);
        if (!(flags & Qt::WindowMinimizeButtonHint))
            input -= bradientButton(width, 2);
        if (window->mask() != input)
            window->setMask(input);
    }

    bool watching_ = false;
};

// From Qt 6.5 the buttons cannot be masked (see ButtonMask::apply), and the decoration asks
// the compositor to maximize the window all the same. Weston 16 does, and Qt 6.11 then shows
// the fixed contents in a corner of a whole-screen window. A window that may not be
// maximized is put back as soon as it is. (A minimize is asked of the compositor without a
// word to the window; see mapAgainIfTitleBarMinimized.)
class StaysUnmaximized : public QObject {
public:
    explicit StaysUnmaximized(QWidget* window)
        : QObject(window) {
        // After the state change is handled, as a change made by the user would be.
        unmaximizeSoon_.setSingleShot(true);
        unmaximizeSoon_.setInterval(0);
        connect(&unmaximizeSoon_, &QTimer::timeout, this, &StaysUnmaximized::unmaximize);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && maximized() && !maximizable())
            unmaximizeSoon_.start();
        return false;
    }

private:
    QWidget& widget() const { return *static_cast<QWidget*>(parent()); }
    bool maximized() const { return widget().windowState() & Qt::WindowMaximized; }
    bool maximizable() const {
        return widget().minimumSize() != widget().maximumSize() &&
               (widget().windowFlags() & Qt::WindowMaximizeButtonHint);
    }
    void unmaximize() {
        if (maximized())
            widget().setWindowState(widget().windowState() & ~Qt::WindowMaximized);
    }

    QTimer unmaximizeSoon_;
};

} // namespace

void keepTitleBarButtonsToFlags(QWidget& window) {
    if (!isWaylandPlatform(QGuiApplication::platformName()))
        return;
    // Qt 6.4 alone takes a mask over the decoration (see ButtonMask::apply).
    if (QLibraryInfo::version() < QVersionNumber(6, 5))
        window.installEventFilter(new ButtonMask(&window));
    else
        window.installEventFilter(new StaysUnmaximized(&window));
}

void mapAgainIfTitleBarMinimized(QWidget& window) {
    // Qt 6.4 keeps the click from the button (ButtonMask); later ones cannot tell that the
    // compositor minimized the window, so it is mapped anew whenever the user reaches for it.
    if (!isWaylandPlatform(QGuiApplication::platformName()) ||
        QLibraryInfo::version() < QVersionNumber(6, 5) ||
        (window.windowFlags() & Qt::WindowMinimizeButtonHint) || !window.isVisible())
        return;
    window.hide();
    window.show();
}
