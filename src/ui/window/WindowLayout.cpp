#include "WindowLayout.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "MainWindow.h"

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
    const int dx = std::max(window->width() - designed.width(), 0);
    const int dy = std::max(window->height() - designed.height(), 0);
    QRect place = follower.designed;
    if (follower.follows & MoveDown)
        place.translate(0, dy);
    if (follower.follows & GrowWidth)
        place.setWidth(place.width() + dx);
    if (follower.follows & GrowHeight)
        place.setHeight(place.height() + dy);
    follower.widget->setGeometry(place);
}

void LayOutMainWindow(TMainWindow& form)
{
    auto* layout = new TWindowLayout(&form);
    layout->Follow(form.outputTabs, TWindowLayout::Grow);
    layout->Follow(form.journal, TWindowLayout::Grow);
    for (QWidget* button : { form.clearJournalButton, form.loadJournalButton, form.saveJournalButton })
        layout->Follow(button, TWindowLayout::MoveDown);
    layout->Follow(form.chartFrame, TWindowLayout::Grow);
    layout->Follow(form.chartImage, TWindowLayout::Grow);
}
