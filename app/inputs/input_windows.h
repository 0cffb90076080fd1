#pragma once

#include "child_kind.h"

class QWidget;
class TMainForm;

// Makes the window of a kind, owned by nobody yet; null for a kind that has none here.
QWidget* CreateInputWindow(TChildKind kind, TMainForm& main);
