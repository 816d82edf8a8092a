#include "startup.h"

#include "display_reach.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

std::optional<XConnectionProbe> xProbe;

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool prepareStartup(int argc, char* argv[]) {
    // A platform the user chose (offscreen for tests, wayland by hand) always wins.
    if (isSet("QT_QPA_PLATFORM") || choosesDisplayItself(argc, argv))
        return true;
    // Qt aborts with a core dump when no platform it is given can connect, so ask first.
    DisplayFacts facts;
    if (isSet("DISPLAY"))
        facts.xDisplay = std::getenv("DISPLAY");
    xProbe.emplace(std::getenv("DISPLAY"));
    facts.xReachable = xProbe->reached();
    facts.waylandNamed = isSet("WAYLAND_DISPLAY") || isSet("WAYLAND_SOCKET");
    facts.waylandReachable =
        waylandReachable(std::getenv("WAYLAND_DISPLAY"), std::getenv("WAYLAND_SOCKET"),
                         std::getenv("XDG_RUNTIME_DIR"));
    if (facts.waylandReachable)
        facts.waylandPluginInstalled = waylandPluginIn(qtPluginFolders());

    const DisplayChoice choice = chooseDisplay(facts);
    if (choice.platforms.empty()) {
        std::fprintf(stderr, "%s\n", choice.complaint.c_str());
        return false;
    }
    setenv("QT_QPA_PLATFORM", choice.platforms.c_str(), 1);
    return true;
}

void finishStartup() {
    xProbe.reset();
}
