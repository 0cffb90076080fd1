/*
 * A whole-number entry built from a TDataEdit and two auto-repeating arrow buttons. Typing,
 * stepping and setValue all end in Accept, which emits valueChanged only when the value differs
 * from the last accepted one.
 */
#include "count_entry.h"

#include "data_edit.h"
#include "exceptions.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow)
{
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // NoFocus leaves the keyboard focus in the entry while an arrow is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(16, 11);
    return button;
}

} // namespace

TCountEntry::TCountEntry(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), fEdit(new TDataEdit), fUp(ArrowButton(Qt::UpArrow)), fDown(ArrowButton(Qt::DownArrow)),
      fValue(minimum)
{
    fEdit->SetIntegerOnly(true);
    fEdit->SetMinVal(minimum);
    fEdit->SetMaxVal(maximum);
    fEdit->SetNumber(minimum);
    // Wide enough for five digits plus 12 pixels for the frame.
    fEdit->setMaximumWidth(fEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(fEdit);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(fUp);
    arrows->addWidget(fDown);
    layout->addLayout(arrows);
    setFocusProxy(fEdit);
    connect(fEdit, &TDataEdit::evaluated, this, [this] {
        if (fEdit->OK())
            Accept(static_cast<int>(fEdit->Number()));
    });
    connect(fUp, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(fDown, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void TCountEntry::setValue(int value)
{
    value = std::clamp(value, static_cast<int>(fEdit->MinVal()), static_cast<int>(fEdit->MaxVal()));
    fEdit->SetNumber(value);
    Accept(value);
}

void TCountEntry::stepBy(int steps)
{
    long double from = fValue;
    try {
        // The typed text is preferred over the accepted value, e.g. text "7.6" stepped up gives
        // 8.6, which is clamped and then truncated to 8; text that is no number steps from the
        // last accepted value.
        from = std::trunc(fEdit->Number());
    } catch (const EAssignError&) {
    }
    const long double stepped = std::clamp(from + steps, fEdit->MinVal(), fEdit->MaxVal());
    setValue(static_cast<int>(stepped));
}

void TCountEntry::Accept(int value)
{
    if (value == fValue)
        return;
    fValue = value;
    emit valueChanged(value);
}
