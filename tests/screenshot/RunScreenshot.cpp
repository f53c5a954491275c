// Shows the main window after a speed-mode run with the window's defaults,
// with the chart tab in front, for the picture in the README. It stays open
// until it is killed: scripts/run-screenshot.sh takes the picture.

#include <QApplication>
#include <QTimer>

#include "MAIN.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SubstituteWindowFonts();

    TForm1 form;
    form.move(0, 0);
    form.show();
    QTimer::singleShot(200, &form, [&form] {
        form.PageControl1->setCurrentWidget(form.TabSheet1);
        form.btnRunSpeedClick();
        form.PageControl2->setCurrentWidget(form.TabSheet4);
    });
    return application.exec();
}
