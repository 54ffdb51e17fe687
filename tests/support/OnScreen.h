#pragma once
// The X server's pixels under a widget, in device pixels: what reached the screen, not what the
// widget would paint.

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

inline QImage onScreen(const QWidget& widget)
{
    const QPoint at = widget.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
