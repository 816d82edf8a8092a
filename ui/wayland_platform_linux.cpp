#include "wayland_platform.h"

#include <QLatin1String>

bool isWaylandPlatform(QStringView platformName) {
    // Qt matches platform plugin names regardless of case.
    return platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}
