#include "startup.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool prepareStartup() {
    // A platform the user chose (offscreen for tests, wayland by hand) always wins.
    if (isSet("QT_QPA_PLATFORM"))
        return true;
    if (isSet("DISPLAY")) {
        // Prefer X11 even on a Wayland desktop (through Xwayland): there the windows are
        // centred and the About window stays out of the taskbar, which a Wayland client
        // cannot ask for. Qt tries the plugins in order, so Wayland serves when the X
        // server cannot be reached.
        setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
        return true;
    }
    if (isSet("WAYLAND_DISPLAY"))
        return true;
    // Without this check Qt aborts with a core dump.
    std::fputs("tolvark-xp-calculator needs a graphical desktop: no X11 or Wayland display "
               "found\n",
               stderr);
    return false;
}
