#include "startup.h"

// The platform's own windowing is always there.
bool prepareStartup(int, char*[]) {
    return true;
}

// Nothing is held for the windowing system here.
void finishStartup() {}
