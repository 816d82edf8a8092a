#include "appearance.h"
#include "main_window.h"
#include "program.h"
#include "shutdown.h"
#include "startup.h"
#include "window_accessibility.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    prepareStartup(argc, argv);
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window caption.
    QApplication::setApplicationName(TOLVARK_PRODUCT_NAME);
    QApplication::setApplicationVersion(TOLVARK_VERSION);
    QGuiApplication::setDesktopFileName(TOLVARK_APP_ID);
    // Before any widget exists: the first text box would otherwise lay out its empty text
    // in the desktop's font, loading a font file nothing shows.
    QApplication::setFont(appearance::applicationFont());
    // Both windows show the program's icon.
    QApplication::setWindowIcon(appearance::bookStackIcon());

    announceWindowsAsFrames();
    MainWindow mainWindow{QLocale()};
    assembleProgram(mainWindow);
    mainWindow.showAtStart();
    return finishRun(app.exec());
}
