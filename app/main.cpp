// borvikui: the application's main window over the project, the engine runs and the result plots.

#include "app_dialogs.h"
#include "app_settings.h"
#include "main_form.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Borvik 2017");
    TQtAppDialogs dialogs;
    TAppSettings settings;
    TMainForm main(dialogs, settings);
    main.show();
    main.Start(QApplication::arguments().mid(1));
    return QApplication::exec();
}
