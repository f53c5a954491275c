// Program entry: the application object, the main window, the message loop.

#include <QApplication>
#include <exception>

#include "Dialogs.h"
#include "MAIN.h"
#include "WindowSettings.h"

namespace {

// An error that escapes an event handler is shown in a message box and the
// program goes on, instead of ending it.
class TApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            Dialogs().ShowMessage(QString::fromLocal8Bit(error.what()));
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    SetProgramNames();
    SubstituteWindowFonts();

    TForm1 form;
    form.show();
    return application.exec();
}
