#include "startup.h"

// The platform's own windowing is always there.
void prepareStartup(int, char*[]) {}
