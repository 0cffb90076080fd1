/*
 * Assembles the scene's two primitive lists and draws the axis marker. BuildScene always records
 * the layers part, though DrawSoilLayers checks its own options. The diagrams are added after the
 * shaft, and only while the shaft is shown.
 */
#include "scene_builder.h"

TScene BuildScene(const TSceneSource& source, const TSceneOptions& options)
{
    TScene scene;
    scene.layers = DrawSoilLayers(source, options);
    if (options.ShowShaft) {
        scene.shaft = DrawShaft(source.data, source.tables, source.designedLength);
        TPrimitives diagrams = DrawDiagrams(source, options);
        scene.shaft.insert(scene.shaft.end(), diagrams.begin(), diagrams.end());
    }
    return scene;
}

TPrimitives DrawAxes(double pixelsPerUnit)
{
    // a is the model length that covers 80 pixels, so the axes keep one screen size at any zoom; 4
    // pixels per unit gives 20. D points to negative z, downwards.
    const double a = 80 / pixelsPerUnit;
    struct TAxis {
        TPoint3 end;
        TRgba colour;
        const char* name;
    };
    TPrimitives out;
    for (const TAxis& axis : {TAxis{{a, 0, 0}, {0, 0, 1, 1}, "X"}, TAxis{{0, a, 0}, {0, 1, 0, 1}, "Y"},
                              TAxis{{0, 0, -a}, {1, 0, 0, 1}, "D"}}) {
        TLineStripPrimitive line;
        line.points = {TPoint3{}, axis.end};
        line.colour = axis.colour;
        out.push_back(std::move(line));
        out.push_back(TLabelPrimitive{axis.name, axis.end, axis.colour});
    }
    return out;
}
