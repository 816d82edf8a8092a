#include "startup.h"

#include <QFont>

bool prepareStartup(int, char*[]) {
    // Qt's default (GDI) font database, which reads every font Windows has. "MS Sans
    // Serif" is a bitmap font there, drawn without the emboldening its bold captions need
    // and in one pixel size whatever the screen's scale: its outline successor, which every
    // Windows has, stands in for it.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QStringLiteral("Microsoft Sans Serif"));
    return true;
}

// Nothing is held for the windowing system here.
void finishStartup() {}
