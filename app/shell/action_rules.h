#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TProgramData;

// Enabling rules of the menus and the tool bar, computed without widgets.

// The result tool buttons, set by a run, Open, New and Save As.
struct TResultButtons {
    bool viewOutput = false;
    bool combinedPlots = false;  // "Combined Plot (Ultimate)", "Combined Plot (LRFD/ASD)", "Load vs. Settlement"
    bool tzQwCurves = false;     // "t-z curves", "Q-w curves"
};
TResultButtons ResultButtons(bool reportExists, bool showOutput, bool showTzCurves);

// The Data menu's run options and the factor of safety. A check mark without a value is left as it is.
struct TDataMenuRules {
    bool safetyFactorEnabled = false;
    bool varyLengthEnabled = false;
    std::optional<bool> varyLengthChecked;
    bool designChartsEnabled = false;
    std::optional<bool> designChartsChecked;
};
TDataMenuRules DataMenuRules(const TProgramData& project);

// The Graphics menu's captions that follow the project: the two combined plots against depth and the combined
// load-settlement plot name the initial diameter, or the initial length when several lengths are evaluated.
QString CombinedDepthCaption(int ipent);
QString CombinedSettlementCaption(int ipent);
// A design chart's item: "Design Chart (" settlement "-in movement)" ("-m" in SI), the settlement with the
// digits a project value carries and the given decimal separator.
QString DesignChartCaption(long double settlement, int units, char decimalSeparator);

// The captions of the recent-file items: "n path", the path relative to the current folder when it lies in it;
// one caption per non-empty entry, in order.
QStringList RecentFileCaptions(const QStringList& prevFile, const QString& currentFolder);
