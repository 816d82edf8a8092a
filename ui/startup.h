#pragma once

// Readies the process for the windowing system before the application object exists.
// Returns false, having told the user why on stderr, when the program cannot show a
// window here at all. The command line, where given, may choose the platform itself.
bool prepareStartup(int argc = 0, char* argv[] = nullptr);

// Lets go of what prepareStartup held for the windowing system; call once the application
// object exists and has connected to it.
void finishStartup();
