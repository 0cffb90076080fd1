#pragma once

#include <QString>

#include <optional>

class TProgramData;

// The settlement count the design-charts window shows: the project's count when it lies in 1 to 10,
// else 5, the count of a new project.
int ShownSettlementCount(int count);
// A settlement cell's number: a decimal number in the user's number format, blanks around it allowed.
std::optional<long double> ParseSettlement(const QString& text, char decimalSeparator);
// Heading of the settlement column.
QString SettlementHeading(int unitSystem);

// The two run options, which exclude each other and need a given shaft length.
enum class TRunOption { MultipleLengths, DesignCharts };
// Why the option cannot be switched on for the project now; empty when it can.
QString RunOptionRefusal(TRunOption option, const TProgramData& project);
