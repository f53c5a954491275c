#pragma once

// The chart image control: a widget that shows a bitmap of its own size,
// drawn on through its canvas. On a high-density screen the bitmap has the
// screen's device pixels (its device pixel ratio is the screen's), so that
// it is shown without being scaled up.
//
// When the widget's size or its screen's ratio changes, the bitmap is left
// as it is and SizeSettled is emitted once the changes have stopped for a
// moment; the bitmap's owner then makes a new one (MakePicture) and redraws.

#include <QImage>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <memory>

class TCanvas;

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    // The drawing surface; its bitmap is made at first use, of the widget's
    // size and ratio, and white. Every drawing on it repaints the widget.
    TCanvas& Canvas();
    // The bitmap; null until the canvas is first used.
    const QImage& Picture() const;
    // Logical size of the bitmap (empty while there is none).
    QSize PictureSize() const { return pictureSize; }

    // Replaces the bitmap by a white one of the given logical size and
    // ratio; the canvas keeps its font, pen and brush.
    void MakePicture(QSize size, qreal ratio);
    // True when the bitmap exists and has the widget's size and ratio.
    bool PictureFitsWidget() const;

    // Quiet time after the last change of size before SizeSettled, in ms.
    static constexpr int SettleDelay = 150;

signals:
    void SizeSettled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QImage picture;
    QSize pictureSize;
    std::unique_ptr<TCanvas> canvas;
    QTimer settle;
};
