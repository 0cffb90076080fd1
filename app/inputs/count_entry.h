#pragma once

#include <QWidget>

class QToolButton;
class TDataEdit;

// A whole number within limits: a numeric entry with arrow buttons beside it. The value counts once the entry
// accepts it (when it is left, on Enter, or when it is stepped or set); a typed value the entry refuses shows
// the entry's message and leaves the value as it was.
class TCountEntry : public QWidget {
    Q_OBJECT

public:
    TCountEntry(int minimum, int maximum, QWidget* parent = nullptr);

    TDataEdit& Edit() const { return *fEdit; }
    QToolButton& UpButton() const { return *fUp; }
    QToolButton& DownButton() const { return *fDown; }

    // The last value the entry accepted.
    int value() const { return fValue; }
    // Shows and accepts a value, taken into the limits.
    void setValue(int value);
    // Steps from the entry's value (truncated; the accepted value when the text is no number), staying within
    // the limits.
    void stepBy(int steps);

signals:
    void valueChanged(int value);

private:
    void Accept(int value);

    TDataEdit* fEdit;
    QToolButton* fUp;
    QToolButton* fDown;
    int fValue;
};
