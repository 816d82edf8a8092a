// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

// Usage: x11_panel HEIGHT
// A panel along the bottom of the screen, HEIGHT pixels high, as a desktop's taskbar is: a
// dock window whose strut reserves its strip, so that the window manager leaves the strip
// out of the work area (_NET_WORKAREA) where it places windows. It stays until it is ended
// or the X server goes.
#include "x11_atom.h"

#include <xcb/xcb.h>

#include <array>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int height = argc == 2 ? std::atoi(argv[1]) : 0;
    if (height <= 0) {
        std::fprintf(stderr, "usage: x11_panel HEIGHT\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "x11_panel: cannot reach the X server\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t* screen = screens.data;
    const uint16_t width = screen->width_in_pixels;

    const xcb_window_t panel = xcb_generate_id(connection);
    const uint32_t background = screen->white_pixel;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, panel, screen->root, 0,
                      static_cast<int16_t>(screen->height_in_pixels - height), width,
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, &background);

    // Where it is put: the program's place and size (PPosition, PSize), which the window
    // manager keeps.
    std::array<uint32_t, 18> sizeHints{};
    sizeHints[0] = 4 | 8;
    sizeHints[1] = 0;
    sizeHints[2] = static_cast<uint32_t>(screen->height_in_pixels - height);
    sizeHints[3] = width;
    sizeHints[4] = static_cast<uint32_t>(height);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, panel, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, sizeHints.size(), sizeHints.data());
    const xcb_atom_t dock = internAtom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, panel,
                        internAtom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // Left, right, top and bottom, then the start and end of each strip: the bottom one
    // spans the whole width.
    const std::array<uint32_t, 12> strut{
        0, 0, 0, static_cast<uint32_t>(height), 0, 0, 0, 0, 0, 0, 0, width - 1u};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, panel,
                        internAtom(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32,
                        strut.size(), strut.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, panel,
                        internAtom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4,
                        strut.data());
    xcb_map_window(connection, panel);
    xcb_flush(connection);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
