// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ends the program once its event loop has returned `exitCode`, where the platform needs
// more than returning from main(); otherwise returns `exitCode` for main() to return.
int finishRun(int exitCode);
