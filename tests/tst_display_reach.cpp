/*
 * Checks how the program picks X11 or Wayland, in two layers: the decision, which is fed
 * hand-written DisplayFacts, and the probes that look at sockets, X displays and plugin folders.
 * initTestCase() first builds a temporary runtime folder with live, dead and plain entries. The
 * compositor test reads those entries through the shared paths `full` and `empty`, so the
 * listening sockets must stay open until cleanupTestCase(). The plugin test builds its own folder
 * for each row. Nothing here creates a GUI application, since the code under test has to work
 * before one exists.
 */
#include "display_reach.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// Before Qt loads a platform plugin, which aborts the process when it cannot connect, the
// program finds out what it can reach, starts on that, or says in one line why it cannot.
class DisplayReachTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test recognizes these two names and calls them once, before the first test and after the
    // last. If initTestCase() fails, the tests are not run.
    void initTestCase();
    void cleanupTestCase();
    void choosesFromWhatIsReachable_data();
    void choosesFromWhatIsReachable();
    void leavesACommandLineChoiceToQt_data();
    void leavesACommandLineChoiceToQt();
    void reachesOnlyAListeningCompositor_data();
    void reachesOnlyAListeningCompositor();
    void deadXDisplaysAreNotReached_data();
    void deadXDisplaysAreNotReached();
    void findsTheWaylandPlugin_data();
    void findsTheWaylandPlugin();
    void looksWhereQtLoadsPlugins();

private:
    // A folder in the build tree: socket paths must stay short, and nothing is left in /tmp.
    QTemporaryDir work{QDir::currentPath() + QLatin1String("/display-reach-XXXXXX")};
    QString full;  // a runtime folder with sockets of every kind
    QString empty; // a runtime folder with nothing in it
    // Descriptors of the two listening sockets; -1 means not opened, and cleanupTestCase() skips
    // it.
    int listeners[2] = {-1, -1};
};

namespace {

// A Unix socket bound at `path`: listening, or closed at once, which leaves the socket file
// behind as a compositor that crashed does.
int bindSocket(const QString& path, bool listen) {
    // The braces zero the whole structure, so no stray bytes follow the path.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // A path exactly as long as the array is refused too, because the terminating null byte needs
    // a place.
    if (static_cast<size_t>(bytes.size()) >= sizeof address.sun_path)
        return -1;
    // The extra byte is the null that QByteArray keeps after its data.
    std::memcpy(address.sun_path, bytes.constData(), bytes.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // bind() creates the socket file. The `::` is needed because the parameter `listen` hides the
    // function of that name. No accept() is needed anywhere: the kernel completes a connection to
    // a listening socket by itself, up to the backlog of 4.
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listen && ::listen(fd, 4) != 0)) {
        // socket() itself may have failed, and then there is nothing to close.
        if (fd >= 0)
            close(fd);
        return -1;
    }
    // Closing the descriptor does not remove the file, and later connections to it are refused.
    // The returned 0 means success here and is not a descriptor.
    if (!listen) {
        close(fd);
        return 0;
    }
    // The caller owns the descriptor and must keep it open for as long as the socket should
    // answer.
    return fd;
}

// Creates an empty file, or empties an existing one. The folder must already exist; QFile closes
// the file on return.
bool touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// A DISPLAY number no X server has claimed: no socket file, no lock file, and no socket in
// the abstract namespace, where an X server listens as well.
QString freeXDisplay() {
    QFile sockets(QStringLiteral("/proc/net/unix"));
    // If the list cannot be read it counts as empty, and the two file checks decide alone.
    const QByteArray listed = sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    // Starts high because X servers usually take low numbers. The number is free only at the
    // moment of the check; nothing reserves it.
    for (int number = 199; number < 1000; ++number) {
        const QString n = QString::number(number);
        // The kernel's list shows an abstract name with a leading @. The line break at the end of
        // the pattern keeps X199 from matching a longer number such as X1990.
        if (!QFile::exists(QLatin1String("/tmp/.X11-unix/X") + n) &&
            !QFile::exists(QLatin1String("/tmp/.X") + n + QLatin1String("-lock")) &&
            !listed.contains(("@/tmp/.X11-unix/X" + n + "\n").toLatin1()))
            return QLatin1Char(':') + n;
    }
    // An empty string means that no number in the range was free, which the caller has to check.
    return {};
}

} // namespace

void DisplayReachTest::initTestCase() {
    QVERIFY2(work.isValid(), qPrintable(work.errorString()));
    full = work.filePath(QStringLiteral("full"));
    empty = work.filePath(QStringLiteral("empty"));
    // Both folders must exist before a socket can be bound or a file created in them.
    QVERIFY(QDir().mkpath(full) && QDir().mkpath(empty));
    listeners[0] = bindSocket(full + QLatin1String("/live"), true);
    // The name a client falls back on when no display is named, so the rows without a name find a
    // listener here.
    listeners[1] = bindSocket(full + QLatin1String("/wayland-0"), true);
    QVERIFY(listeners[0] >= 0 && listeners[1] >= 0);
    // Compared with 0 and not stored, since this socket is already closed and leaves no descriptor
    // to clean up.
    QCOMPARE(bindSocket(full + QLatin1String("/dead"), false), 0);
    QVERIFY(touch(full + QLatin1String("/plain")));
}

void DisplayReachTest::cleanupTestCase() {
    for (int fd : listeners)
        if (fd >= 0)
            close(fd);
}

// clang-format off
void DisplayReachTest::choosesFromWhatIsReachable_data() {
    // The first five columns are the facts, the last two the answer. In each row exactly one of
    // `platforms` and `complaint` is filled.
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("xReachable");
    QTest::addColumn<bool>("waylandNamed");
    QTest::addColumn<bool>("waylandReachable");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("complaint");

    const QString unreachable = "tolvark-xp-calculator cannot reach ";
    const QString noPlugin = "tolvark-xp-calculator can reach only a Wayland compositor, and Qt's Wayland platform plugin is not installed: install the qt6-wayland package";
    // Qt tries the platforms in such a list from left to right, so Wayland is still there if X11
    // fails to start.
    QTest::newRow("both reachable: X11 first, Wayland behind it") << ":0" << true << true << true << true << "xcb;wayland" << "";
    QTest::newRow("both reachable without the Wayland plugin: X11 alone") << ":0" << true << true << true << false << "xcb" << "";
    QTest::newRow("X11 alone") << ":0" << true << false << false << false << "xcb" << "";
    QTest::newRow("X11 beside a dead compositor") << ":0" << true << true << false << true << "xcb" << "";
    QTest::newRow("dead X display beside a live compositor: Wayland") << ":199" << false << true << true << true << "wayland" << "";
    QTest::newRow("Wayland alone") << "" << false << true << true << true << "wayland" << "";
    // Whether a compositor was named plays no part once it is reachable; the name matters only for
    // the complaint, as the rows with nothing reachable show.
    QTest::newRow("wayland-0, reached without a name") << "" << false << false << true << true << "wayland" << "";
    QTest::newRow("Wayland alone without the plugin: names the package") << "" << false << true << true << false << "" << noPlugin;
    QTest::newRow("dead X display, Wayland without the plugin: names the package") << ":199" << false << true << true << false << "" << noPlugin;
    QTest::newRow("dead X display alone: names the display") << ":199" << false << false << false << true << "" << unreachable + "the X display :199";
    QTest::newRow("garbage DISPLAY: names it as it is") << "garbage" << false << false << false << true << "" << unreachable + "the X display garbage";
    QTest::newRow("dead compositor alone: names Wayland only") << "" << false << true << false << true << "" << unreachable + "a Wayland compositor";
    QTest::newRow("dead X display and dead compositor: names both") << ":199" << false << true << false << true << "" << unreachable + "the X display :199 or a Wayland compositor";
    // The package is worth naming only when a compositor answers; here installing it would not
    // help.
    QTest::newRow("dead ones without the plugin: the unreachable ones, not the package") << ":199" << false << true << false << false << "" << unreachable + "the X display :199 or a Wayland compositor";
    QTest::newRow("nothing named, nothing reached") << "" << false << false << false << true << "" << "tolvark-xp-calculator needs a graphical desktop: no X11 or Wayland display found";
}
// clang-format on

void DisplayReachTest::choosesFromWhatIsReachable() {
    QFETCH(QString, display);
    DisplayFacts facts;
    // An empty text stands for no X display named, and the complaint then leaves X11 out.
    facts.xDisplay = display.toStdString();
    QFETCH(bool, xReachable);
    facts.xReachable = xReachable;
    QFETCH(bool, waylandNamed);
    facts.waylandNamed = waylandNamed;
    QFETCH(bool, waylandReachable);
    facts.waylandReachable = waylandReachable;
    QFETCH(bool, plugin);
    facts.waylandPluginInstalled = plugin;

    const DisplayChoice choice = chooseDisplay(facts);
    QTEST(QString::fromStdString(choice.platforms), "platforms");
    QTEST(QString::fromStdString(choice.complaint), "complaint");
}

void DisplayReachTest::leavesACommandLineChoiceToQt_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<bool>("chosen");

    QTest::newRow("no arguments") << QStringList{} << false;
    // Such an argument makes the choice the user's, so the program must not put its own in its
    // place. One dash and two are equivalent.
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("--platform") << QStringList{"--platform", "offscreen"} << true;
    QTest::newRow("-display") << QStringList{"-display", ":0"} << true;
    QTest::newRow("--display after another argument")
        << QStringList{"-reverse", "--display", ":0"} << true;
    // The whole name has to match: this option shares its beginning with -platform but chooses no
    // display.
    QTest::newRow("-platformtheme only") << QStringList{"-platformtheme", "gtk3"} << false;
    QTest::newRow("platform without a dash") << QStringList{"platform"} << false;
}

void DisplayReachTest::leavesACommandLineChoiceToQt() {
    QFETCH(QStringList, arguments);
    std::vector<QByteArray> bytes{"tolvark-xp-calculator"};
    // `bytes` is filled completely before a pointer is taken, because argv points into its buffers
    // and they must stay as they are during the call.
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    // Taken by reference: data() of a copy would point into a buffer that is gone after the loop
    // step.
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    // By C convention a null pointer follows the last argument; the count passed below does not
    // include it.
    argv.push_back(nullptr);
    QTEST(choosesDisplayItself(static_cast<int>(bytes.size()), argv.data()), "chosen");
}

// A null QString stands for a variable that is not set; "<full>" for the runtime folder
// that holds the sockets.
// clang-format off
void DisplayReachTest::reachesOnlyAListeningCompositor_data() {
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("waylandSocket");
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<bool>("reached");

    const QString unset;
    const QString dir = QStringLiteral("<full>");
    QTest::newRow("named socket with a listener") << "live" << unset << dir << true;
    QTest::newRow("socket file nobody listens on") << "dead" << unset << dir << false;
    QTest::newRow("named socket that does not exist") << "absent" << unset << dir << false;
    // The file exists but is no socket, so testing for existence would wrongly report a
    // compositor.
    QTest::newRow("plain file under the socket's name") << "plain" << unset << dir << false;
    QTest::newRow("no name: wayland-0 with a listener") << unset << unset << dir << true;
    QTest::newRow("no name and no wayland-0") << unset << unset << "<empty>" << false;
    // An empty name is not the same as an unset one. It does not fall back on wayland-0, although
    // that socket is listening in this folder.
    QTest::newRow("empty name: the runtime folder itself, as the client takes it") << "" << unset << dir << false;
    // An absolute name is used as it is, so the missing runtime folder does not matter.
    QTest::newRow("absolute name with a listener, no runtime folder") << "<full>/live" << unset << unset << true;
    QTest::newRow("absolute name nobody listens on") << "<full>/dead" << unset << dir << false;
    QTest::newRow("relative name without a runtime folder") << "live" << unset << unset << false;
    QTest::newRow("relative runtime folder, which the client refuses") << "live" << unset << "display-reach-relative" << false;
    // 200 bytes exceed what a socket address can hold; the name must be refused, not cut short.
    QTest::newRow("name too long for a socket address") << QString(200, 'w') << unset << dir << false;
    // The named socket is absent, so the positive answer can come only from the handed-down
    // descriptor, which takes precedence.
    QTest::newRow("WAYLAND_SOCKET: a connection handed down") << "absent" << "3" << dir << true;
}
// clang-format on

void DisplayReachTest::reachesOnlyAListeningCompositor() {
    const auto resolve = [this](QString value) {
        value.replace(QLatin1String("<full>"), full).replace(QLatin1String("<empty>"), empty);
        return value;
    };
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, waylandSocket);
    QFETCH(QString, runtimeDir);
    // The byte arrays are kept in variables because the pointers passed below must outlive the
    // conversion.
    const QByteArray display = resolve(waylandDisplay).toLocal8Bit();
    const QByteArray socket = waylandSocket.toLocal8Bit();
    const QByteArray runtime = resolve(runtimeDir).toLocal8Bit();
    // Null is tested on the fetched QString: once converted, an unset variable and an empty one
    // would both give a pointer to an empty text.
    QTEST(waylandReachable(waylandDisplay.isNull() ? nullptr : display.constData(),
                           waylandSocket.isNull() ? nullptr : socket.constData(),
                           runtimeDir.isNull() ? nullptr : runtime.constData()),
          "reached");
}

void DisplayReachTest::deadXDisplaysAreNotReached_data() {
    QTest::addColumn<QString>("display");

    const QString unused = freeXDisplay();
    // Stops before any row is added, since an empty name would turn the first row into a copy of
    // the last.
    QVERIFY2(!unused.isEmpty(), "no free X display number between 199 and 999");
    QTest::newRow("a display number no server has") << unused;
    // The suffix selects a screen on the same display, so it must not change the answer.
    QTest::newRow("the same with a screen number") << unused + QLatin1String(".1");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("empty") << "";
}

// The live case is the desktop tests': the program starts on their private X servers.
void DisplayReachTest::deadXDisplaysAreNotReached() {
    QFETCH(QString, display);
    // The converted text is a temporary that lives until the end of the whole expression, long
    // enough for the probe to use it.
    QVERIFY(!XConnectionProbe(display.toLocal8Bit().constData()).reached());
}

// clang-format off
void DisplayReachTest::findsTheWaylandPlugin_data() {
    // The files created from these names are empty, so the search can go by folder and file name
    // only.
    QTest::addColumn<QStringList>("plugins"); // relative to the work folder
    QTest::addColumn<int>("folders");         // how many plugin folders are searched
    QTest::addColumn<bool>("found");

    QTest::newRow("wayland-egl") << QStringList{"a/platforms/libqwayland-egl.so"} << 1 << true;
    QTest::newRow("wayland-generic") << QStringList{"a/platforms/libqwayland-generic.so"} << 1 << true;
    QTest::newRow("X11 and offscreen only") << QStringList{"a/platforms/libqxcb.so", "a/platforms/libqoffscreen.so"} << 1 << false;
    // The file belongs to Wayland but lies outside `platforms`, the subfolder that counts.
    QTest::newRow("a Wayland plugin of another kind than a platform") << QStringList{"a/wayland-shell-integration/libxdg-shell.so"} << 1 << false;
    QTest::newRow("in the second folder searched") << QStringList{"a/platforms/libqxcb.so", "b/platforms/libqwayland-egl.so"} << 2 << true;
    // Folder `a` is never created here; a missing folder has to give a plain no.
    QTest::newRow("no plugin folder at all") << QStringList{} << 1 << false;
}
// clang-format on

void DisplayReachTest::findsTheWaylandPlugin() {
    QFETCH(QStringList, plugins);
    QFETCH(int, folders);
    // A fresh root for each row keeps plugins of earlier rows out of the search; it is deleted
    // when the row ends.
    QTemporaryDir root{work.filePath(QStringLiteral("plugins-XXXXXX"))};
    QVERIFY(root.isValid());
    for (const QString& plugin : plugins) {
        const QString path = root.filePath(plugin);
        // touch() creates no folders, so the path down to the file is made first.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(touch(path));
    }
    QStringList searched;
    // Counts on from the letter a: with two folders, `a` and `b` are searched in that order.
    for (int i = 0; i < folders; ++i)
        searched << root.filePath(QString(QChar(u'a' + i)));
    QTEST(waylandPluginIn(searched), "found");
}

// QT_PLUGIN_PATH first, then Qt's own folder, where the test set installs qt6-wayland.
void DisplayReachTest::looksWhereQtLoadsPlugins() {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    // The colon separates folders on Unix. Neither folder has to exist, because qtPluginFolders()
    // lists them without looking.
    qputenv("QT_PLUGIN_PATH", "/opt/one:/opt/two");
    QCOMPARE(qtPluginFolders(), (QStringList{"/opt/one", "/opt/two", qtFolder}));
    // Removed so that the next comparison sees Qt's own folder alone.
    qunsetenv("QT_PLUGIN_PATH");
    QCOMPARE(qtPluginFolders(), QStringList{qtFolder});
    // Unlike the rows above, this looks at the real installation and fails where the Wayland
    // platform plugin is absent.
    QVERIFY2(waylandPluginIn(qtPluginFolders()),
             qPrintable(qtFolder + QLatin1String("/platforms holds no libqwayland-*.so")));
}

// No application object is created, so Qt loads no platform plugin and the tests run without any
// display.
QTEST_APPLESS_MAIN(DisplayReachTest)
#include "tst_display_reach.moc"
