#include "WindowSettings.h"

#include "Integration.h"
#include "LaunchSpeedSearch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTabWidget>
#include <QWidget>

namespace {

const QString SearchThreadsKey = QStringLiteral("Search/Threads");
const QString GeometryKey = QStringLiteral("Window/Geometry");

QString PageKey(const TStoredPages& pages) { return QStringLiteral("Window/Page-") + pages.Key; }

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

TWindowSettings::TWindowSettings(QWidget* window, std::vector<TStoredPages> pages)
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
    for (const TStoredPages& stored : pages) {
        bool ok = false;
        const int index = settings.value(PageKey(stored)).toInt(&ok);
        if (ok && index >= 0 && index < stored.PageControl->count())
            stored.PageControl->setCurrentIndex(index);
    }
}

void TWindowSettings::Store() const
{
    QSettings settings = OpenStore();
    settings.setValue(GeometryKey, window->saveGeometry());
    for (const TStoredPages& stored : pages)
        settings.setValue(PageKey(stored), stored.PageControl->currentIndex());
}
