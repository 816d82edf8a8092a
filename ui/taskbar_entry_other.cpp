#include "taskbar_entry.h"

// Desktops without a way to ask for this keep the window's taskbar entry.
void keepOutOfTaskbar(QWindow&) {}
