#pragma once

// Shows the busy cursor while a run works; every modal box of the dialogs
// puts the normal cursor back while it is open.

#include <QApplication>
#include <QCursor>
#include <vector>

class TBusyCursor {
public:
    explicit TBusyCursor(Qt::CursorShape shape = Qt::WaitCursor)
    {
        QApplication::setOverrideCursor(shape);
    }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// While a modal box or dialog is open, the busy cursor of a run gives way to
// the normal one, so that the user can answer; it comes back afterwards.
class TCursorPause {
public:
    TCursorPause()
    {
        while (QApplication::overrideCursor() != nullptr) {
            paused.push_back(*QApplication::overrideCursor());
            QApplication::restoreOverrideCursor();
        }
    }
    ~TCursorPause()
    {
        for (auto cursor = paused.rbegin(); cursor != paused.rend(); ++cursor)
            QApplication::setOverrideCursor(*cursor);
    }
    TCursorPause(const TCursorPause&) = delete;
    TCursorPause& operator=(const TCursorPause&) = delete;

private:
    std::vector<QCursor> paused;
};
