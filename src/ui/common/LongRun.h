#pragma once

// Runs one long calculation off the window's thread, so that the window
// keeps repainting and the user can stop it.
//
// Start hands the work to the thread pool with a fresh run control; the
// busy cursor shows meanwhile. When the work lasts longer than about
// 0.3 s, a non-modal progress dialog tells how far it has come and offers
// "Отмена", which asks the work to stop. When the work has ended, stopped
// or not, done runs on the window's thread. Nothing the work touches
// belongs to the window: it shares only what its closure holds.

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "RunControl.h"

class QWidget;

class TLongRun : public QObject {
    Q_OBJECT

public:
    using TWork = std::function<void(TRunControl&)>;
    using TProgressText = std::function<QString(const TProgress&)>;
    using TDone = std::function<void()>;
    // The share of the work done, from 0 to 1, for the dialog's bar;
    // negative while unknown (the bar then only shows that work goes on).
    using TProgressShare = std::function<double(const TProgress&)>;

    // Time after which the progress dialog appears, and its refresh period.
    static constexpr int ShowAfterMs = 300;
    static constexpr int RefreshMs = 100;

    explicit TLongRun(QWidget* window);
    // A work still running is stopped and waited for; done does not run.
    ~TLongRun() override;

    void Start(TWork work, TProgressText progressText, TDone done, TProgressShare share = {});
    bool IsRunning() const { return running; }
    // Asks the work to stop; done follows once it has ended.
    void Cancel();
    // Stops the work, waits for it and runs done at once (closing the window).
    void Finish();

    // How far the running work has come.
    TProgress Progress() const { return control != nullptr ? control->Progress() : TProgress {}; }
    // The progress dialog while it is shown, else null.
    QProgressDialog* ProgressDialog() const { return dialog; }

signals:
    void RunningChanged(bool running);

private:
    void ShowDialog();
    void RefreshDialog();
    void Ended();

    QWidget* window;
    bool running = false;
    std::shared_ptr<TRunControl> control;
    QFutureWatcher<void> watcher;
    QTimer showTimer;
    QTimer refreshTimer;
    QPointer<QProgressDialog> dialog;
    TProgressText progressText;
    TProgressShare progressShare;
    TDone done;
};
