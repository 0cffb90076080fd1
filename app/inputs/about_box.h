#pragma once

#include <QDate>
#include <QDialog>

class IAppDialogs;
class QLabel;

// The release date as the program states it: month/day/two-digit year.
inline constexpr const char* kReleaseDateText = "01/09/18";
// A month/day/two-digit-year text read with 2000 added to the year; an invalid date for other text.
QDate ReleaseDateOf(const QString& text);

// "About Borvik": the program's version, today's date and the release date, and links to the maker's web page
// and support mail.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* Version;
    QLabel* TodaysDate;
    QLabel* ReleaseDate;
    QLabel* Label6;  // the web page link
    QLabel* Label4;  // the support mail link

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowDates();
};

// Shows the About box modally.
void ShowAboutBox(QWidget* parent, IAppDialogs& dialogs);
