// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it took until its first window was mapped and
// fully painted, and its resident memory once idle. Needs an X server with a window
// manager. Usage: startup_probe PROGRAM [ARGS...]; prints "MILLISECONDS RSS_KIB".
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Measures a program's start from outside, through the X server. main subscribes to map and damage
// events on the root window before it forks, so that early ones are not missed. The first map that
// yields a client area fixes the rectangle to watch, and the damage inside it is summed until the
// sum reaches its area, which stops the clock. The first such window is taken for the program's
// own, so the display must be otherwise quiet.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    long area() const { return long(width) * height; }
    Rect intersected(const Rect& o) const {
        const int left = std::max(x, o.x), top = std::max(y, o.y);
        const int right = std::min(x + width, o.x + o.width);
        const int bottom = std::min(y + height, o.y + o.height);
        // Rectangles that are apart or merely touch give an empty result with area 0, so they add
        // nothing to a sum.
        return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : Rect{};
    }
};

// Skips the six characters of the label; strtol then passes the blanks and stops before the unit.
// Gives -1 when the process is gone or has no such line.
long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The client area of a frame the window manager mapped: its largest child, in root
// coordinates.
Rect clientOf(xcb_connection_t* c, xcb_window_t root, xcb_window_t frame) {
    Rect best;
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr);
    if (!tree)
        return best;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr);
        // A child's geometry is relative to its frame, while damage on the root comes in root
        // coordinates, so the child's origin is translated.
        auto* t = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, children[i], root, 0, 0), nullptr);
        // A reply is null when its request failed, for instance because the window has vanished.
        // Both replies belong to the caller, and free accepts null.
        if (g && t && long(g->width) * g->height > best.area())
            best = {t->dst_x, t->dst_y, g->width, g->height};
        free(g);
        free(t);
    }
    free(tree);
    return best;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &events);
    const auto* damageExtension = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) {
        std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    // The extension requires the version to be negotiated before its other requests; the reply
    // itself is not needed.
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        // Reached only if execvp fails. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }

    Rect client;
    long painted = 0;
    double milliseconds = -1;
    const Clock::time_point giveUp = start + std::chrono::seconds(20);
    while (milliseconds < 0 && Clock::now() < giveUp) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            // Polling with a short sleep, unlike a blocking wait, lets the loop notice the
            // 20-second limit when no events arrive.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        // The top bit marks events sent by another client and is masked off to get the plain type.
        const uint8_t type = event->response_type & 0x7f;
        // An empty result from clientOf leaves the area at 0, so the next map is tried; damage
        // before a client is found is not counted.
        if (type == XCB_MAP_NOTIFY && client.area() == 0) {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            client = clientOf(c, root, map->window);
        } else if (type == damageExtension->first_event + XCB_DAMAGE_NOTIFY && client.area()) {
            auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            const Rect drawn{notify->area.x, notify->area.y, notify->area.width,
                             notify->area.height};
            painted += drawn.intersected(client).area();
            if (painted >= client.area())
                milliseconds =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        free(event);
        xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
        xcb_flush(c);
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // idle
    // The memory must be read before the program is stopped, since its figures vanish with it.
    const long rss = residentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    // Tested after the cleanup, so a timeout leaves no child process behind either.
    if (milliseconds < 0) {
        std::fprintf(stderr, "startup_probe: %s showed no painted window\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %ld\n", milliseconds, rss);
}
