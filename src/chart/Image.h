#pragma once

// The chart image control: a widget that shows a bitmap of its own size,
// drawn on through its canvas.

#include <QImage>
#include <QWidget>
#include <memory>

class TCanvas;

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    // The drawing surface; its bitmap is made at first use, of the widget's
    // size, and white. Every drawing on it repaints the widget.
    TCanvas& Canvas();
    // The bitmap; null until the canvas is first used.
    const QImage& Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture;
    std::unique_ptr<TCanvas> canvas;
};
