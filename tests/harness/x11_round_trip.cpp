// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

// Usage: x11_round_trip [--repaint] WINDOW
// Returns once the program that owns WINDOW has handled every event it was sent before: a
// desktop test's proof that a key or click it sent has had its effect, or never will.
// With --repaint, the window is first covered and uncovered, so that when this returns, the
// program has also drawn it anew with whatever those events changed in it.
//
// The window is pinged (_NET_WM_PING) twice, the second time after the first answer. A
// program answers a ping as it reads it from the X server, in order with the other events,
// but may hand an event it read with it to its windows only after answering; the second
// ping is read after that hand-over. Exits 1 when an answer has not come within 20 seconds
// or the window is gone.
#include "x11_atom.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Whether the event is the program's answer, on the root window, to the ping marked `mark`.
bool isAnswer(const xcb_generic_event_t* event, xcb_window_t root, xcb_atom_t protocols,
              xcb_atom_t ping, uint32_t mark) {
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    return message->window == root && message->type == protocols && message->format == 32 &&
           message->data.data32[0] == ping && message->data.data32[1] == mark;
}

bool pingAndWait(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                 xcb_atom_t protocols, xcb_atom_t ping, uint32_t mark) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    // The timestamp field carries the mark: the answer is the ping sent back unchanged.
    message.data.data32[0] = ping;
    message.data.data32[1] = mark;
    message.data.data32[2] = window;
    const auto sent = xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                             reinterpret_cast<const char*>(&message));
    if (xcb_generic_error_t* error = xcb_request_check(connection, sent)) {
        std::fprintf(stderr, "x11_round_trip: window 0x%x cannot be pinged\n", window);
        std::free(error);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (true) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool answered = isAnswer(event, root, protocols, ping, mark);
            std::free(event);
            if (answered)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
    std::fprintf(stderr, "x11_round_trip: window 0x%x did not answer its ping\n", window);
    return false;
}

// The X server's time now, from the change of a property on a window of our own: the
// pings carry real times, as the window manager's do, since a program may take their
// times as the server's.
uint32_t serverTime(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const xcb_window_t own = xcb_generate_id(connection);
    const uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, own, screen.root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &watch);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, own, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, nullptr);
    xcb_flush(connection);
    uint32_t time = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (changed)
            time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        std::free(event);
        if (changed)
            break;
    }
    xcb_destroy_window(connection, own);
    return time;
}

// Covers the window with one of our own and takes that away again: the X server asks the
// program to draw what was covered, as soon as it has handled what came before.
void exposeWindow(xcb_connection_t* connection, const xcb_screen_t& screen, xcb_window_t window) {
    xcb_get_geometry_reply_t* place =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, screen.root, 0, 0), nullptr);
    if (place && origin) {
        const xcb_window_t cover = xcb_generate_id(connection);
        const uint32_t values[] = {screen.black_pixel, 1};
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, cover, screen.root, origin->dst_x,
                          origin->dst_y, place->width, place->height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(connection, cover);
        xcb_destroy_window(connection, cover);
    }
    std::free(place);
    std::free(origin);
}

} // namespace

int main(int argc, char* argv[]) {
    const bool repaint = argc == 3 && std::strcmp(argv[1], "--repaint") == 0;
    if (argc != 2 && !repaint) {
        std::fprintf(stderr, "usage: x11_round_trip [--repaint] WINDOW\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[argc - 1], nullptr, 0));
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "x11_round_trip: cannot reach the X server\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    // The answer goes to the root window, to the clients that watch its changes (Qt) or its
    // children's (as EWMH has it).
    const uint32_t watch = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &watch);
    const xcb_atom_t protocols = internAtom(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = internAtom(connection, "_NET_WM_PING");

    if (repaint)
        exposeWindow(connection, *screens.data, window);
    const uint32_t now = serverTime(connection, *screens.data);
    const bool answered = pingAndWait(connection, root, window, protocols, ping, now) &&
                          pingAndWait(connection, root, window, protocols, ping, now + 1);
    xcb_disconnect(connection);
    return answered ? 0 : 1;
}
