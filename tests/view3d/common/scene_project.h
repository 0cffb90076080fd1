#pragma once

#include "project_document.h"
#include "result_plots.h"
#include "scene_builder.h"
#include "soil_types.h"
#include "view_navigator.h"

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A project with its tables and result plots, as the main window holds them, for building scenes.
struct TSceneProject {
    std::unique_ptr<TProjectDocument> document = std::make_unique<TProjectDocument>();
    TResultPlots plots;

    TProgramData& Data() { return document->Project(); }
    TProjectTables& Tables() { return document->Tables(); }

    // The soil layers as (soil type, bottom depth) rows.
    void SetLayers(const std::vector<std::pair<int, double>>& layers)
    {
        TGridTable& d = Tables().D;
        d.SetRowCount(static_cast<int>(layers.size()));
        for (int row = 0; row < static_cast<int>(layers.size()); ++row) {
            d.SetIntValue(LayerColumn::kSoilType, row, layers[static_cast<size_t>(row)].first);
            d.SetFloatValue(LayerColumn::kBottomDepth, row, layers[static_cast<size_t>(row)].second);
        }
    }

    // A combined plot of the project's units with the given curves of (value, depth) points.
    static void FillPlot(TGraphPlot& plot, int units, const std::vector<std::vector<std::pair<double, double>>>& curves)
    {
        plot.SetUnits(units);
        plot.SetLineCount(static_cast<int>(curves.size()));
        for (int c = 0; c < static_cast<int>(curves.size()); ++c) {
            const auto& points = curves[static_cast<size_t>(c)];
            plot.Lines(c).SetCount(static_cast<int>(points.size()));
            for (int j = 0; j < static_cast<int>(points.size()); ++j)
                plot.Lines(c).Point(j) = {points[static_cast<size_t>(j)].first, points[static_cast<size_t>(j)].second};
        }
    }

    // The scene's source; its labels laid apart for `labels`.
    TSceneSource Source(const TLabelView& labels = {})
    {
        return {Data(), Tables(), plots, GetMaxDims(Data(), Tables()), '.', std::nullopt, labels};
    }
};

// The front view of the scene at a scale, with label texts 8 pixels a character wide.
inline TLabelView FrontView(double pixelsPerUnit)
{
    TViewNavigator navigator;
    navigator.SetFitScale(pixelsPerUnit);
    return {navigator.ModelView(), [](const std::string& text) { return 8.0 * static_cast<double>(text.size()); }};
}

// The primitives of one kind, in the order they were recorded.
template <class T>
std::vector<T> Only(const TPrimitives& primitives)
{
    std::vector<T> found;
    for (const TPrimitive& p : primitives)
        if (const T* item = std::get_if<T>(&p))
            found.push_back(*item);
    return found;
}
