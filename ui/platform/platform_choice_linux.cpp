// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_choice.h"

#include <QDir>
#include <QLatin1String>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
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

// A console or a login without a desktop; an X display that has gone, as one forwarded
// over ssh does.
std::string xTried(const DesktopNames& names) {
    if (!names.xDisplay)
        return "DISPLAY is not set";
    return "the X display " + *names.xDisplay + " cannot be opened";
}

std::string waylandTried(const DesktopNames& names, bool answers, bool plugin) {
    const std::string path = waylandSocketPath(names);
    // A user switched with su or sudo, which leave the runtime folder behind.
    if (path.empty())
        return "XDG_RUNTIME_DIR, where the Wayland socket lies, is not set";
    // No compositor, or one that crashed.
    if (!answers)
        return "no Wayland compositor listens at " + path;
    // A Wayland desktop without Xwayland, where qt6-wayland was not installed.
    if (!plugin)
        return "a Wayland compositor answers at " + path +
               ", but Qt's Wayland platform plugin is not installed: install the qt6-wayland "
               "package";
    // Both there, and still Qt's Wayland platform did not start.
    return "the Wayland compositor at " + path + " refused the connection";
}

} // namespace

DesktopNames desktopNames() {
    return {variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("XDG_RUNTIME_DIR")};
}

bool platformChosen(int argc, char* argv[]) {
    // Qt takes an empty QT_QPA_PLATFORM for none.
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen && *chosen)
        return true;
    // The command line as Qt reads it: one dash or two, with a value after it.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

std::string waylandSocketPath(const DesktopNames& names) {
    std::string name = names.waylandDisplay.value_or("wayland-0");
    // The Wayland client takes an absolute name as it is, without the runtime folder.
    if (name.starts_with('/'))
        return name;
    if (!names.runtimeDir)
        return {};
    return *names.runtimeDir + "/" + name;
}

bool compositorAnswers(const DesktopNames& names) {
    return listensAt(waylandSocketPath(names));
}

bool waylandPluginIn(const QStringList& pluginFolders) {
    for (const QString& folder : pluginFolders) {
        const QDir platforms(folder + QLatin1String("/platforms"));
        // One plugin from Qt 6.11; wayland-generic and wayland-egl ones before.
        const QStringList names{QStringLiteral("libqwayland.so"),
                                QStringLiteral("libqwayland-*.so")};
        if (!platforms.entryList(names, QDir::Files).isEmpty())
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
