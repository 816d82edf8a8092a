#include "startup.h"

// The platform's own windowing is always there.
bool prepareStartup() {
    return true;
}
