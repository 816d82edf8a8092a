// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/platform_choice.h"

#include <QTest>

// Every platform of Qt's Wayland client leaves without Qt's teardown, which can hang;
// every other platform ends the ordinary way.
class WaylandPlatformTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the rows by this name: the test function's own plus "_data".
    void recognisesWaylandPlatforms_data();
    void recognisesWaylandPlatforms();
};

void WaylandPlatformTest::recognisesWaylandPlatforms_data() {
    // The column names and types must match what the test function fetches, since they are looked
    // up at run time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("wayland");

    QTest::newRow("wayland") << "wayland" << true;
    QTest::newRow("wayland-egl") << "wayland-egl" << true;
    QTest::newRow("wayland-generic, without EGL") << "wayland-generic" << true;
    QTest::newRow("wayland-xcomposite-glx") << "wayland-xcomposite-glx" << true;
    QTest::newRow("Wayland in capitals, as plugin keys are matched") << "Wayland-EGL" << true;
    QTest::newRow("xcb") << "xcb" << false;
    QTest::newRow("offscreen") << "offscreen" << false;
    QTest::newRow("minimal") << "minimal" << false;
    QTest::newRow("eglfs") << "eglfs" << false;
    // Contains "wayland" from its second letter on, so a search anywhere in the name would wrongly
    // accept it.
    QTest::newRow("wayland inside another name is not a prefix") << "xwayland" << false;
    QTest::newRow("no platform") << "" << false;
}

void WaylandPlatformTest::recognisesWaylandPlatforms() {
    QFETCH(QString, name);
    // Compares the result with the current row's "wayland" column and names the row when they
    // differ.
    QTEST(isWaylandPlatform(name), "wayland");
}

// Runs without an application object, so no platform plugin is loaded: the names are only compared
// as text.
QTEST_APPLESS_MAIN(WaylandPlatformTest)
#include "tst_wayland_platform.moc"
