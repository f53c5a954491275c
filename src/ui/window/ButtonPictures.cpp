#include "ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <functional>

namespace {

constexpr int GlyphSize = 16;

QIcon Picture(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(GlyphSize, GlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QIcon RunPicture()
{
    return Picture([](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 96, 0), 1));
        painter.setBrush(QColor(0, 176, 0));
        painter.drawPolygon(QPolygonF({ { 4.5, 2.5 }, { 13.5, 8 }, { 4.5, 13.5 } }));
    });
}

QIcon ClearPicture()
{
    return Picture([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

QIcon OpenFolderPicture()
{
    return Picture([](QPainter& painter) {
        const QColor outline(128, 96, 0);
        painter.setPen(QPen(outline, 1));
        // The back of the folder with its tab.
        painter.setBrush(QColor(232, 192, 64));
        painter.drawPolygon(QPolygonF({ { 1.5, 3.5 }, { 5.5, 3.5 }, { 6.5, 4.5 }, { 12.5, 4.5 },
            { 12.5, 13.5 }, { 1.5, 13.5 } }));
        // The opened front flap, tilted forward.
        painter.setBrush(QColor(255, 224, 112));
        painter.drawPolygon(
            QPolygonF({ { 4.5, 7.5 }, { 15.5, 7.5 }, { 12.5, 13.5 }, { 1.5, 13.5 } }));
    });
}

QIcon DiskettePicture()
{
    return Picture([](QPainter& painter) {
        // The body with its cut corner.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(32, 48, 128));
        painter.drawPolygon(QPolygonF(
            { { 1.5, 1.5 }, { 12.5, 1.5 }, { 14.5, 3.5 }, { 14.5, 14.5 }, { 1.5, 14.5 } }));
        // The paper label.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(3.5, 2, 8, 5.5));
        // The metal shutter with its window.
        painter.setBrush(QColor(192, 192, 192));
        painter.drawRect(QRectF(4, 9.5, 8, 5));
        painter.setBrush(QColor(32, 48, 128));
        painter.drawRect(QRectF(9, 10.5, 2, 3));
    });
}
