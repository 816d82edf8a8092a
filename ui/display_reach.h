#pragma once

#include <QStringList>

#include <string>

// What the program can learn about the desktop before Qt loads a platform plugin, which
// aborts the process when it cannot connect.
struct DisplayFacts {
    std::string xDisplay; // DISPLAY; empty when it is not set
    bool xReachable = false;
    bool waylandNamed = false; // WAYLAND_DISPLAY or WAYLAND_SOCKET is set
    bool waylandReachable = false;
    bool waylandPluginInstalled = false;
};

struct DisplayChoice {
    std::string platforms; // for QT_QPA_PLATFORM; empty when no window can be shown
    std::string complaint; // the one line telling the user why, when `platforms` is empty
};

// The platforms to try, X11 first: there the windows are centred and the About window stays
// out of the taskbar, which a Wayland client cannot ask for.
DisplayChoice chooseDisplay(const DisplayFacts& facts);

// Whether the command line names the platform or the display for Qt (-platform, -display,
// also with two dashes), which then decides alone.
bool choosesDisplayItself(int argc, char* argv[]);

struct xcb_connection_t;

// A connection to the X server at `display` (a DISPLAY value), held until Qt has made its
// own: an X server with no other client resets itself when its last client leaves, and a
// connection made while it resets fails.
class XConnectionProbe {
public:
    explicit XConnectionProbe(const char* display);
    ~XConnectionProbe();
    XConnectionProbe(const XConnectionProbe&) = delete;
    XConnectionProbe& operator=(const XConnectionProbe&) = delete;

    bool reached() const;

private:
    xcb_connection_t* connection_ = nullptr;
};

// Whether a compositor listens where Qt's Wayland client would connect, given
// WAYLAND_DISPLAY, WAYLAND_SOCKET and XDG_RUNTIME_DIR (each null when not set). A set
// WAYLAND_SOCKET counts as reached: it is a connection already made.
bool waylandReachable(const char* waylandDisplay, const char* waylandSocket,
                      const char* runtimeDir);

// Whether one of these plugin folders holds a Wayland platform plugin of Qt's.
bool waylandPluginIn(const QStringList& pluginFolders);

// The folders Qt loads plugins from.
QStringList qtPluginFolders();
