#include "taskbar_entry.h"

#include <QGuiApplication>
#include <QMetaObject>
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
    if (SUCCEEDED(taskbar->HrInit()))
        taskbar->DeleteTab(reinterpret_cast<HWND>(window.winId()));
    taskbar->Release();
}

// The shell gives a window its button back each time it is shown, so the button goes
// again once the window is on screen.
class ButtonRemover : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWindow*>(watched);
            // Once the show has reached the shell, on the next turn of the event loop.
            QMetaObject::invokeMethod(
                window, [window] { deleteTaskbarButton(*window); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void keepOutOfTaskbar(QWindow& window) {
    // Only the Windows platform has native windows with buttons; offscreen tests have none.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    // Before the first show too, so that the window never appears with a button.
    deleteTaskbarButton(window);
    window.installEventFilter(new ButtonRemover(&window));
}
