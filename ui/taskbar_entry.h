#pragma once

class QWindow;

// Asks the window manager to leave the window out of the taskbar and the pager. Must be
// called after the native window exists and before it is first shown. Does nothing where
// the desktop is not X11.
void keepOutOfTaskbar(QWindow& window);
