// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Readies the process for the windowing system; call before the application object exists.
// Where no window can be shown at all, the application's construction ends the program with
// exit status 1, having told the user why in one line on stderr. The command line, where
// given, may choose the platform itself.
void prepareStartup(int argc = 0, char* argv[] = nullptr);
