#pragma once

#include "input_window.h"

class QLineEdit;

// "Project Title": one line of at most 80 characters describing the project.
class TdlgTitle : public TInputWindow {
    Q_OBJECT

public:
    explicit TdlgTitle(TMainForm& main);

    void LoadFromProject() override;
    // Marks the project changed only when the title changed.
    bool StoreToProject() override;

    QLineEdit* TitleMemo;
};
