#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <vector>

namespace {

// The file dialogs take the filter as "Display text|*.PATTERN"; Qt wants
// "Display text (*.PATTERN)" and shows the pattern itself.
QString QtFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1) + u')';
}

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

int Run(QMessageBox& box)
{
    TCursorPause pause;
    return box.exec();
}

class TQtDialogs final : public TDialogs {
public:
    void ShowMessage(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        Run(box);
    }

    void InformationOk(const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text,
                        QMessageBox::Ok, QApplication::activeWindow());
        Run(box);
    }

    bool InformationYesNo(const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text,
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        return Run(box) == QMessageBox::Yes;
    }

    QString OpenFileName(const QString& filter) override
    {
        TCursorPause pause;
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                            QtFilter(filter));
    }

    // The program asks its own overwrite question after the extension rule,
    // so Qt's question is turned off.
    QString SaveFileName(const QString& filter) override
    {
        TCursorPause pause;
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), QString(),
                                            QtFilter(filter), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
};

TDialogs* installed = nullptr;

} // namespace

TDialogs& Dialogs()
{
    static TQtDialogs real;
    return installed != nullptr ? *installed : real;
}

void SetDialogs(TDialogs* dialogs) { installed = dialogs; }
