// A stand-in for the engine library, steered by the environment:
//   FAKE_ENGINE_STATUS   the status IBORVIK returns (0 when unset)
//   FAKE_ENGINE_WRITE    "report", "plot" or "both": copies FAKE_ENGINE_PLOT_SOURCE (a plot data file) and
//                        writes a short report beside the project, as names.dat names them
//   FAKE_ENGINE_SCRATCH  when set, leaves TZDIAM.DAT and the three scratch files behind
// It also copies the names.dat it was given to names.copy beside the project.

#include "borvik_engine.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> NamesLines()
{
    std::ifstream in(engine::kNamesFile, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void Write(const std::string& file, const std::string& content)
{
    std::ofstream(file, std::ios::binary) << content;
}

std::string Read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t IBORVIK(int32_t mode)
{
    if (mode != engine::kRunMode)
        return engine::kStatusNotRun;
    const std::vector<std::string> names = NamesLines();
    if (names.size() < engine::kNamesLineCount)
        return engine::kStatusFileList;
    Write("names.copy", Read(engine::kNamesFile));
    const std::string write = Env("FAKE_ENGINE_WRITE");
    if (write == "report" || write == "both")
        Write(names[3], "fake report\r\n");
    if (write == "plot" || write == "both")
        Write(names[4], Read(Env("FAKE_ENGINE_PLOT_SOURCE")));
    if (!Env("FAKE_ENGINE_SCRATCH").empty())
        for (const std::string& scratch : {std::string(engine::kTzDiamFile), names[7], names[8], names[9]})
            Write(scratch, "scratch\r\n");
    const std::string status = Env("FAKE_ENGINE_STATUS");
    return status.empty() ? 0 : std::atoi(status.c_str());
}
