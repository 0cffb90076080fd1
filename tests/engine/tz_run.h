#pragma once

#include "record_file.h"
#include "run_state.h"
#include "test_folder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A run state for the t-z method filled by hand, as the case loop would leave it, with the run's files open in a
// temporary folder that is the current directory for the test's lifetime (the working files go there).
class TzRun {
public:
    TzRun() : run_(std::make_unique<engine::RunState>()), previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder_.Path());
        engine::RunFiles& files = run_->files;
        files.report.Open("run.kq8o");
        files.notes.Open("run.kq8r");
        files.tzReport.Open("run.kq8z");
        files.qwList.Open("run.kq8w");
        files.tzPlot.Open("run.kq8t");
        files.qwPlot.Open("run.kq8q");
        files.chart.Open(engine::kChartFile);
        engine::InputState& in = run_->input;
        in.NLAYER = 1;
        in.METHOD = 2;
        in.IUNIT = 1;
        in.UNITCODE = "EN";
        in.EPILEIN = 4.0e6f;
    }
    ~TzRun()
    {
        run_.reset();
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    TzRun(const TzRun&) = delete;
    TzRun& operator=(const TzRun&) = delete;

    engine::RunState& operator*() { return *run_; }
    engine::RunState* operator->() { return run_.get(); }

    // A layer from topFt to bottomFt (whole feet, below any ignored top): slices one foot apart from topFt + 1
    // down to bottomFt, their unit side resistance (tsf) linear from fTop at the first to fBottom at the last.
    void AddLayer(int32_t type, float topFt, float bottomFt, float fTop, float fBottom)
    {
        engine::RunState& run = *run_;
        const auto i = static_cast<std::size_t>(++run.input.NLAYER);
        run.layers.ITYPE[i] = type;
        run.layers.SOILTYP[i] = static_cast<float>(type);
        run.layers.ZTOP[i] = topFt;
        run.layers.ZBOT[i] = bottomFt;
        const float first = topFt + 1.0f;
        run.layerResults.tz[i] = {true, type, first, bottomFt, fTop, fBottom, 0.0f, 0.0f};
        const float span = bottomFt - first;
        for (float z = first; z <= bottomFt; z += 1.0f) {
            const float f = span > 0.0f ? fTop + (z - first) * (fBottom - fTop) / span : fTop;
            run.rows.FSROW[static_cast<std::size_t>(z)] = f;
        }
    }

    // A case without bell or ignored top whose tip lies at tipFt (whole feet): one result row per foot.
    void SetCase(float diameterFt, float tipFt, float baseResistanceTons)
    {
        engine::RunState& run = *run_;
        run.cases.DIAM = diameterFt;
        run.cases.DBASE = diameterFt;
        run.input.DGH = tipFt;
        run.tzHandOver.tipDepth = tipFt;
        run.tzHandOver.resultRowCount = static_cast<int32_t>(tipFt);
        run.tzHandOver.tipBaseResistance = baseResistanceTons;
    }

    // Clay 0-10 ft over a deepest clay layer with one half-foot slice at 10.5 ft: that layer is modelled from
    // 120 in (the bottom above) to 126.1 in, so its first t-z point, 12.01 in below its top, lies more than 0.1 in
    // below the profile (status 2). A 1-ft shaft with its tip at 5 ft.
    void SetUpFirstPointBelowTheProfile()
    {
        engine::RunState& run = *run_;
        AddLayer(engine::kClay, 0.0f, 10.0f, 0.5f, 0.5f);
        run.input.NLAYER = 3;
        run.layers.ITYPE[3] = engine::kClay;
        run.layerResults.tz[3] = {true, engine::kClay, 10.5f, 10.5f, 0.5f, 0.5f, 0.0f, 0.0f};
        SetCase(1.0f, 5.0f, 10.0f);
    }

    void UseSI()
    {
        run_->input.IUNIT = 2;
        run_->input.UNITCODE = "SI";
    }

    // The records of a file of the run written so far (the file is closed).
    static std::vector<std::string> Records(engine::RecordFile& file)
    {
        file.Close();
        return engine::ReadRecords(file.Path());
    }
    static std::vector<std::string> Records(const std::string& name) { return engine::ReadRecords(name); }

private:
    TestFolder folder_;
    std::unique_ptr<engine::RunState> run_;
    std::filesystem::path previous_;
};
