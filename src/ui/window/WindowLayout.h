#pragma once

// A window that opens at the size its form was designed for and can grow.
// The controls keep the exact places of the form at its designed size, so
// they are placed by hand, as with anchors: each control that follows the
// window's growth moves down and or grows by the amount the window exceeds
// its designed size; the others keep their places. The designed size is
// also the smallest one. The window tells which controls follow (the main
// window: its journal and its chart, MainWindow.cpp).

#include <QFlags>
#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

class TWindowLayout : public QObject {
public:
    enum TFollow {
        MoveDown = 1,   // keeps its distance from the window's bottom edge
        GrowWidth = 2,  // keeps its distance from the window's right edge
        GrowHeight = 4, // keeps its distance from the window's bottom edge
        Grow = GrowWidth | GrowHeight,
    };
    Q_DECLARE_FLAGS(TFollows, TFollow)

    // Takes the window's present size as its designed and smallest size.
    explicit TWindowLayout(QWidget* window);

    // The widget, now at its designed place, follows the window's growth.
    void Follow(QWidget* widget, TFollows follows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TFollower {
        QWidget* widget;
        QRect designed;
        TFollows follows;
    };

    void Place(const TFollower& follower) const;

    QWidget* window;
    QSize designed;
    std::vector<TFollower> followers;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TWindowLayout::TFollows)
