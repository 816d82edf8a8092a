// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>
#include <string>

// The Linux platform choice: X11 first, then Wayland, unless the user chose; and what the
// program tells the user when Qt could start neither.

// Where Qt's platforms look for a desktop, each as set (nullopt when not set).
struct DesktopNames {
    std::optional<std::string> xDisplay; // DISPLAY
    std::optional<std::string> waylandDisplay;
    std::optional<std::string> runtimeDir; // XDG_RUNTIME_DIR
};

DesktopNames desktopNames();

// Whether the user chose the platform, by QT_QPA_PLATFORM or -platform (also with two
// dashes) on the command line.
bool platformChosen(int argc, char* argv[]);

// The socket the Wayland client connects to: WAYLAND_DISPLAY (wayland-0 when it is not
// set) in the runtime folder, or as it is when it is an absolute path. Empty when a name in
// the runtime folder has no runtime folder.
std::string waylandSocketPath(const DesktopNames& names);

// Whether a Wayland compositor listens at the socket the Wayland client connects to.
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
