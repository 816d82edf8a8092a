#pragma once

#include <QStringView>

// Whether Qt's platform of this name is one of its Wayland platforms (wayland, wayland-egl
// and the like), which all share the Wayland client's teardown.
bool isWaylandPlatform(QStringView platformName);
