#include "startup.h"

#include <cstdlib>

void prepareStartup(int, char*[]) {
    // A platform the user chose (offscreen for tests) always wins.
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen && *chosen)
        return;
    // Qt's DirectWrite font database, which draws the bold captions bold wherever
    // DirectWrite runs; under Wine the default GDI one draws them in the regular face.
    _putenv_s("QT_QPA_PLATFORM", "windows:fontengine=directwrite");
}
