#pragma once

// The window's size and position and the shown page of each of its page
// controls are kept in the toolkit's settings store, under the program's
// own name, from one start of the program to the next.

#include <QObject>
#include <QString>
#include <vector>

class QTabWidget;
class QWidget;

// Names under which the program's settings are stored.
inline const QString ProgramOrganisation = QStringLiteral("ballistics");
inline const QString ProgramName = QStringLiteral("ballistics");

// Gives the application object the names above; main calls it first.
void SetProgramNames();

// The threads of the distance search: the stored "Search/Threads" (1 keeps
// the search on one thread; 0 or none, one per hardware thread).
void ApplySearchThreadsSetting();

// A page control and the name under which its shown page is stored. The
// names are those the settings files of earlier versions hold, whatever the
// control is called now.
struct TStoredPages {
    QTabWidget* PageControl;
    QString Key;
};

// Restores what was stored when made, and stores the window's geometry and
// pages when the window closes.
class TWindowSettings : public QObject {
public:
    TWindowSettings(QWidget* window, std::vector<TStoredPages> pages);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Restore();
    void Store() const;

    QWidget* window;
    std::vector<TStoredPages> pages;
};
