// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the text on the Windows clipboard, as UTF-8. The desktop test reads the program's
// fields through it: under Wine the hand-over to the X11 clipboard drops copies.
// Usage: print_clipboard               the text now
//        print_clipboard --sequence    the clipboard's sequence number, which each change
//                                      of its contents raises
//        print_clipboard --after N     the text, once the sequence number is no longer N: once
//                                      the program has copied something; exits 3 when that
//                                      has not happened within 10 seconds
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The text, or false where the clipboard is open elsewhere or holds none.
bool printText() {
    if (!OpenClipboard(nullptr))
        return false;
    bool printed = false;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            const int size =
                WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
            std::string utf8(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
            WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
            std::fputs(utf8.c_str(), stdout);
            GlobalUnlock(data);
            printed = true;
        }
    }
    CloseClipboard();
    return printed;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--sequence") == 0) {
        std::printf("%lu\n", GetClipboardSequenceNumber());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--after") == 0) {
        const DWORD before = std::strtoul(argv[2], nullptr, 10);
        // The program holds the clipboard open while it fills it: it is read once it lets go.
        const ULONGLONG deadline = GetTickCount64() + 10000;
        while (GetTickCount64() < deadline) {
            if (GetClipboardSequenceNumber() != before && printText())
                return 0;
            Sleep(20);
        }
        std::fputs("print_clipboard: nothing was copied\n", stderr);
        return 3;
    }
    return printText() ? 0 : 1;
}
