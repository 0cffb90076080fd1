#pragma once

#include <QObject>
#include <QString>

#include <optional>

class TDataEdit;

// Binds a numeric entry to a number of the project. The number loaded is kept at full precision while the
// user leaves the entry's text as it was shown, so loading and storing again changes nothing. Lives as
// long as its entry.
class TBoundEntry : public QObject {
public:
    explicit TBoundEntry(TDataEdit& edit);

    TDataEdit& Edit() const { return *fEdit; }
    // Shows the value (clamped into the entry's range, as the entry shows it).
    void Load(long double value);
    // The entry's value without throwing: the kept number while the text is unchanged, else the text's value
    // once the entry accepts it. Empty when the entry refuses its text, or refused it when it was left by the
    // click or key being handled (one message for both); it has shown its message and takes the focus.
    std::optional<long double> Read();

private:
    TDataEdit* fEdit;
    long double fKept = 0;
    QString fShownText;
    bool fEditedSinceCheck = false;
    bool fCheckedSinceRead = false;
};
