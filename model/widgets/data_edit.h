#pragma once

#include "data_edit_core.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

// The numeric entry of the dialogs: the user may type an arithmetic expression; on leaving the
// entry, on Enter, or when a dialog asks CloseQuery, the expression is evaluated, checked against
// the integer flag and the range, and replaced by the formatted value. A refused entry shows its
// message in an information box and takes the focus back, its text selected. Numbers use the decimal
// separator of the user's locale (QLocale). An attached label shows the caption with the units of the
// unit system.
class TDataEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TDataEdit(QWidget* parent = nullptr);

    bool IntegerOnly() const { return fCore.IntegerOnly(); }
    void SetIntegerOnly(bool integerOnly);
    bool Hex() const { return fCore.Hex(); }
    void SetHex(bool hex) { fCore.SetHex(hex); }
    bool FileReal() const { return fCore.FileReal(); }
    // The value goes to a real of the project file (see TDataEditCore::SetFileReal).
    void SetFileReal(bool fileReal);
    long double MinVal() const { return fCore.MinVal(); }
    void SetMinVal(long double value);
    long double MaxVal() const { return fCore.MaxVal(); }
    void SetMaxVal(long double value);
    // While loading, the range setters and SetNumber only store their values.
    void SetLoading(bool loading) { fCore.SetLoading(loading); }

    // The value of the text; EAssignError when it cannot be evaluated.
    long double Number();
    // Clamps the value into the range and shows it formatted.
    void SetNumber(long double value);

    QString Caption() const { return QString::fromStdString(fCore.Caption()); }
    void SetCaption(const QString& caption);
    QLabel* EditLabel() const { return fEditLabel; }
    // The label's buddy becomes this entry.
    void SetEditLabel(QLabel* label);
    QString UnitsString() const { return QString::fromStdString(fCore.UnitsString()); }
    void SetUnitsString(const QString& unitsString);
    int Units() const { return fCore.Units(); }
    // Clamped to 1..3.
    void SetUnits(int units);
    QString UnitsCaptionText() const { return QString::fromStdString(fCore.UnitsCaptionText()); }

    // Result of the last validation.
    bool OK() const { return fCore.OK(); }
    // Runs the exit validation and returns OK; dialogs call it before they read Number.
    bool CloseQuery();
    // Runs the exit validation.
    void Evaluate();

    // The user's decimal separator, "." when the locale's is not a single character.
    static char UserDecimalSeparator();
    static QString FormatEditNumber(bool hex, long double value);

signals:
    // Emitted when the exit validation starts, before the text is checked.
    void exited();
    // Emitted when the exit validation has checked the text (OK tells the result) and shown any message.
    void evaluated();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Hands the shown text to the core, runs the step, shows the core's text again.
    template <class Step>
    auto WithCore(Step step);
    void RefreshLabel();
    void ShowRefusal(const std::string& message);

    TDataEditCore fCore;
    QPointer<QLabel> fEditLabel;
    bool fChecking = false;
    // Set while an entry takes the focus back after its message, so that the entry the user went
    // to is not checked then (two refused entries would otherwise pass the focus back and forth).
    static bool sTakingFocusBack;
};
