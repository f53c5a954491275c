#include "WindowLayout.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

TWindowLayout::TWindowLayout(QWidget* window)
    : QObject(window)
    , window(window)
    , designed(window->size())
{
    window->setMinimumSize(designed);
    window->installEventFilter(this);
}

void TWindowLayout::Follow(QWidget* widget, TFollows follows)
{
    followers.push_back({ widget, widget->geometry(), follows });
    Place(followers.back());
}

bool TWindowLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window && event->type() == QEvent::Resize)
        for (const TFollower& follower : followers)
            Place(follower);
    return QObject::eventFilter(watched, event);
}

void TWindowLayout::Place(const TFollower& follower) const
{
    const int extraWidth = std::max(window->width() - designed.width(), 0);
    const int extraHeight = std::max(window->height() - designed.height(), 0);
    QRect place = follower.designed;
    if (follower.follows & MoveDown)
        place.translate(0, extraHeight);
    if (follower.follows & GrowWidth)
        place.setWidth(place.width() + extraWidth);
    if (follower.follows & GrowHeight)
        place.setHeight(place.height() + extraHeight);
    follower.widget->setGeometry(place);
}
