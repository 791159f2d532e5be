/*
 * Sets Qt's Fusion style for the whole application and replaces the window, button, base,
 * alternate base, highlight and tooltip roles of its standard palette, so widgets draw the same
 * colours whatever the desktop theme.
 */
#include "ui/AppLook.h"
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

void ApplyAppLook(QApplication& application) {
    application.setStyle(QStyleFactory::create("Fusion"));
    QPalette palette = application.style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(0xEE, 0xF1, 0xF5));
    palette.setColor(QPalette::Button, QColor(0xE4, 0xE8, 0xEE));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF7, 0xFA));
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x6F, 0xB3));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFD, 0xE8));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    application.setPalette(palette);
}
