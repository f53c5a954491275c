#include "WindowSettings.h"

#include "CalcAsteroid.h"
#include "LaunchSpeedSearch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTabWidget>
#include <QWidget>

namespace {

const QString SearchThreadsKey = QStringLiteral("Search/Threads");
const QString GeometryKey = QStringLiteral("Window/Geometry");

// The page of a page control is stored under the control's name.
QString PageKey(const QTabWidget* tabs)
{
    return QStringLiteral("Window/Page-") + tabs->objectName();
}

// The store, named explicitly so that it does not depend on the names the
// application object was given.
QSettings OpenStore() { return QSettings(ProgramOrganisation, ProgramName); }

} // namespace

void SetProgramNames()
{
    QCoreApplication::setOrganizationName(ProgramOrganisation);
    QCoreApplication::setApplicationName(ProgramName);
}

void ApplySearchThreadsSetting()
{
    // Not a number reads 0; the engine takes 0 and less as the default.
    SetSearchThreads(OpenStore().value(SearchThreadsKey, 0).toInt());
}

TWindowSettings::TWindowSettings(QWidget* window, std::vector<QTabWidget*> pages)
    : QObject(window)
    , window(window)
    , pages(std::move(pages))
{
    Restore();
    window->installEventFilter(this);
}

bool TWindowSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window && event->type() == QEvent::Close)
        Store();
    return QObject::eventFilter(watched, event);
}

void TWindowSettings::Restore()
{
    const QSettings settings = OpenStore();
    const QByteArray geometry = settings.value(GeometryKey).toByteArray();
    if (!geometry.isEmpty())
        window->restoreGeometry(geometry);
    for (QTabWidget* tabs : pages) {
        bool ok = false;
        const int index = settings.value(PageKey(tabs)).toInt(&ok);
        if (ok && index >= 0 && index < tabs->count())
            tabs->setCurrentIndex(index);
    }
}

void TWindowSettings::Store() const
{
    QSettings settings = OpenStore();
    settings.setValue(GeometryKey, window->saveGeometry());
    for (const QTabWidget* tabs : pages)
        settings.setValue(PageKey(tabs), tabs->currentIndex());
}
