/*
 * Builds the "Combined Plots" tool window and keeps its controls in step with the host's scene
 * options. Every control's signal goes through Change, which copies the host's options, edits one
 * field and hands the whole set back, so the host rebuilds its scene on each click. FormActivate
 * loads the controls from the host on every show and whenever the window becomes active, so edits
 * made meanwhile through the view's menu appear here. The size factor is read with the locale's
 * decimal separator as the user types, and a bad entry is reported only when editing ends.
 */
#include "dlg_pile_diagrams.h"

#include "number_text.h"
#include "size_factor.h"
#include "view_messages.h"
#include "window_place.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// Passed to FormatGeneral each time a factor is written into the box, on activation and after an
// arrow step.
constexpr int kFactorDigits = 15;

// The entry's text as a finite number, with the user's decimal separator.
std::optional<long double> ReadFactor(const QString& text, char separator)
{
    const auto value = ParseNumber(text.toStdString(), separator);
    // Infinity and NaN are refused like unreadable text, so neither can reach the scene's factor.
    if (value && std::isfinite(*value))
        return value;
    return std::nullopt;
}

QLabel* UnderlinedLabel(const QString& text, QWidget* parent)
{
    // Parented to the window, which frees it; used only for the two section headings.
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

} // namespace

QString InvalidFloatMessage(const QString& text)
{
    // The text is quoted as typed, e.g. "abc" gives 'abc' is not a valid floating point value.
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

TDlgPileDiagrams::TDlgPileDiagrams(IDiagramOptionsHost& host, IViewMessages& messages, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      fHost(host),
      fMessages(messages)
{
    // Closing frees the window; the view's QPointer then turns null, so the next "Combined Plots"
    // makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Combined Plots");

    fShowPlots = new QCheckBox("Show Plots", this);
    fSelectPlots = new QGroupBox("Select Plots", this);
    auto* ultimate = new QRadioButton("Ultimate Effects", fSelectPlots);
    auto* design = new QRadioButton("ASD/LRFD Effects", fSelectPlots);
    auto* plotsLayout = new QVBoxLayout(fSelectPlots);
    plotsLayout->addWidget(ultimate);
    plotsLayout->addWidget(design);
    // The ids 0 and 1 are the very values stored in ShowUltimateResults, and FormActivate picks
    // the button by that id.
    fPlotChoice = new QButtonGroup(this);
    fPlotChoice->addButton(ultimate, 0);
    fPlotChoice->addButton(design, 1);
    fSkinFriction = new QCheckBox("Skin Friction", this);
    fTipResistance = new QCheckBox("Tip Resistance", this);
    fTotalCapacity = new QCheckBox("Total Capacity", this);
    fShowMaximumValues = new QCheckBox("Show Maximum Values", this);
    fSizeFactor = new QLineEdit(this);
    fFactorUp = new QToolButton(this);
    fFactorUp->setArrowType(Qt::UpArrow);
    fFactorDown = new QToolButton(this);
    fFactorDown->setArrowType(Qt::DownArrow);
    auto* closeButton = new QPushButton("Close", this);

    auto* upDown = new QVBoxLayout;
    upDown->setSpacing(0);
    upDown->addWidget(fFactorUp);
    upDown->addWidget(fFactorDown);
    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(new QLabel("Size Factor", this));
    factorRow->addWidget(fSizeFactor);
    factorRow->addLayout(upDown);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fShowPlots);
    layout->addWidget(fSelectPlots);
    layout->addWidget(UnderlinedLabel("Select Results", this));
    layout->addWidget(fSkinFriction);
    layout->addWidget(fTipResistance);
    layout->addWidget(fTotalCapacity);
    layout->addWidget(UnderlinedLabel("Options", this));
    layout->addWidget(fShowMaximumValues);
    layout->addLayout(factorRow);
    layout->addStretch();
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);
    setFixedSize(293, 390);

    connect(fShowPlots, &QCheckBox::clicked, this, [this](bool checked) {
        // The other controls are enabled or disabled before the option changes, so they already
        // match when the scene is rebuilt.
        EnableDiagramControls(checked);
        Change([checked](TSceneOptions& o) { o.ShowUltimateEffects = checked; });
    });
    connect(fPlotChoice, &QButtonGroup::idClicked, this,
            [this](int id) { Change([id](TSceneOptions& o) { o.ShowUltimateResults = id; }); });
    connect(fSkinFriction, &QCheckBox::clicked, this,
            [this](bool checked) { Change([checked](TSceneOptions& o) { o.ShowSkinFriction = checked; }); });
    connect(fTipResistance, &QCheckBox::clicked, this,
            [this](bool checked) { Change([checked](TSceneOptions& o) { o.ShowTipResistance = checked; }); });
    connect(fTotalCapacity, &QCheckBox::clicked, this,
            [this](bool checked) { Change([checked](TSceneOptions& o) { o.ShowTotalCapacity = checked; }); });
    connect(fShowMaximumValues, &QCheckBox::clicked, this, [this](bool checked) {
        Change([checked](TSceneOptions& o) { o.ShowUltimateEffectsValues = checked; });
    });
    // textEdited fires only on the user's own edits, not on setText from FormActivate or the
    // arrows, so writing the box never feeds back into Change.
    connect(fSizeFactor, &QLineEdit::textEdited, this, &TDlgPileDiagrams::EditDistFactorChange);
    // editingFinished comes on Return or when the box loses focus, which is when a bad entry is
    // reported.
    connect(fSizeFactor, &QLineEdit::editingFinished, this, &TDlgPileDiagrams::EditDistFactorFinished);
    connect(fFactorUp, &QToolButton::clicked, this, [this] { UpDownDistFactorClick(1); });
    connect(fFactorDown, &QToolButton::clicked, this, [this] { UpDownDistFactorClick(-1); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void TDlgPileDiagrams::FormActivate()
{
    const TSceneOptions& options = fHost.Options();
    // setChecked does not emit clicked, so loading the controls never calls Change or rebuilds the
    // scene.
    fShowPlots->setChecked(options.ShowUltimateEffects);
    EnableDiagramControls(options.ShowUltimateEffects);
    fSkinFriction->setChecked(options.ShowSkinFriction);
    fTipResistance->setChecked(options.ShowTipResistance);
    fTotalCapacity->setChecked(options.ShowTotalCapacity);
    fShowMaximumValues->setChecked(options.ShowUltimateEffectsValues);
    fSizeFactor->setText(
        QString::fromStdString(FormatGeneral(options.UltimateEffectsFactor, kFactorDigits, DecimalSeparator())));
    // For an id other than 0 or 1 button() gives null and the radio buttons are left as they are.
    if (QAbstractButton* item = fPlotChoice->button(options.ShowUltimateResults))
        item->setChecked(true);
}

void TDlgPileDiagrams::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, such as restoring the window, so only a show
    // the program asks for moves it and a place the user chose survives.
    if (!event->spontaneous())
        Place();
    FormActivate();
    QWidget::showEvent(event);
}

void TDlgPileDiagrams::changeEvent(QEvent* event)
{
    // ActivationChange arrives both on gaining and on losing activation; only gaining it reloads
    // the controls.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QWidget::changeEvent(event);
}

void TDlgPileDiagrams::Place()
{
    // Without a parent there is no main window to place against, and the window stays where the
    // window system puts it.
    if (!parentWidget())
        return;
    const QWidget* mainWindow = parentWidget()->window();
    QRect toolButtons;
    for (const QToolBar* bar : mainWindow->findChildren<QToolBar*>())
        if (bar->isVisible())
            toolButtons |= bar->childrenRect().translated(bar->mapToGlobal(QPoint(0, 0)));
    const auto rect = [](const QRect& r) { return TWindowRect{r.left(), r.top(), r.width(), r.height()}; };
    // The frame's size, title bar included, since move() on a top-level window sets the frame's
    // position.
    const QSize size = frameGeometry().size();
    const TWindowPlace place = PlaceBesideScene(rect(mainWindow->frameGeometry()), rect(fHost.SceneContent()),
                                                rect(toolButtons), size.width(), size.height());
    move(place.left, place.top);
}

void TDlgPileDiagrams::EnableDiagramControls(bool enabled)
{
    // fShowPlots is left out of the list, so it stays enabled and the user can turn the plots back
    // on.
    for (QWidget* control : std::initializer_list<QWidget*>{fSkinFriction, fTipResistance, fTotalCapacity,
                                                             fShowMaximumValues, fSelectPlots, fSizeFactor,
                                                             fFactorUp, fFactorDown})
        control->setEnabled(enabled);
}

void TDlgPileDiagrams::Change(const std::function<void(TSceneOptions&)>& edit)
{
    // A copy is edited and the full set handed back, so one click changes one field while the rest
    // keep the host's values.
    TSceneOptions options = fHost.Options();
    edit(options);
    fHost.SetOptions(options);
}

char TDlgPileDiagrams::DecimalSeparator() const
{
    // The first character of the locale's decimal point, e.g. ',' in a German locale, so "1,5"
    // reads as one and a half there.
    return QLocale().decimalPoint().at(0).toLatin1();
}

// While the text is not a number the view keeps its factor; the box comes only when editing ends.
void TDlgPileDiagrams::EditDistFactorChange(const QString& text)
{
    // Clearing the box leaves the scene's factor as it was.
    if (text.isEmpty())
        return;
    // Each keystroke that leaves a finite number sends it at once; typing 25 sends 2 and then 25.
    if (const auto value = ReadFactor(text, DecimalSeparator()))
        Change([value](TSceneOptions& o) { o.UltimateEffectsFactor = *value; });
}

void TDlgPileDiagrams::EditDistFactorFinished()
{
    const QString text = fSizeFactor->text();
    // Empty text is not reported, just as EditDistFactorChange ignores it.
    if (!text.isEmpty() && !ReadFactor(text, DecimalSeparator()))
        fMessages.ShowError(this, InvalidFloatMessage(text));
}

void TDlgPileDiagrams::UpDownDistFactorClick(int direction)
{
    // When the box holds no number, the step starts from the factor the scene still uses.
    const auto typed = ReadFactor(fSizeFactor->text(), DecimalSeparator());
    const long double value = StepSizeFactor(typed ? *typed : fHost.Options().UltimateEffectsFactor, direction);
    // setText does not emit textEdited, so the only update is the Change below.
    fSizeFactor->setText(QString::fromStdString(FormatGeneral(value, kFactorDigits, DecimalSeparator())));
    Change([value](TSceneOptions& o) { o.UltimateEffectsFactor = value; });
}
