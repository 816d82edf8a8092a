#include "shutdown.h"

// Returning from main() ends the program cleanly here.
int finishRun(int exitCode) {
    return exitCode;
}
