// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// In the real program's windows, on a real display: how long the About window takes to
// open until it is painted, and whether many presses and About windows leave memory behind.
#include "about_opener.h"
#include "about_window.h"
#include "main_window.h"
#include "program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// Takes the second field of a line such as "VmRSS:   51234 kB": dropping the six characters of the
// label and the blanks leaves 51234. Gives -1 where the file cannot be opened or has no such line.
long residentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Notes when the About window's picture has been painted.
class PaintWatcher : public QObject {
public:
    bool painted = false;
    // Installed on the application, it sees events before their receivers do, so `painted` turns
    // true just before the widget draws. It returns false to let every event go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        // A child's paint counts too, since window() leads to its top-level window. Once true, the
        // flag stays so until the timing loop clears it.
        if (auto* widget = qobject_cast<QWidget*>(watched))
            painted = painted || qobject_cast<AboutWindow*>(widget->window()) != nullptr;
        return false;
    }
};

AboutOpener& opener(MainWindow& window) {
    return *window.findChild<AboutOpener*>(QString(), Qt::FindDirectChildrenOnly);
}

// Closes through the native window's close event, as the window system would. Outside a running
// event loop processEvents() leaves deleteLater() objects alive, so their deletion is forced here;
// otherwise they would pile up and look like a leak.
void closeAbout(MainWindow& window) {
    if (AboutWindow* about = opener(window).aboutWindow()) {
        QCloseEvent close;
        QApplication::sendEvent(about->windowHandle(), &close);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The fixed seed gives every call the same texts, so rounds can be compared. The pool reaches
// failures too: a total of 300 shared by 1e-307 overflows a double.
void stress(MainWindow& window) {
    QRandomGenerator random(20021);
    const QStringList pool{"", "0", "1", "4", "7", "11", "-3", "2.5", "x", "1e-307"};
    auto* calculate = window.findChild<QPushButton*>("cmdCalculate");
    for (int i = 0; i < 10'000; ++i) {
        for (award::Field field :
             {award::Field::challengeRating, award::Field::averageLevel, award::Field::partySize})
            window.textBox(field).setText(pool[random.bounded(pool.size())]);
        calculate->click();
    }
    auto* about = window.findChild<QPushButton*>("cmdAbout");
    for (int i = 0; i < 500; ++i) {
        about->click();
        QCoreApplication::processEvents();
        closeAbout(window);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Declared after `app`, so the window is destroyed before the application its widgets need.
    const std::unique_ptr<MainWindow> calculator = setUpProgram(QLocale::c());
    MainWindow& window = *calculator;
    window.setErrorReporter([](QWidget&, const QString&) {});
    window.showAtStart();
    QElapsedTimer settle;
    settle.start();
    // Lets the start-up events run out, so that they do not count towards the first opening.
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents();

    PaintWatcher watcher;
    app.installEventFilter(&watcher);
    std::vector<double> opening;
    for (int i = 0; i < 40; ++i) {
        watcher.painted = false;
        QElapsedTimer timer;
        timer.start();
        opener(window).openAbout();
        // The limit keeps an opening that never paints from hanging the run; it enters the list as
        // about 2000 ms.
        while (!watcher.painted && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents(); // the flush to the screen follows the paint
        opening.push_back(timer.nsecsElapsed() / 1e6);
        closeAbout(window);
    }
    app.removeEventFilter(&watcher);
    std::sort(opening.begin(), opening.end());
    // With 40 sorted times, index 20 is the upper of the two middle ones.
    std::printf("About window: %.2f ms from the click until painted (median of %zu; "
                "fastest %.2f ms); target within 16 ms\n",
                opening[opening.size() / 2], opening.size(), opening.front());

    // The first round warms the caches and the allocator; growth that repeats round after
    // round would be a leak.
    stress(window);
    // Hands freed heap pages back to the system, so that the resident size does not count memory
    // the allocator merely keeps.
    malloc_trim(0);
    long before = residentKiB();
    for (int round = 1; round <= 3; ++round) {
        stress(window);
        malloc_trim(0);
        const long after = residentKiB();
        std::printf("Stress round %d (10000 presses, 500 About windows): resident %ld KiB "
                    "before, %ld KiB after, growth %+ld KiB\n",
                    round, before, after, after - before);
        // Each round is measured against the one before it, not against the first.
        before = after;
    }
    return 0;
}
