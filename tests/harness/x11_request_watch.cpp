// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, as the X server receives them from any client, every MapWindow request and every
// change of a window's _NET_WM_STATE, one line each, so that a desktop test can see what a
// program asked for before its window was mapped, even when the window manager rewrites
// the property afterwards:
//   map 0x400010
//   state 0x400010 append _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER
// Prints "ready" once recording runs. Uses the X server's RECORD extension on $DISPLAY.
#include "x11_atom.h"

#include <xcb/record.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

uint32_t word(const uint8_t* data) {
    uint32_t value;
    std::memcpy(&value, data, sizeof value); // the clients here share the machine's byte order
    return value;
}

uint16_t half(const uint8_t* data) {
    uint16_t value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

std::string atomName(xcb_connection_t* connection, xcb_atom_t atom) {
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    if (!reply)
        return std::to_string(atom);
    std::string name(xcb_get_atom_name_name(reply),
                     static_cast<std::size_t>(xcb_get_atom_name_name_length(reply)));
    std::free(reply);
    return name;
}

// One request as the client sent it; `size` is what is left of the recorded data.
void report(xcb_connection_t* connection, xcb_atom_t netWmState, const uint8_t* request,
            std::size_t size) {
    if (request[0] == XCB_MAP_WINDOW && size >= 8) {
        std::printf("map 0x%x\n", word(request + 4));
    } else if (request[0] == XCB_CHANGE_PROPERTY && size >= 24 && word(request + 8) == netWmState &&
               request[16] == 32) {
        const char* mode = request[1] == XCB_PROP_MODE_APPEND    ? "append"
                           : request[1] == XCB_PROP_MODE_PREPEND ? "prepend"
                                                                 : "replace";
        std::printf("state 0x%x %s", word(request + 4), mode);
        const std::size_t count = word(request + 20);
        for (std::size_t i = 0; i < count && 24 + 4 * (i + 1) <= size; ++i)
            std::printf(" %s", atomName(connection, word(request + 24 + 4 * i)).c_str());
        std::printf("\n");
    }
    std::fflush(stdout);
}

} // namespace

int main() {
    // Recording takes a connection of its own: it answers with an endless stream of replies.
    xcb_connection_t* control = xcb_connect(nullptr, nullptr);
    xcb_connection_t* recorder = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(control) || xcb_connection_has_error(recorder)) {
        std::fprintf(stderr, "x11_request_watch: cannot reach the X server\n");
        return 1;
    }
    const xcb_query_extension_reply_t* record = xcb_get_extension_data(control, &xcb_record_id);
    if (!record || !record->present) {
        std::fprintf(stderr, "x11_request_watch: the X server has no RECORD extension\n");
        return 1;
    }
    const xcb_atom_t netWmState = internAtom(control, "_NET_WM_STATE");

    const xcb_record_context_t context = xcb_generate_id(control);
    xcb_record_range_t range{};
    range.core_requests.first = XCB_MAP_WINDOW;
    range.core_requests.last = XCB_CHANGE_PROPERTY;
    const xcb_record_client_spec_t everyone = XCB_RECORD_CS_ALL_CLIENTS;
    xcb_generic_error_t* error = xcb_request_check(
        control, xcb_record_create_context_checked(control, context, 0, 1, 1, &everyone, &range));
    if (error) {
        std::fprintf(stderr, "x11_request_watch: cannot record (error %d)\n", error->error_code);
        return 1;
    }

    // The RECORD protocol's categories of what it sends.
    constexpr uint8_t fromClient = 1;
    constexpr uint8_t startOfData = 4;
    const auto cookie = xcb_record_enable_context(recorder, context);
    bool started = false;
    while (xcb_record_enable_context_reply_t* reply =
               xcb_record_enable_context_reply(recorder, cookie, nullptr)) {
        if (reply->category == startOfData && !started) {
            started = true;
            std::printf("ready\n");
            std::fflush(stdout);
        } else if (reply->category == fromClient) {
            const uint8_t* data = xcb_record_enable_context_data(reply);
            std::size_t left =
                static_cast<std::size_t>(xcb_record_enable_context_data_length(reply));
            while (left >= 4) {
                const std::size_t length = 4u * half(data + 2);
                if (length == 0 || length > left)
                    break; // a big request, never one of the two watched here
                report(control, netWmState, data, length);
                data += length;
                left -= length;
            }
        }
        std::free(reply);
    }
    return 0;
}
