// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "platform_choice.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// A message Qt gave while it looked for a platform, kept until one has started.
struct HeldMessage {
    QtMsgType type;
    QByteArray category, file, function; // null where Qt gave none
    int line;
    QString text;
};

// Qt calls its message handler and pre-routine as plain functions, with no object of the
// program's, so what they share lives at file level.
QtMessageHandler qtHandler = nullptr; // the handler before ours
bool platformsOurs = false;           // the platforms are the program's choice, not the user's
std::mutex heldLock;
std::vector<HeldMessage> held; // clazy:exclude=non-pod-global-static

const char* orNull(const QByteArray& bytes) {
    return bytes.isNull() ? nullptr : bytes.constData();
}

void whileAPlatformStarts(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // No platform started; Qt aborts once this returns, so the program ends here.
        if (platformsOurs) {
            const DesktopNames names = desktopNames();
            const std::string line = noDesktopLine(
                names, compositorAnswers(names), waylandPluginIn(QCoreApplication::libraryPaths()));
            std::fprintf(stderr, "%s\n", line.c_str());
        } else {
            // Qt's words name the platform the user chose and the ones there are.
            qtHandler(type, context, text);
        }
        std::fflush(nullptr);
        std::_Exit(1);
    }
    if (!platformsOurs) {
        qtHandler(type, context, text);
        return;
    }
    const std::lock_guard lock(heldLock);
    // Qt tells here that a platform of the list did not start: what it said while it tried
    // is answered by the next one, or by the program's line.
    if (context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0) {
        held.clear();
        return;
    }
    held.push_back({type, QByteArray(context.category), QByteArray(context.file),
                    QByteArray(context.function), context.line, text});
}

// Run by Qt once the application has its platform: what that platform said is shown.
void platformStarted() {
    qInstallMessageHandler(qtHandler);
    std::vector<HeldMessage> said;
    {
        const std::lock_guard lock(heldLock);
        said.swap(held);
    }
    for (const HeldMessage& message : said) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        qtHandler(message.type, context, message.text);
    }
}

} // namespace

void prepareStartup(int argc, char* argv[]) {
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // A platform the user chose (offscreen for tests, wayland by hand) always wins. Else X11
    // first, where the windows are centred and the About window stays out of the taskbar,
    // which a Wayland client cannot ask for; Qt tries the next when one cannot start.
    platformsOurs = !platformChosen(argc, argv);
    if (platformsOurs)
        setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
    qtHandler = qInstallMessageHandler(whileAPlatformStarts);
    qAddPreRoutine(platformStarted);
}
