// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the texts of each shown top-level window whose title starts with the text given, and
// of every control in it, one a line as UTF-8, a line break inside a text written as \n. The
// installer test reads the installer's pages through it: what a page says is in its
// controls, which no X11 tool reads.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

// WM_GETTEXT, which Windows carries across processes; GetWindowText reads only captions there.
std::wstring textOf(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return text;
}

void printText(HWND window) {
    std::wstring line;
    for (const wchar_t c : textOf(window)) {
        if (c == L'\n')
            line += L"\\n";
        else if (c != L'\r')
            line += c;
    }
    std::puts(utf8(line).c_str());
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
    printText(control);
    return TRUE;
}

BOOL CALLBACK printIfNamed(HWND window, LPARAM titleStart) {
    const auto* start = reinterpret_cast<const wchar_t*>(titleStart);
    if (IsWindowVisible(window) && textOf(window).rfind(start, 0) == 0) {
        printText(window);
        EnumChildWindows(window, printControl, 0);
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("Usage: print_window_texts TITLE-START\n", stderr);
        return 2;
    }
    EnumWindows(printIfNamed, reinterpret_cast<LPARAM>(argv[1]));
    return 0;
}
