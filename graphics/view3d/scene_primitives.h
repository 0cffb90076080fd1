#pragma once

#include <string>
#include <variant>
#include <vector>

// What the 3-D scene is made of, in model coordinates: x and y horizontal, z upwards, the ground
// surface at z = 0 and the shaft axis on the z axis. The scene builders record these; the OpenGL
// painter draws them, and tests read them without a GPU.

struct TPoint3 {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const TPoint3&, const TPoint3&) = default;
};

struct TRgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
    friend bool operator==(const TRgba&, const TRgba&) = default;
};

// An axis-parallel box: its twelve edges, or its six faces facing outwards.
struct TBoxPrimitive {
    TPoint3 centre;
    TPoint3 size;
    TRgba colour;
    bool solid = false;
};

// A horizontal rectangle; filled, it faces upwards.
struct TRectanglePrimitive {
    TPoint3 centre;
    double sizeX = 0;
    double sizeY = 0;
    TRgba colour;
    bool solid = false;
};

// A pyramid with its apex at `apex` and its sizeX by sizeY base `height` above it.
struct TPyramidPrimitive {
    TPoint3 apex;
    double sizeX = 0;
    double sizeY = 0;
    double height = 0;
    TRgba colour;
    bool solid = false;
};

// A horizontal circle around the shaft axis.
struct TRingPrimitive {
    double z = 0;
    double diameter = 0;
    TRgba colour;
};

// A horizontal disc around the shaft axis, facing up or down.
struct TDiscPrimitive {
    double z = 0;
    double diameter = 0;
    TRgba colour;
    bool facesUp = true;
};

// The side surface of a vertical cylinder or frustum around the shaft axis, facing outwards.
struct TFrustumPrimitive {
    double zTop = 0;
    double zBottom = 0;
    double diameterTop = 0;
    double diameterBottom = 0;
    TRgba colour;
};

struct TLineStripPrimitive {
    std::vector<TPoint3> points;
    TRgba colour;
    bool closed = false;
};

// Text at a point, drawn at its pixel size facing the viewer, over everything else; `line` text lines
// below the point, so that labels whose boxes would overlap stand apart.
struct TLabelPrimitive {
    std::string text;
    TPoint3 position;
    TRgba colour;
    int line = 0;
};

// The height in pixels of a line of label text: at least the height of the labels' glyphs.
constexpr int kLabelLineHeight = 17;

using TPrimitive = std::variant<TBoxPrimitive, TRectanglePrimitive, TPyramidPrimitive, TRingPrimitive,
                                TDiscPrimitive, TFrustumPrimitive, TLineStripPrimitive, TLabelPrimitive>;
using TPrimitives = std::vector<TPrimitive>;

// Every circle, disc and side surface is drawn with this many sectors.
constexpr int kCircleSectors = 20;
