// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../../../tests/window_fixture.h"
#include "appearance.h"

#include <QTest>
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>

// Which of Qt's Windows font databases draws the captions, as the program starts: only Qt's
// own font engine says which one made it.
class FontDatabaseTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void captionsUseQtsDefaultFontDatabase();
};

// GDI's, Qt's default: its DirectWrite one is experimental in Qt 6.4 and reads neither
// Type 1 nor FNT fonts. GDI's engine tells them apart on an unscaled screen, as the desktop
// test's; on a scaled one Qt draws GDI's fonts through DirectWrite too.
void FontDatabaseTest::captionsUseQtsDefaultFontDatabase() {
    const QFont caption = appearance::font("MS Sans Serif", 8.25, true);
    QFontEngine* engine = QFontPrivate::get(caption)->engineForScript(QChar::Script_Latin);
    QVERIFY(engine);
    // The font as Qt draws it: its own face first, then the fallbacks for missing glyphs.
    if (engine->type() == QFontEngine::Multi)
        engine = static_cast<QFontEngineMulti*>(engine)->engine(0);
    QCOMPARE(engine->type(), QFontEngine::Win);
}

QTEST_MAIN(FontDatabaseTest)
#include "tst_font_database.moc"
