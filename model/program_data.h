#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TProjectLineReader;
class TProjectTables;

// File types of the Open dialog, passed to CreateFromFile.
constexpr int kFilterCurrent = 1;   // "BORVIK 2017(*.kq8d)"
constexpr int kFilter2012 = 2;      // "BORVIK 2012(*.kqd)"
constexpr int kFilter60 = 3;        // "BORVIK 6.0(*.kqd)"
constexpr int kFilterAllFiles = 4;  // "All Files(*.*)": by extension, ".kq8d" current, else 2012

constexpr const char* kNewProjectFileName = "NewShaft.kq8d";
constexpr int kSettlementCount = 10;

// Every scalar input of one drilled-shaft project; the soil layers are in the window's tables.
// Fields are named after the engine's input variables.
class TProgramData {
public:
    // A new project with its defaults, in English units; resets the tables to fresh default rows.
    explicit TProgramData(TProjectTables& tables);
    // A project read from a file of the layout the file type selects (kFilter...) into the tables.
    // When the file cannot be read, `readError` gets the reader's message; the project then holds
    // what was read, has no file name, and every table at least its minimum rows.
    static std::unique_ptr<TProgramData> CreateFromFile(TProjectTables& tables, const std::string& fileName,
                                                        int filter, std::string& readError);
    TProgramData(const TProgramData&) = delete;
    TProgramData& operator=(const TProgramData&) = delete;

    // 1 English, 2 SI. Setting clamps to 1..2, sets every table's units and converts the record when
    // the system changes.
    int Units() const { return fUnits; }
    void SetUnits(int units);
    // The ten design-chart settlements to their defaults (inches, or metres in SI).
    void InitPDSET();
    // Writes the project file FileName in the current layout; EInOutError when it cannot. The file
    // is replaced only when the whole of it has been written.
    void Save();

    std::string FileName;
    std::string Title;
    int32_t METHOD = 0;         // 1 design load given (LPD), 2 shaft length given (PD)
    int32_t KCYCL = 0;          // 1 compression, 2 uplift
    long double RCYCL = 0;      // reduction factor for uplift
    long double PINC = 0;       // output increment, ft / m
    int32_t IMOD = 0;           // end bearing in sands: 1 linear to 10 diameters, 0 maximum at any depth
    int32_t NLRFD = 0;          // 1 LRFD, 2 ASD
    int32_t IPENT = 0;          // > 0: several shaft lengths
    int32_t IChart = 0;         // > 0: design charts
    int32_t UseElevation = 0;   // 1: plots show elevations
    long double ValElevation = 0;
    int32_t PrintTZCurves = 0;  // 1: additional t-z curves at the depths of TblTZDepth
    long double DSTART = 0;     // smallest diameter, ft / m
    long double DIALIM = 0;     // largest diameter, ft / m
    long double RATIO = 0;      // base over shaft diameter
    long double BELANGL = 0;    // bell angle, degrees
    long double TOPLENG = 0;    // upper length without side resistance, ft / m
    long double BS = 0;         // bottom length without side resistance, ft / m
    long double EPILE = 0;      // shaft modulus, lbs/in^2 / kN/m^2
    long double WTD = 0;        // water table depth, ft / m
    long double PD = 0;         // shaft length, ft / m
    long double LPD = 0;        // design load, tons / kN
    long double FST = 0;        // factor of safety, side
    long double FSB = 0;        // factor of safety, base
    long double PDMIN = 0;      // shortest length of a variation or design chart, ft / m
    long double PDINCR = 0;     // length increment, ft / m
    long double DIAMINCR = 0;   // diameter increment of the design charts, ft / m
    int32_t NPOINTPD = 0;       // design-chart settlements in use, 1 to 10
    std::array<long double, kSettlementCount> PDSETT{};  // in / m
    int32_t ID2 = 0;            // settlement sets of the plot data; 0 after saving a rock layer
    int32_t Yesnewversion = 0;  // 0 for a project read from the 6.0 layout

private:
    struct TEmpty {};
    // A record of zeros, as a file reader starts from.
    TProgramData(TProjectTables& tables, TEmpty);

    enum class TLayout { Current, Version2012, Version60 };
    static TLayout LayoutOf(const std::string& fileName, int filter);
    // Reads the file into this new record and the tables; returns the read error's message, empty
    // when the whole file was read.
    std::string Read(const std::string& fileName, TLayout layout);
    void ReadFile(TProjectLineReader& reader, TLayout layout);
    void ReadLayers(TProjectLineReader& reader, TLayout layout);
    std::string FileContent();

    TProjectTables& fTables;
    int fUnits = 1;
};
