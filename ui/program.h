#pragma once

class MainWindow;

// Puts the program together around its calculator window: "About Tolvark..." opens the
// About window. main() and the tests assemble it alike.
void assembleProgram(MainWindow& calculator);
