#pragma once

// Readies the process for the windowing system before the application object exists.
// Returns false, having told the user why on stderr, when the program cannot show a
// window here at all.
bool prepareStartup();
