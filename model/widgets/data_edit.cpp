/*
 * Binds a Qt line edit to a TDataEditCore that parses, range-checks and formats. Every operation
 * that reads or changes the value goes through WithCore, which first copies the shown text and the
 * locale's separator into the core and afterwards shows the core's text. Validation runs on Enter,
 * on focus loss and on CloseQuery. A refused value shows a message box and pulls the focus back; a
 * static flag and a per-entry flag keep these paths from re-entering each other.
 */
#include "data_edit.h"

#include "refusal_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>

// Shared by all entries, so an entry taking the focus back suppresses the check of the entry
// losing it.
bool TDataEdit::sTakingFocusBack = false;

TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(parent), fCore(UserDecimalSeparator())
{
    setText(QString::fromStdString(fCore.Text()));
}

char TDataEdit::UserDecimalSeparator()
{
    QString separator = QLocale().decimalPoint();
    // The core takes a char, so only a single ASCII character is used; any other separator falls
    // back to '.'.
    if (separator.size() == 1 && separator[0].unicode() < 128)
        return static_cast<char>(separator[0].unicode());
    return '.';
}

QString TDataEdit::FormatEditNumber(bool hex, long double value)
{
    return QString::fromStdString(::FormatEditNumber(hex, value, UserDecimalSeparator()));
}

template <class Step>
auto TDataEdit::WithCore(Step step)
{
    fCore.SetText(text().toStdString());
    fCore.SetDecimalSeparator(UserDecimalSeparator());
    // The destructor shows the core's text even when the step throws, as Number may; setText runs
    // only when the text differs.
    struct ShowText {
        TDataEdit& edit;
        ~ShowText()
        {
            QString shown = QString::fromStdString(edit.fCore.Text());
            if (shown != edit.text())
                edit.setText(shown);
        }
    } showText{*this};
    return step(fCore);
}

void TDataEdit::SetIntegerOnly(bool integerOnly)
{
    WithCore([&](TDataEditCore& core) { core.SetIntegerOnly(integerOnly); });
}

void TDataEdit::SetFileReal(bool fileReal)
{
    WithCore([&](TDataEditCore& core) { core.SetFileReal(fileReal); });
}

void TDataEdit::SetMinVal(long double value)
{
    WithCore([&](TDataEditCore& core) { core.SetMinVal(value); });
}

void TDataEdit::SetMaxVal(long double value)
{
    WithCore([&](TDataEditCore& core) { core.SetMaxVal(value); });
}

long double TDataEdit::Number()
{
    return WithCore([](TDataEditCore& core) { return core.Number(); });
}

void TDataEdit::SetNumber(long double value)
{
    WithCore([&](TDataEditCore& core) { core.SetNumber(value); });
}

void TDataEdit::SetCaption(const QString& caption)
{
    // Caption, units string and unit system affect only the label, so they bypass WithCore.
    fCore.SetCaption(caption.toStdString());
    RefreshLabel();
}

void TDataEdit::SetEditLabel(QLabel* label)
{
    fEditLabel = label;
    if (label)
        label->setBuddy(this);
    RefreshLabel();
}

void TDataEdit::SetUnitsString(const QString& unitsString)
{
    fCore.SetUnitsString(unitsString.toStdString());
    RefreshLabel();
}

void TDataEdit::SetUnits(int units)
{
    fCore.SetUnits(units);
    RefreshLabel();
}

void TDataEdit::RefreshLabel()
{
    if (!fEditLabel)
        return;
    // The label follows the entry's enabled state; changeEvent calls this again when that state
    // changes.
    fEditLabel->setEnabled(isEnabled());
    fEditLabel->setText(QString::fromStdString(fCore.LabelCaption()));
}

bool TDataEdit::CloseQuery()
{
    Evaluate();
    return OK();
}

void TDataEdit::Evaluate()
{
    // Showing the message box takes the focus away, which would otherwise run Evaluate again for
    // the same entry.
    if (fChecking)
        return;  // this entry's message is being shown
    QScopedValueRollback checking(fChecking, true);
    emit exited();
    std::string message = WithCore([](TDataEditCore& core) { return core.Validate(); });
    if (!message.empty())
        ShowRefusal(message);
    emit evaluated();
}

void TDataEdit::ShowRefusal(const std::string& message)
{
    ShowRefusalBox(this, message);
    // A hidden entry cannot take the focus, so only the box is shown.
    if (isVisible()) {
        QScopedValueRollback takingFocusBack(sTakingFocusBack, true);
        activateWindow();
        setFocus(Qt::OtherFocusReason);
        selectAll();
    }
}

void TDataEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Focus that goes to another window (a message box, another application) does not leave the entry.
    bool leftTheEntry = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (leftTheEntry && !sTakingFocusBack)
        Evaluate();
}

void TDataEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Evaluate();
        selectAll();
        event->accept();
        return;
    }
    // An operator typed over the whole selected value is appended to it: "*2" after Enter doubles it.
    const QString typed = event->text();
    // After Enter the whole value, say "12", is selected. Typing "*" moves the cursor to the end
    // without a selection, so the text becomes "12*" instead of being replaced.
    if (typed.size() == 1 && QStringLiteral("+-/*^=%!").contains(typed[0]) && hasSelectedText()
        && selectedText() == text())
        end(false);
    QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        RefreshLabel();
}
