/*
 * Helpers for the run-option windows that hold no state. They cover the settlement count to show,
 * parsing a settlement cell, the settlement column heading, and the reason an option is refused.
 */
#include "run_option_rules.h"

#include "number_text.h"
#include "program_data.h"

int ShownSettlementCount(int count)
{
    // A count of 0, a negative count or one above kSettlementCount falls back to 5.
    return count >= 1 && count <= kSettlementCount ? count : 5;
}

std::optional<long double> ParseSettlement(const QString& text, char decimalSeparator)
{
    // Blanks are trimmed before the number is parsed.
    return ParseNumber(text.trimmed().toStdString(), decimalSeparator);
}

QString SettlementHeading(int unitSystem)
{
    // Unit system 2 gives metres; any other value gives inches.
    return unitSystem == 2 ? QStringLiteral("Settlement (m)") : QStringLiteral("Settlement (in)");
}

// The checks run in order. METHOD 1 refuses both options before the two options are checked
// against each other.
QString RunOptionRefusal(TRunOption option, const TProgramData& project)
{
    if (project.METHOD == 1)
        return QStringLiteral("Multiple shaft lengths and design charts need a given shaft length.\n"
                              "Choose \"Specify the shaft length\" under Computation Methods first.");
    if (option == TRunOption::MultipleLengths && project.IChart != 0)
        return QStringLiteral("Design charts are switched on.\n"
                              "Switch them off under \"ASD/LRFD Design Charts\" to evaluate multiple shaft lengths.");
    if (option == TRunOption::DesignCharts && project.IPENT != 0)
        return QStringLiteral("Multiple shaft lengths are switched on.\n"
                              "Switch them off under \"Multiple Shaft Lengths\" to compute design charts.");
    return {};
}
