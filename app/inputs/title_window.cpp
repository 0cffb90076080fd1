/*
 * Project-title input window: one line edit, capped at 80 characters, loaded from the project's
 * title and written back to it.
 */
#include "title_window.h"

#include "program_data.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TdlgTitle::TdlgTitle(TMainForm& main) : TInputWindow(main), TitleMemo(new QLineEdit)
{
    setWindowTitle("Project Title");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* label = new QLabel("Enter line of text for project description:");
    label->setBuddy(TitleMemo);
    TitleMemo->setMaxLength(80);
    // Sized to 82 average character widths, a little more than the 80-character cap.
    TitleMemo->setMinimumWidth(TitleMemo->fontMetrics().averageCharWidth() * 82);
    layout->addWidget(label);
    layout->addWidget(TitleMemo);
}

void TdlgTitle::LoadFromProject()
{
    TitleMemo->setText(QString::fromStdString(Project().Title));
}

// Marks the project changed only when the text differs, and always accepts.
bool TdlgTitle::StoreToProject()
{
    const std::string text = TitleMemo->text().toStdString();
    if (text != Project().Title) {
        Project().Title = text;
        MarkChanged();
    }
    return true;
}
