// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>
#include <string>

// The Linux platform choice: X11 first, then Wayland, unless the user chose; and what the
// program tells the user when Qt could start none of the platforms it was given.

// Where Qt's platforms look for a desktop, each as set (nullopt when not set). Read before
// the application object exists: the Wayland client takes WAYLAND_SOCKET out of the
// environment once it has read it.
struct DesktopNames {
    std::optional<std::string> xDisplay; // -display on the command line, else DISPLAY
    std::optional<std::string> waylandSocket;
    std::optional<std::string> waylandDisplay;
    std::optional<std::string> runtimeDir; // XDG_RUNTIME_DIR
};

DesktopNames desktopNames(int argc, char* argv[]);

// Whether the user chose the platform, by QT_QPA_PLATFORM or -platform (also with two
// dashes) on the command line.
bool platformChosen(int argc, char* argv[]);

// The socket the Wayland client connects to when WAYLAND_SOCKET is not set: an absolute
// WAYLAND_DISPLAY as it stands, any other name (even an empty one, wayland-0 when it is not
// set) in the runtime folder. Empty when the runtime folder is not an absolute path, where
// the client gives up.
std::string waylandSocketPath(const DesktopNames& names);

// Whether a compositor is there for the Wayland client: one listens at its socket, or
// WAYLAND_SOCKET is an open socket handed down by the compositor that started the program.
bool compositorAnswers(const DesktopNames& names);

// Whether one of these plugin folders holds a Wayland platform plugin of Qt's.
bool waylandPluginIn(const QStringList& pluginFolders);

// The one line that says what was tried, and what to install when only the plugin is
// missing.
std::string noDesktopLine(const DesktopNames& names, bool compositorAnswers,
                          bool waylandPluginInstalled);

// Whether Qt's platform of this name is one of its Wayland platforms (wayland, wayland-egl
// and the like), which all share the Wayland client's teardown.
bool isWaylandPlatform(QStringView platformName);
