#include "Image.h"

#include <QPainter>

#include "Canvas.h"

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas()
{
    if (!canvas) {
        picture = QImage(size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        canvas = std::make_unique<TCanvas>(picture);
        canvas->SetOnChange([this] { update(); });
    }
    return *canvas;
}

const QImage& TImage::Picture() const { return picture; }

void TImage::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}
