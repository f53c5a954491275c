#include "LongRun.h"

#include <QApplication>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>

#include "Dialogs.h"
#include "X87Precision.h"

TLongRun::TLongRun(QWidget* window)
    : QObject(window)
    , window(window)
{
    showTimer.setSingleShot(true);
    showTimer.setInterval(ShowAfterMs);
    refreshTimer.setInterval(RefreshMs);
    connect(&showTimer, &QTimer::timeout, this, &TLongRun::ShowDialog);
    connect(&refreshTimer, &QTimer::timeout, this, &TLongRun::RefreshDialog);
    connect(&watcher, &QFutureWatcher<void>::finished, this, &TLongRun::Ended);
}

TLongRun::~TLongRun()
{
    if (!running)
        return;
    control->RequestStop();
    watcher.waitForFinished();
    QApplication::restoreOverrideCursor();
}

void TLongRun::Start(TWork work, TProgressText text, TDone whenDone, TProgressShare share)
{
    running = true;
    progressText = std::move(text);
    progressShare = std::move(share);
    done = std::move(whenDone);
    control = std::make_shared<TRunControl>();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    emit RunningChanged(true);
    watcher.setFuture(QtConcurrent::run([work = std::move(work), control = control] {
        UseFullPrecision();
        work(*control);
    }));
    showTimer.start();
}

void TLongRun::Cancel()
{
    if (running)
        control->RequestStop();
}

void TLongRun::Finish()
{
    if (!running)
        return;
    control->RequestStop();
    watcher.waitForFinished();
    Ended();
}

void TLongRun::ShowDialog()
{
    dialog = new QProgressDialog(window);
    dialog->setWindowTitle(ApplicationTitle());
    dialog->setWindowModality(Qt::NonModal);
    dialog->setCancelButtonText(tr("Отмена"));
    dialog->setRange(0, 0);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    connect(dialog, &QProgressDialog::canceled, this, &TLongRun::Cancel);
    RefreshDialog();
    dialog->show();
    refreshTimer.start();
}

void TLongRun::RefreshDialog()
{
    if (dialog == nullptr)
        return;
    const TProgress progress = control->Progress();
    dialog->setLabelText(progressText(progress));
    const double share = progressShare ? progressShare(progress) : -1;
    if (share >= 0) {
        dialog->setRange(0, 1000);
        dialog->setValue(static_cast<int>(share * 1000));
    } else {
        dialog->setRange(0, 0);
    }
}

void TLongRun::Ended()
{
    if (!running)
        return;
    running = false;
    showTimer.stop();
    refreshTimer.stop();
    delete dialog;
    const TDone whenDone = std::move(done);
    done = nullptr;
    if (whenDone)
        whenDone();
    QApplication::restoreOverrideCursor();
    emit RunningChanged(false);
}
