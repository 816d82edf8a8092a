/*
 * Finds out which display servers answer and turns that into a platform list for Qt or one line of
 * complaint. The probes try real connections, to the X server through xcb and to the compositor
 * through its Unix socket, while the plugin search looks through Qt's folders on disk. Their
 * results reach the decision only as plain facts, so choosing touches neither the environment nor
 * a display. The X connection stays open as long as its probe object lives; the Wayland one is
 * closed at once.
 */
#include "display_reach.h"

#include <QDir>
#include <QLibraryInfo>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char* const program = "tolvark-xp-calculator";

bool isSet(const char* value) {
    return value && *value;
}

} // namespace

// The first case that fits wins. With both displays reachable and the plugin installed the answer
// is "xcb;wayland", which Qt tries in that order.
DisplayChoice chooseDisplay(const DisplayFacts& facts) {
    const bool wayland = facts.waylandReachable && facts.waylandPluginInstalled;
    if (facts.xReachable)
        return {wayland ? "xcb;wayland" : "xcb", {}};
    if (wayland)
        return {"wayland", {}};
    // Only a missing plugin can lead here, as a reachable compositor with one has already
    // returned.
    if (facts.waylandReachable)
        return {{},
                std::string(program) +
                    " can reach only a Wayland compositor, and Qt's Wayland platform plugin "
                    "is not installed: install the qt6-wayland package"};
    const bool xNamed = !facts.xDisplay.empty();
    if (!xNamed && !facts.waylandNamed)
        return {{},
                std::string(program) +
                    " needs a graphical desktop: no X11 or Wayland display found"};
    // With DISPLAY ":0" and a Wayland name both set, this ends as "cannot reach the X display :0
    // or a Wayland compositor".
    std::string complaint = std::string(program) + " cannot reach ";
    if (xNamed)
        complaint += "the X display " + facts.xDisplay;
    if (xNamed && facts.waylandNamed)
        complaint += " or ";
    if (facts.waylandNamed)
        complaint += "a Wayland compositor";
    return {{}, complaint};
}

bool choosesDisplayItself(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Drops one of two dashes, so "--platform" is compared as "-platform". A lone "-" is left
        // alone, its second character being the terminator.
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        if (std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "-display") == 0)
            return true;
    }
    return false;
}

XConnectionProbe::XConnectionProbe(const char* display) {
    if (!isSet(display))
        return;
    // A connection is made even when it fails, and must be freed either way.
    connection_ = xcb_connect(display, nullptr);
}

bool XConnectionProbe::reached() const {
    // Null when no display was named, which counts as not reached.
    return connection_ && xcb_connection_has_error(connection_) == 0;
}

XConnectionProbe::~XConnectionProbe() {
    if (connection_)
        xcb_disconnect(connection_);
}

bool waylandReachable(const char* waylandDisplay, const char* waylandSocket,
                      const char* runtimeDir) {
    // A socket handed down by the compositor that started the program.
    if (waylandSocket)
        return true;
    // Where the Wayland client looks: an absolute name as it stands, any other (even an
    // empty one) in the runtime folder, and wayland-0 there when no name is given.
    const std::string name = waylandDisplay ? waylandDisplay : "wayland-0";
    std::string path;
    if (!name.empty() && name.front() == '/')
        path = name;
    else if (runtimeDir && runtimeDir[0] == '/')
        path = std::string(runtimeDir) + "/" + name;
    else
        return false;

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminator is copied too, so a path exactly as long as the array is already too long.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // A socket file outlives a compositor that crashed: only a listener answers a connect.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return reached;
}

bool waylandPluginIn(const QStringList& pluginFolders) {
    for (const QString& folder : pluginFolders) {
        const QDir platforms(folder + QLatin1String("/platforms"));
        // A folder that does not exist simply lists nothing, and the search goes on to the next.
        if (!platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

QStringList qtPluginFolders() {
    QStringList folders =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Qt's own folder comes last and is there even when QT_PLUGIN_PATH is unset.
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    return folders;
}
