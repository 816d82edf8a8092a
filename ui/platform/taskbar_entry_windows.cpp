// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "taskbar_entry.h"

#include <QGuiApplication>
#include <QObject>
#include <QWindow>

#include <shobjidl.h>
#include <windows.h>

namespace {

// Asks the shell to drop the window's taskbar button. The window keeps a normal caption
// and no owner; an owned window would have no button either, but it would have an owner.
void deleteTaskbarButton(const QWindow& window) {
    ITaskbarList* taskbar = nullptr;
    if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList,
                                reinterpret_cast<void**>(&taskbar))))
        return;
    // Qt hands out the native window as an integer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const auto handle = reinterpret_cast<HWND>(window.winId());
    if (SUCCEEDED(taskbar->HrInit()))
        taskbar->DeleteTab(handle);
    taskbar->Release();
}

// The shell gives a window its button back each time it is shown, so the button goes
// again once the show has reached the shell, on the next turn of the event loop.
class ButtonRemover : public QObject {
public:
    explicit ButtonRemover(QWindow& window)
        : QObject(&window)
        , window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && pending_ == 0)
            pending_ = startTimer(0);
        return false;
    }

    void timerEvent(QTimerEvent*) override {
        killTimer(pending_);
        pending_ = 0;
        deleteTaskbarButton(window_);
    }

private:
    QWindow& window_;
    int pending_ = 0;
};

} // namespace

void keepOutOfTaskbar(QWindow& window) {
    // Only the Windows platform has native windows with buttons; offscreen tests have none.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    // Before the first show too, so that the window never appears with a button.
    deleteTaskbarButton(window);
    window.installEventFilter(new ButtonRemover(window));
}
