/*
 * Builds the About dialog: the product name and version beside the program icon, a short
 * description, today's date and the release date in the locale's long format, and the web page and
 * support mail links. ShowDates fills the version and date labels both at construction and on
 * every show. ReleaseDateOf turns the fixed month/day/year release text into a QDate for display.
 */
#include "about_box.h"

#include "app_dialogs.h"
#include "engine_run.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Placeholders until the maker's addresses are set.
const char* const kWebPage = "https://www.example.com/";
const char* const kSupportMail = "support@example.com";

// Uses the default locale, so the wording and order of the date follow the user's language
// settings.
QString LongDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::LongFormat);
}

} // namespace

QDate ReleaseDateOf(const QString& text)
{
    const QStringList parts = text.split('/');
    // Exactly three slash-separated parts are needed and the year part must have exactly two
    // characters; anything else gives an invalid QDate.
    if (parts.size() != 3 || parts[2].size() != 2)
        return {};
    bool monthOk = false, dayOk = false, yearOk = false;
    const int month = parts[0].toInt(&monthOk);
    const int day = parts[1].toInt(&dayOk);
    const int year = parts[2].toInt(&yearOk);
    if (!monthOk || !dayOk || !yearOk)
        return {};
    // A two-digit year n becomes the year 2000 + n; a month or day out of range makes the QDate
    // invalid.
    return QDate(2000 + year, month, day);
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent), Version(new QLabel), TodaysDate(new QLabel), ReleaseDate(new QLabel), Label6(new QLabel),
      Label4(new QLabel)
{
    setWindowTitle("About Borvik");
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    // Falls back on the style's computer icon when the application has no window icon.
    const QIcon programIcon = QApplication::windowIcon().isNull()
                                  ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                  : QApplication::windowIcon();
    icon->setPixmap(programIcon.pixmap(48, 48));
    auto* product = new QLabel("Borvik 2017");
    QFont bold = product->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    product->setFont(bold);
    auto* names = new QVBoxLayout;
    names->addWidget(product);
    names->addWidget(Version);
    head->addWidget(icon);
    head->addLayout(names, 1);
    layout->addLayout(head);

    auto* description = new QLabel("A program for analyzing the axial capacity and short-term settlement of drilled "
                                   "shafts under axial loading.");
    description->setWordWrap(true);
    // Gives the wrapped description a lower bound on width inside the fixed-size dialog.
    description->setMinimumWidth(360);
    layout->addWidget(description);

    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel("Today's Date:"), 0, 0);
    dates->addWidget(TodaysDate, 0, 1);
    dates->addWidget(new QLabel("Current Release Date:"), 1, 0);
    dates->addWidget(ReleaseDate, 1, 1);
    dates->setColumnStretch(1, 1);
    layout->addLayout(dates);

    Label6->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(kWebPage));
    Label6->setToolTip("Click to Open Kestrane Web Page using the Default Internet Browser");
    Label4->setText(QStringLiteral("Support: <a href=\"mailto:%1\">%1</a>").arg(kSupportMail));
    for (QLabel* link : {Label6, Label4}) {
        link->setTextFormat(Qt::RichText);
        // With rich text and external links, a click opens the page or mail link in the system's
        // handler rather than only emitting a signal.
        link->setOpenExternalLinks(true);
        layout->addWidget(link);
    }

    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    ShowDates();
}

void TAboutBox::ShowDates()
{
    Version->setText(QStringLiteral("Version ") + kProgramVersion);
    TodaysDate->setText(LongDate(QDate::currentDate()));
    ReleaseDate->setText(LongDate(ReleaseDateOf(kReleaseDateText)));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // Refreshed on every show, so today's date is current each time the box appears.
    ShowDates();
    QDialog::showEvent(event);
}

void ShowAboutBox(QWidget* parent, IAppDialogs& dialogs)
{
    TAboutBox box(parent);
    dialogs.Exec(box);
}
