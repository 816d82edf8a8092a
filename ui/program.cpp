#include "program.h"

#include "about_window.h"
#include "main_window.h"

void assembleProgram(MainWindow& calculator) {
    QObject::connect(&calculator, &MainWindow::aboutRequested, &calculator,
                     [&calculator] { openAbout(calculator); });
}
