// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform_choice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// Qt tries X11, then Wayland; when neither starts, the program's one line says what was
// tried, read from the environment. The desktop tests run the program into these states.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the other slots and their tables. It makes the sockets that
    // the compositor rows use; if a check in it fails, none of the tests run.
    void initTestCase();
    void cleanupTestCase();
    void saysWhatWasTried_data();
    void saysWhatWasTried();
    void readsThePlatformChoiceAsQtDoes_data();
    void readsThePlatformChoiceAsQtDoes();
    void findsTheSocketTheWaylandClientTries_data();
    void findsTheSocketTheWaylandClientTries();
    void aCompositorAnswersOnlyWhenOneListens_data();
    void aCompositorAnswersOnlyWhenOneListens();
    void findsTheWaylandPlugin_data();
    void findsTheWaylandPlugin();

private:
    // A folder in the test's runtime folder, which run-test.sh makes where a socket's path
    // fits, as the build tree may lie too deep; by hand, without one, in the current folder.
    QTemporaryDir work{(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                            ? QDir::currentPath()
                            : qEnvironmentVariable("XDG_RUNTIME_DIR")) +
                       QLatin1String("/startup-XXXXXX")};
    QString full; // a runtime folder with a live and a dead socket
    // Stays open for the whole run, since closing it would turn the live socket into a dead one.
    // It is -1 until bindSocket() succeeds.
    int listener = -1;
};

namespace {

// A Unix socket bound at `path`: listening, or closed at once, which leaves the socket file
// behind as a compositor that crashed does.
int bindSocket(const QString& path, bool listen) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // Using >= keeps one byte for the closing NUL: with the 108 bytes that sun_path has on Linux,
    // a path of 107 bytes is the longest that fits.
    if (static_cast<size_t>(bytes.size()) >= sizeof address.sun_path)
        return -1;
    // The extra byte copies the NUL that QByteArray keeps after its data.
    std::memcpy(address.sun_path, bytes.constData(), bytes.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // The order matters: bind() is tried only on a valid descriptor, and listen() only when asked
    // for and after bind(). The :: is needed because the parameter hides the function. Nothing
    // here calls accept(); the kernel completes a connection by queueing it, and the 4 sets the
    // length of that queue.
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listen && ::listen(fd, 4) != 0)) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    if (!listen) {
        close(fd);
        // This 0 means success and is not a descriptor, so the caller must not close it. A
        // listening socket returns its real descriptor, which the caller then owns.
        return 0;
    }
    return fd;
}

// Creates an empty file, or empties one that exists, and closes it on return. The folder must
// already be there, as open() does not make it.
bool touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// A null QString stands for a variable that is not set.
std::optional<std::string> named(const QString& value) {
    // Tests for null, not for empty: a variable set to an empty text is passed on as an empty
    // string, which differs from one that is not set.
    if (value.isNull())
        return std::nullopt;
    return value.toStdString();
}

} // namespace

void StartupTest::initTestCase() {
    QVERIFY2(work.isValid(), qPrintable(work.errorString()));
    full = work.filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(full));
    // The socket names are new in this fresh folder; bind() would fail on a name that already
    // exists.
    listener = bindSocket(full + QLatin1String("/live"), true);
    QVERIFY(listener >= 0);
    QCOMPARE(bindSocket(full + QLatin1String("/dead"), false), 0);
}

// Only the descriptor needs closing here. The socket files go with the temporary folder when the
// test object is destroyed. The check covers a run in which the listener could not be made.
void StartupTest::cleanupTestCase() {
    if (listener >= 0)
        close(listener);
}

// clang-format off
void StartupTest::saysWhatWasTried_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QString>("line");

    // A default QString is null, which named() turns into "not set". Writing "" in a row instead
    // would mean a variable that is set but empty.
    const QString unset;
    const QString start = "tolvark-xp-calculator cannot show its window: ";
    const QString noPlugin = "but Qt's Wayland platform plugin is not installed: install the qt6-wayland package";
    QTest::newRow("nothing named: DISPLAY unset, wayland-0 in the runtime folder") << unset << unset << "/run/user/7" << false << true << start + "DISPLAY is not set, and no Wayland compositor listens at /run/user/7/wayland-0";
    QTest::newRow("dead X display: named as it is") << ":199" << unset << "/run/user/7" << false << true << start + "the X display :199 cannot be opened, and no Wayland compositor listens at /run/user/7/wayland-0";
    QTest::newRow("WAYLAND_DISPLAY naming a dead socket") << unset << "wayland-dead" << "/run/user/7" << false << true << start + "DISPLAY is not set, and no Wayland compositor listens at /run/user/7/wayland-dead";
    // Without a runtime folder a bare socket name gives no path, so the line names the missing
    // variable instead of a socket.
    QTest::newRow("no runtime folder") << ":199" << unset << unset << false << true << start + "the X display :199 cannot be opened, and XDG_RUNTIME_DIR, where the Wayland socket lies, is not set";
    QTest::newRow("compositor answers, no plugin: names the package") << unset << unset << "/run/user/7" << true << false << start + "DISPLAY is not set, and a Wayland compositor answers at /run/user/7/wayland-0, " + noPlugin;
    QTest::newRow("dead X display, compositor answers, no plugin") << ":199" << "wayland-test" << "/run/user/7" << true << false << start + "the X display :199 cannot be opened, and a Wayland compositor answers at /run/user/7/wayland-test, " + noPlugin;
    // A compositor that does not answer comes before a missing plugin: installing the package
    // would not help while nobody listens.
    QTest::newRow("dead compositor without the plugin: the dead socket, not the package") << ":199" << "wayland-dead" << "/run/user/7" << false << false << start + "the X display :199 cannot be opened, and no Wayland compositor listens at /run/user/7/wayland-dead";
    QTest::newRow("absolute WAYLAND_DISPLAY: the socket as named") << unset << "/tmp/weston/wayland-1" << "/run/user/7" << false << true << start + "DISPLAY is not set, and no Wayland compositor listens at /tmp/weston/wayland-1";
    QTest::newRow("absolute WAYLAND_DISPLAY needs no runtime folder") << ":199" << "/tmp/weston/wayland-1" << unset << false << true << start + "the X display :199 cannot be opened, and no Wayland compositor listens at /tmp/weston/wayland-1";
    QTest::newRow("absolute WAYLAND_DISPLAY answers, no plugin") << unset << "/tmp/weston/wayland-1" << unset << true << false << start + "DISPLAY is not set, and a Wayland compositor answers at /tmp/weston/wayland-1, " + noPlugin;
    // With a listener and the plugin both there, neither can be blamed, so the line says that the
    // connection was refused.
    QTest::newRow("compositor answers with the plugin there, and still failed") << unset << unset << "/run/user/7" << true << true << start + "DISPLAY is not set, and the Wayland compositor at /run/user/7/wayland-0 refused the connection";
}
// clang-format on

void StartupTest::saysWhatWasTried() {
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, runtimeDir);
    QFETCH(bool, answers);
    QFETCH(bool, plugin);
    // The names are given by position: DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR. Whether a
    // compositor answers and whether the plugin exists are passed in as plain values, so the paths
    // in the rows need not exist.
    const DesktopNames names{named(display), named(waylandDisplay), named(runtimeDir)};
    QTEST(QString::fromStdString(noDesktopLine(names, answers, plugin)), "line");
}

void StartupTest::readsThePlatformChoiceAsQtDoes_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<bool>("chosen");

    QTest::newRow("no arguments") << QStringList{} << false;
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("--platform after another argument")
        << QStringList{"-reverse", "--platform", "offscreen"} << true;
    // The option counts only with a value after it, so a search through the arguments has to stop
    // before the last one.
    QTest::newRow("-platform as the last argument, without a value")
        << QStringList{"-platform"} << false;
    // Guards against matching by prefix, since -platformtheme begins with -platform.
    QTest::newRow("-platformtheme only") << QStringList{"-platformtheme", "gtk3"} << false;
}

void StartupTest::readsThePlatformChoiceAsQtDoes() {
    QFETCH(QStringList, arguments);
    // Owns the text that argv points into, with the program's name at index 0 as in a real command
    // line.
    std::vector<QByteArray> bytes{"tolvark-xp-calculator"};
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    // The pointers are taken only once bytes is complete, and bytes must stay unchanged while argv
    // is in use, as adding to it could leave them dangling.
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    // A C argument list ends in a null pointer that argc does not count: for "-platform offscreen"
    // argc is 3 and argv holds 4 entries.
    argv.push_back(nullptr);
    const int argc = static_cast<int>(bytes.size());

    // The environment may already name a platform, and the row before leaves "wayland" set, either
    // of which would make the rows that expect false fail.
    qunsetenv("QT_QPA_PLATFORM");
    QTEST(platformChosen(argc, argv.data()), "chosen");
    // Qt takes an empty variable for none, and a set one as the user's choice.
    qputenv("QT_QPA_PLATFORM", "");
    QTEST(platformChosen(argc, argv.data()), "chosen");
    // The variable alone now decides, so the answer must be true in every row, also in those whose
    // column says false.
    qputenv("QT_QPA_PLATFORM", "wayland");
    QVERIFY(platformChosen(argc, argv.data()));
}

// clang-format off
void StartupTest::findsTheSocketTheWaylandClientTries_data() {
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<QString>("path");

    const QString unset;
    QTest::newRow("a name in the runtime folder") << "wayland-1" << "/run/user/7" << "/run/user/7/wayland-1";
    QTest::newRow("no name: wayland-0") << unset << "/run/user/7" << "/run/user/7/wayland-0";
    // An empty path stands for "no socket can be named", which happens when the name is relative
    // and there is no folder to put it in.
    QTest::newRow("no runtime folder") << "wayland-1" << unset << "";
    QTest::newRow("an absolute path, as it is") << "/tmp/weston/wayland-1" << "/run/user/7" << "/tmp/weston/wayland-1";
    QTest::newRow("an absolute path without a runtime folder") << "/tmp/weston/wayland-1" << unset << "/tmp/weston/wayland-1";
}
// clang-format on

void StartupTest::findsTheSocketTheWaylandClientTries() {
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, runtimeDir);
    // The empty braces leave DISPLAY unset, as the X display has no part in the socket's path.
    const DesktopNames names{{}, named(waylandDisplay), named(runtimeDir)};
    QTEST(QString::fromStdString(waylandSocketPath(names)), "path");
}

// clang-format off
void StartupTest::aCompositorAnswersOnlyWhenOneListens_data() {
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<bool>("answers");

    const QString unset;
    // The member full is already filled here, because QtTest calls a table's slot after
    // initTestCase().
    QTest::newRow("socket with a listener") << "live" << full << true;
    // The file exists but a connection is refused, so checking that the path exists would wrongly
    // give true.
    QTest::newRow("socket file nobody listens on") << "dead" << full << false;
    QTest::newRow("socket that does not exist") << "absent" << full << false;
    // 200 letters are more than a socket address holds; the answer must be a plain false, not a
    // cut-off path.
    QTest::newRow("name too long for a socket address") << QString(200, 'w') << full << false;
    QTest::newRow("absolute path to a listener, no runtime folder") << full + "/live" << unset << true;
    QTest::newRow("absolute path to a dead socket") << full + "/dead" << work.path() << false;
}
// clang-format on

void StartupTest::aCompositorAnswersOnlyWhenOneListens() {
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, runtimeDir);
    const DesktopNames names{{}, named(waylandDisplay), named(runtimeDir)};
    QTEST(compositorAnswers(names), "answers");
}

// clang-format off
void StartupTest::findsTheWaylandPlugin_data() {
    QTest::addColumn<QStringList>("plugins"); // relative to the work folder
    QTest::addColumn<int>("folders");         // how many plugin folders are searched
    QTest::addColumn<bool>("found");

    QTest::newRow("wayland-egl") << QStringList{"a/platforms/libqwayland-egl.so"} << 1 << true;
    QTest::newRow("wayland-generic") << QStringList{"a/platforms/libqwayland-generic.so"} << 1 << true;
    // This name has nothing after "wayland", so a search for "libqwayland-" with the hyphen would
    // miss it.
    QTest::newRow("Qt 6.11's one Wayland plugin") << QStringList{"a/platforms/libqwayland.so"} << 1 << true;
    QTest::newRow("X11 and offscreen only") << QStringList{"a/platforms/libqxcb.so", "a/platforms/libqoffscreen.so"} << 1 << false;
    // Only files in a platforms folder count; this one belongs to Wayland but cannot start a
    // window by itself.
    QTest::newRow("a Wayland plugin of another kind than a platform") << QStringList{"a/wayland-shell-integration/libxdg-shell.so"} << 1 << false;
    QTest::newRow("in the second folder searched") << QStringList{"a/platforms/libqxcb.so", "b/platforms/libqwayland-egl.so"} << 2 << true;
}
// clang-format on

void StartupTest::findsTheWaylandPlugin() {
    QFETCH(QStringList, plugins);
    QFETCH(int, folders);
    // A new folder for each row, removed when the slot ends, so that a plugin file from one row is
    // not found by the next.
    QTemporaryDir root{work.filePath(QStringLiteral("plugins-XXXXXX"))};
    QVERIFY(root.isValid());
    for (const QString& plugin : plugins) {
        const QString path = root.filePath(plugin);
        // Makes the parent folders first, such as a/platforms, because touch() cannot.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(touch(path));
    }
    QStringList searched;
    // The folders are named by letter: 0 gives a, 1 gives b. The paths in the table must begin
    // with these letters, and a row that uses b needs a count of 2.
    for (int i = 0; i < folders; ++i)
        searched << root.filePath(QString(QChar(u'a' + i)));
    QTEST(waylandPluginIn(searched), "found");
}

// Makes a main() without any application object: the functions tested here get their arguments,
// names and folders from the test, and no Qt platform has to start.
QTEST_APPLESS_MAIN(StartupTest)
#include "tst_startup.moc"
