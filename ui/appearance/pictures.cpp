// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

// The pictures are linked from a library; referencing them keeps the linker from dropping
// them. Qt's macro must stand outside any namespace; Qt registers them once, however often
// it runs.
static void initAssetResources() {
    Q_INIT_RESOURCE(assets);
}

namespace appearance {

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

} // namespace appearance
