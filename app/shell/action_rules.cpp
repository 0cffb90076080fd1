/*
 * Works out the menus' and tool bar's enabled states, check marks and captions from plain flags
 * and the project, without widgets, so the main window only applies what these functions return.
 */
#include "action_rules.h"

#include "number_text.h"
#include "program_data.h"
#include "project_document.h"

#include <QDir>

#include <algorithm>

TResultButtons ResultButtons(bool reportExists, bool showOutput, bool showTzCurves)
{
    // The combined plots follow showOutput alone, while the t-z and Q-w buttons also need
    // showTzCurves; reportExists only drives View Output.
    return {reportExists, showOutput, showOutput && showTzCurves};
}

TDataMenuRules DataMenuRules(const TProgramData& project)
{
    TDataMenuRules rules;
    rules.safetyFactorEnabled = !IsLrfd(project);
    // When METHOD is 1, the run options stay disabled and their check marks stay unset, so the
    // menu keeps whatever marks it had.
    if (project.METHOD == 1)
        return rules;
    // Each option shuts the other out: IPENT 2 with IChart 0 gives Vary Length enabled and
    // checked, Design Charts disabled and unchecked.
    rules.varyLengthEnabled = project.IChart == 0;
    rules.varyLengthChecked = project.IPENT != 0;
    rules.designChartsEnabled = project.IPENT == 0;
    rules.designChartsChecked = project.IChart != 0;
    return rules;
}

QString CombinedDepthCaption(int ipent)
{
    return ipent == 0 ? "Combined Plots vs Depth (Initial Diameter)" : "Combined Plots vs Depth (Initial Length)";
}

QString CombinedSettlementCaption(int ipent)
{
    return ipent == 0 ? "Combined Plots of Load vs Settlement (Initial Diameter)"
                      : "Combined Plots of Load vs Settlement (Initial Length)";
}

QString DesignChartCaption(long double settlement, int units, char decimalSeparator)
{
    return QStringLiteral("Design Chart (%1%2 movement)")
        .arg(QString::fromStdString(FormatProjectValue(settlement, decimalSeparator)), units == 2 ? "-m" : "-in");
}

QStringList RecentFileCaptions(const QStringList& prevFile, const QString& currentFolder)
{
    // The trailing separator keeps folder /p from matching /pq/x.kq8d.
    const QString prefix = QDir(currentFolder).absolutePath() + QDir::separator();
    const qsizetype count = std::count_if(prevFile.begin(), prevFile.end(), [](const QString& f) { return !f.isEmpty(); });
    QStringList captions;
    for (const QString& file : prevFile.mid(0, count)) {
        const qsizetype at = file.indexOf(prefix);
        const QString shown = at >= 0 ? file.mid(at + prefix.size()) : file;
        // Numbers start at 1; with folder /p, "/p/a.kq8d" becomes "1 a.kq8d".
        captions.append(QStringLiteral("%1 %2").arg(captions.size() + 1).arg(shown));
    }
    return captions;
}
