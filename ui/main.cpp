#include "appearance.h"
#include "main_window.h"
#include "program.h"
#include "shutdown.h"
#include "startup.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    if (!prepareStartup())
        return 1;
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window caption.
    QApplication::setApplicationName(TOLVARK_PRODUCT_NAME);
    QApplication::setApplicationVersion(TOLVARK_VERSION);
    QGuiApplication::setDesktopFileName(TOLVARK_APP_ID);
    // Both windows show the program's icon.
    QApplication::setWindowIcon(appearance::bookStackIcon());

    MainWindow mainWindow{QLocale()};
    assembleProgram(mainWindow);
    mainWindow.showAtStart();
    return finishRun(app.exec());
}
