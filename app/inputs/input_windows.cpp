#include "input_windows.h"

QWidget* CreateInputWindow(TChildKind, TMainForm&)
{
    return nullptr;
}
