#pragma once

// The window opens at the size its form was designed for and can grow: the
// journal and the chart take the extra room, the input column on the left
// keeps its place and width. The controls keep the exact places of the form
// at its designed size, so they are placed by hand, as with anchors: each
// control that follows the window's growth moves down and or grows by the
// amount the window exceeds its designed size. The designed size is also
// the smallest one.

#include <QFlags>
#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;
class TMainWindow;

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

// The main window's followers: the journal page control, the memo and its
// buttons, and the chart's panel and image.
void LayOutMainWindow(TMainWindow& form);
