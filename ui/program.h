// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class MainWindow;
class QLocale;

// Sets the application up as the program: its names (the desktop matches them to the
// launcher), its icon, its font and how screen readers are told of its windows; then makes
// the calculator window for `locale`, joined to the About window it opens. Call once the
// QApplication exists and before any widget does. main() and every test that builds the
// windows start the program through this, so that none of it goes untested.
std::unique_ptr<MainWindow> setUpProgram(const QLocale& locale);
