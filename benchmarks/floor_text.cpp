// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of any Qt Widgets program that shows text: the same window with one bold label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(184, 184);
    QLabel label("Tolvark's XP Calculator", &window);
    QFont bold = label.font();
    bold.setBold(true);
    label.setFont(bold);
    label.move(8, 0);
    window.show();
    return app.exec();
}
