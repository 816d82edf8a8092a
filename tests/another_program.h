// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

// Another program on the X11 desktop, xclip, that reads the clipboard or the middle button's
// selection, or holds text in one of them, as the user's other programs do: what the program
// offers must reach them through the X server, not only Qt's own copy.
namespace another_program {

inline bool available() {
    return !QStandardPaths::findExecutable("xclip").isEmpty();
}

inline QString selectionName(QClipboard::Mode mode) {
    return mode == QClipboard::Selection ? "primary" : "clipboard";
}

// What the other program reads; a null string when it read nothing. The event loop runs
// meanwhile, for this program to answer the other's request.
inline QString read(QClipboard::Mode mode) {
    QProcess xclip;
    xclip.start("xclip", {"-o", "-selection", selectionName(mode)});
    if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000)) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    if (xclip.exitStatus() != QProcess::NormalExit || xclip.exitCode() != 0)
        return {};
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// Holds `text` in the clipboard or the selection while it lives, until a program takes it.
class Holder {
public:
    Holder(QClipboard::Mode mode, const QString& text) {
        xclip_.start("xclip", {"-quiet", "-i", "-selection", selectionName(mode)});
        xclip_.write(text.toUtf8());
        xclip_.closeWriteChannel();
    }
    ~Holder() {
        xclip_.kill();
        xclip_.waitForFinished();
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

private:
    QProcess xclip_;
};

} // namespace another_program
