// Shows the main window after a speed-mode run with the window's defaults,
// with the chart tab in front (or, with the argument "exact", the page of
// the exact solutions; with "sweep", the page of the angle sweep after its
// calculation), for the pictures in the README. It stays open until
// it is killed: scripts/screenshot.sh takes the picture.

#include <QApplication>
#include <QTimer>

#include "ExactTab.h"
#include "MAIN.h"
#include "SweepTab.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SubstituteWindowFonts();
    const bool exactPage = QApplication::arguments().contains(QStringLiteral("exact"));
    const bool sweepPage = QApplication::arguments().contains(QStringLiteral("sweep"));

    TForm1 form;
    form.move(0, 0);
    form.show();
    QTimer::singleShot(200, &form, [&form, exactPage, sweepPage] {
        form.PageControl1->setCurrentWidget(form.TabSheet1);
        form.btnRunSpeedClick();
        if (sweepPage) {
            form.PageControl2->setCurrentWidget(form.SweepPage());
            QTimer::singleShot(500, form.SweepPage(), &TSweepTab::ComputeSweep);
        } else if (exactPage)
            form.PageControl2->setCurrentWidget(form.ExactPage());
        else
            form.PageControl2->setCurrentWidget(form.TabSheet4);
    });
    return application.exec();
}
