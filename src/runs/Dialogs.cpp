#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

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

class TQtDialogs final : public TDialogs {
public:
    void ShowMessage(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }

    void InformationOk(const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text,
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

    bool InformationYesNo(const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text,
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        return box.exec() == QMessageBox::Yes;
    }

    QString OpenFileName(const QString& filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                            QtFilter(filter));
    }

    // The program asks its own overwrite question after the extension rule,
    // so Qt's question is turned off.
    QString SaveFileName(const QString& filter) override
    {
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
