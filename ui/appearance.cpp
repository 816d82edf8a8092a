// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QStyle>

#include <algorithm>

// The pictures are linked from a library; referencing them keeps the linker from dropping
// them. Qt's macro must stand outside any namespace; Qt registers them once, however often
// it runs.
static void initAssetResources() {
    Q_INIT_RESOURCE(assets);
}

namespace appearance {
namespace {

// Whether the captions drawn in the family come out bold: it has a bold face, or outlines
// that can be emboldened. A bitmap family with only a regular face (Windows' "MS Sans
// Serif" as Wine provides it) draws them regular.
bool drawsBold(const QString& family) {
    if (QFontDatabase::isSmoothlyScalable(family))
        return true;
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(),
                       [&](const QString& style) { return QFontDatabase::bold(family, style); });
}

// The named family if it is installed and draws bold, else the first such stand-in with
// its metrics. Resolving here, once per family, spares the font matcher a search for a
// family that is not there, and lets "Arial" and "MS Sans Serif" share one loaded font.
QString installedFamily(const QString& family) {
    static QHash<QString, QString> resolved;
    auto found = resolved.constFind(family);
    if (found != resolved.constEnd())
        return *found;
    // The installed families as they are: QFontDatabase::hasFamily would ask fontconfig
    // for aliases of every name, which slows the start.
    static const QStringList installed = QFontDatabase::families();
    const auto usable = [](const QString& name) {
        return installed.contains(name, Qt::CaseInsensitive) && drawsBold(name);
    };
    // Microsoft Sans Serif is the outline successor of MS Sans Serif on Windows. Liberation
    // Sans has the metrics of Arial and is narrow enough for the captions; the default sans
    // (DejaVu) is wider and would overflow three label boxes. A family the platform names
    // stand-ins for (QFont::insertSubstitution, at start-up) is not asked for itself.
    QStringList standIns = QFont::substitutes(family);
    QString chosen = family;
    if (!standIns.isEmpty() || !usable(family)) {
        standIns += {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial", "Helvetica"};
        const auto found = std::find_if(standIns.cbegin(), standIns.cend(), usable);
        if (found != standIns.cend())
            chosen = *found;
    }
    resolved.insert(family, chosen);
    return chosen;
}

void setForAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

} // namespace

QFont applicationFont() {
    QFont f = QGuiApplication::font();
    f.setFamily(installedFamily(QStringLiteral("MS Sans Serif")));
    return f;
}

QFont font(const char* family, qreal pointSize, bool bold) {
    QFont f(installedFamily(QString::fromLatin1(family)));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QPixmap parchment(QSize shown) {
    // Kept in the application's pixmap cache, which both windows share and which goes with
    // the application's graphics system.
    const QString key = QStringLiteral("tolvark-parchment");
    QPixmap picture;
    QPixmapCache::find(key, &picture);
    const QSize needed = picture.size().expandedTo(shown);
    if (picture.size() != needed) {
        initAssetResources();
        // Only the top-left part that a window shows is decoded: at start-up the
        // calculator's 184 x 184, smaller than the About window's part, which is decoded
        // when the About window first opens.
        QImageReader reader(":/assets/parchment.jpg", "JPEG");
        // Naming the format loads only the JPEG plugin, not every image plugin to probe.
        reader.setAutoDetectImageFormat(false);
        reader.setClipRect(QRect(QPoint(0, 0), needed));
        picture = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

QIcon bookStackIcon() {
    initAssetResources();
    QIcon icon;
    for (int size : {16, 32}) {
        // Naming the format keeps Qt from asking every image plugin.
        QImageReader reader(QStringLiteral(":/assets/icons/book-stack-%1.png").arg(size), "PNG");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void styleLabel(QLabel& label, const QFont& font, const QColor& colour) {
    label.setFont(font);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setAutoFillBackground(false);
    QPalette palette = label.palette();
    setForAllGroups(palette, QPalette::WindowText, colour);
    label.setPalette(palette);
}

void styleTextBox(QLineEdit& box, const QFont& font) {
    box.setFont(font);
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = box.palette();
    setForAllGroups(palette, QPalette::Base, textBoxColour);
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, labelColour);
    // Disabled (while the About window is open): still dark, but greyed.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    box.setPalette(palette);
}

void styleRule(QFrame& rule) {
    rule.setFrameShape(QFrame::HLine);
    rule.setFrameShadow(QFrame::Plain);
    rule.setLineWidth(1);
    QPalette palette = rule.palette();
    setForAllGroups(palette, QPalette::WindowText, labelColour);
    rule.setPalette(palette);
}

namespace {

// Paints the parchment, unscaled, from its top-left corner.
class ParchmentCanvas : public QWidget {
public:
    explicit ParchmentCanvas(QWidget* parent)
        : QWidget(parent) {
        // The picture covers the whole window, so nothing needs erasing first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, parchment(size()));
    }
};

} // namespace

QWidget* setUpParchmentWindow(QWidget& window, QSize clientSize, const QFont& controlFont) {
    // A plain widget rather than a QMainWindow, whose layout machinery pages in code that a
    // fixed window with one canvas does not use.
    auto* canvas = new ParchmentCanvas(&window);
    // Set before the controls exist, so that none of them lays out its text in the
    // desktop's font first.
    canvas->setFont(controlFont);
    canvas->setGeometry(QRect(QPoint(0, 0), clientSize));
    window.setFixedSize(clientSize);
    // Windows otherwise gives a fixed-size window a sizing border, which lets the user
    // resize and maximize it; other platforms ignore the hint.
    window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    return canvas;
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
}

} // namespace appearance
