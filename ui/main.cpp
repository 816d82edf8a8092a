#include "main_window.h"
#include "program.h"
#include "shutdown.h"
#include "startup.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    if (!prepareStartup(argc, argv))
        return 1;
    QApplication app(argc, argv);
    finishStartup();
    const std::unique_ptr<MainWindow> calculator = setUpProgram(QLocale());
    calculator->showAtStart();
    return finishRun(app.exec());
}
