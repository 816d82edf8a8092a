#include "appearance.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

// The pictures are linked from a library; referencing them keeps the linker from dropping
// them. Qt's macro must stand outside any namespace.
static void initAssetResources() {
    Q_INIT_RESOURCE(assets);
}

namespace appearance {
namespace {

// Large enough for the larger window; the rest of the picture never shows.
constexpr QSize shownPartOfParchment{313, 192};

void loadResources() {
    static const bool loaded = [] {
        initAssetResources();
        return true;
    }();
    Q_UNUSED(loaded);
}

void setForAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

} // namespace

void installFontSubstitutes() {
    // Liberation Sans has the metrics of Arial and is narrow enough for the captions;
    // the default sans (DejaVu) is wider and would overflow three label boxes.
    const QStringList standIns{"Liberation Sans", "Arimo", "Arial", "Helvetica"};
    QFont::insertSubstitutions("MS Sans Serif", standIns);
    QFont::insertSubstitutions("Arial", standIns);
}

QFont font(const char* family, qreal pointSize, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

const QPixmap& parchment() {
    static const QPixmap picture = [] {
        loadResources();
        QImageReader reader(":/assets/parchment.jpg");
        reader.setClipRect(QRect(QPoint(0, 0), shownPartOfParchment));
        return QPixmap::fromImage(reader.read());
    }();
    return picture;
}

QIcon bookStackIcon() {
    // Loaded once: every About window shows it again.
    static const QIcon icon = [] {
        loadResources();
        QIcon sizes;
        for (int size : {16, 32, 64, 128})
            sizes.addFile(QStringLiteral(":/assets/icons/book-stack-%1.png").arg(size),
                          QSize(size, size));
        return sizes;
    }();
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

ParchmentCanvas::ParchmentCanvas(QWidget* parent)
    : QWidget(parent) {
    // The picture covers the whole window, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ParchmentCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, parchment());
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
}

} // namespace appearance
