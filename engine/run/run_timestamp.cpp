/*
 * Writes the time-and-date block of a run to the report and the t-z report. The first overload
 * reads the clock as local time and passes it to the second, which lays the block out from any
 * given std::tm, so the output can also be made for a fixed time.
 */
#include "run_timestamp.h"

#include "record_format.h"

#include <array>
#include <string>

namespace engine {

void WriteRunTimestamp(RunState& run)
{
    std::time_t now = std::time(nullptr);
    std::tm localTime{};
    localtime_r(&now, &localTime);
    WriteRunTimestamp(run, localTime);
}

void WriteRunTimestamp(RunState& run, const std::tm& localTime)
{
    static constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",
                                                            "May",     "June",     "July",      "August",
                                                            "September", "October", "November", "December"};
    std::string rule = std::string(5, ' ') + std::string(73, '-');
    // Adding 100 and dropping the first digit pads to two places: day 7 gives "107", then "07";
    // this holds for values 0 to 99.
    std::string day = std::to_string(100 + localTime.tm_mday).substr(1);
    std::string clock = std::to_string(100 + localTime.tm_hour).substr(1) + ":" +
                        std::to_string(100 + localTime.tm_min).substr(1) + ":" +
                        std::to_string(100 + localTime.tm_sec).substr(1);
    // The month index is reduced modulo 12, so it always falls inside the table; tm_year counts
    // from 1900.
    std::vector<FormatValue> date = {kMonths[static_cast<size_t>(localTime.tm_mon) % 12], day,
                                     localTime.tm_year + 1900, clock};
    // Each part goes to both files before the next part starts, so the two blocks come out alike:
    // rule, indented title, rule, blank line.
    for (RecordFile* file : {&run.files.report, &run.files.tzReport})
        file->WriteRecords(std::vector<std::string>{rule, std::string(26, ' ') + "Time and Date of Analysis", rule, ""});
    for (RecordFile* file : {&run.files.report, &run.files.tzReport})
        WriteFormatted(*file, "( 15X 'Date:  ' A 1X A ', ' I4 5X 'Time:  ' A )", date);
    for (RecordFile* file : {&run.files.report, &run.files.tzReport})
        file->WriteRecord("");
}

} // namespace engine
