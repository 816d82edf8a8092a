// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_choice.h"

#include <QDir>
#include <QLatin1String>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Finds out which desktop the environment and the command line point to, and words the line shown
// when none could be used. desktopNames takes a snapshot, and the probing and the wording work
// from it instead of the environment, so they still hold once a variable has been removed. Both
// let a set WAYLAND_SOCKET take precedence over the socket path. An unset variable is kept apart
// from an empty one, because the two lead to different results.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return value;
}

// The command line as Qt reads it: one dash or two, the last of each option winning.
std::optional<std::string> option(int argc, char* argv[], const char* name) {
    std::optional<std::string> value;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        // A match takes the next argument whatever it looks like and steps over it. An option in
        // last place has no value and is ignored: "-display :1 -display" gives ":1".
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0 && i + 1 < argc)
            value = argv[++i];
    }
    return value;
}

// WAYLAND_SOCKET as the Wayland client reads it: a whole decimal number, an open socket.
bool isOpenSocket(const std::string& descriptor) {
    if (descriptor.empty())
        return false;
    // strtol reports overflow through errno but does not clear it on success, so an older error
    // would otherwise count against a good number.
    errno = 0;
    char* end = nullptr;
    const long fd = std::strtol(descriptor.c_str(), &end, 10);
    struct stat status {};
    // The range is checked before the cast to int, and fstat fails on a closed descriptor. "7x" is
    // refused because reading stops at the x.
    return errno == 0 && *end == '\0' && fd >= 0 && fd <= INT_MAX &&
           fstat(static_cast<int>(fd), &status) == 0 && S_ISSOCK(status.st_mode);
}

bool listensAt(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit with its terminating null, which the copy below includes: Linux has 108
    // bytes here, so 107 characters at most.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // A socket file outlives a compositor that crashed: only a listener answers a connect.
    // One too busy to take the connection at once is still there.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const bool answered =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        errno == EAGAIN;
    // The result is settled before this call, which may overwrite errno.
    close(fd);
    return answered;
}

std::string quoted(const std::string& value) {
    return '"' + value + '"';
}

const char* const pluginMissing =
    "but Qt's Wayland platform plugin is not installed: install the qt6-wayland package";

// Opens nothing itself: a display that has a name is taken to have failed already.
std::string xTried(const DesktopNames& names) {
    if (!names.xDisplay)
        return "DISPLAY is not set";
    if (names.xDisplay->empty())
        return "DISPLAY is empty";
    return "the X display " + *names.xDisplay + " cannot be opened";
}

// The tests run from the first obstacle to the last: nothing to connect to, no plugin, then a
// failure although both were there. `answers` has to come from the same names, or the line would
// contradict itself.
std::string waylandTried(const DesktopNames& names, bool answers, bool plugin) {
    if (names.waylandSocket) {
        if (!answers)
            return "WAYLAND_SOCKET (" + quoted(*names.waylandSocket) +
                   ") names no open connection to a compositor";
        if (!plugin)
            return "WAYLAND_SOCKET hands down a connection to a Wayland compositor, " +
                   std::string(pluginMissing);
        return "the Wayland connection WAYLAND_SOCKET hands down (" + quoted(*names.waylandSocket) +
               ") failed";
    }
    const std::string path = waylandSocketPath(names);
    if (path.empty())
        return "XDG_RUNTIME_DIR, where the Wayland socket lies, " +
               (names.runtimeDir ? "is " + quoted(*names.runtimeDir) + ", not an absolute path"
                                 : std::string("is not set"));
    if (!answers)
        return "no Wayland compositor listens at " + path;
    if (!plugin)
        return "a Wayland compositor answers at " + path + ", " + pluginMissing;
    return "the Wayland compositor at " + path + " refused the connection";
}

} // namespace

DesktopNames desktopNames(int argc, char* argv[]) {
    DesktopNames names;
    names.xDisplay = option(argc, argv, "display");
    // Only a missing option falls back to the variable; an empty value on the command line stands.
    if (!names.xDisplay)
        names.xDisplay = variable("DISPLAY");
    names.waylandSocket = variable("WAYLAND_SOCKET");
    names.waylandDisplay = variable("WAYLAND_DISPLAY");
    names.runtimeDir = variable("XDG_RUNTIME_DIR");
    return names;
}

bool platformChosen(int argc, char* argv[]) {
    // Qt takes an empty QT_QPA_PLATFORM for none.
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    return (chosen && *chosen) || option(argc, argv, "platform");
}

std::string waylandSocketPath(const DesktopNames& names) {
    // The default replaces an unset name only. With /run/user/1000 as the runtime folder, unset
    // gives /run/user/1000/wayland-0 and empty gives /run/user/1000/.
    std::string name = names.waylandDisplay.value_or("wayland-0");
    if (!name.empty() && name.front() == '/')
        return name;
    if (!names.runtimeDir || names.runtimeDir->empty() || names.runtimeDir->front() != '/')
        return {};
    return *names.runtimeDir + "/" + name;
}

bool compositorAnswers(const DesktopNames& names) {
    if (names.waylandSocket)
        return isOpenSocket(*names.waylandSocket);
    // An empty path needs no check here, since listensAt answers false for it.
    return listensAt(waylandSocketPath(names));
}

bool waylandPluginIn(const QStringList& pluginFolders) {
    for (const QString& folder : pluginFolders) {
        const QDir platforms(folder + QLatin1String("/platforms"));
        // A folder that does not exist lists as empty, so the search moves on to the next one.
        if (!platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

std::string noDesktopLine(const DesktopNames& names, bool compositorAnswers,
                          bool waylandPluginInstalled) {
    return "tolvark-xp-calculator cannot show its window: " + xTried(names) + ", and " +
           waylandTried(names, compositorAnswers, waylandPluginInstalled);
}

bool isWaylandPlatform(QStringView platformName) {
    // Qt matches platform plugin names regardless of case.
    return platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}
