/*
 * Replays recorded primitives with immediate-mode OpenGL. PaintPrimitives sends each variant to a
 * Draw overload. Solids are built from Quad calls and from circle points around the z axis, with
 * each filled face wound so it faces outwards. A translucent fill turns blending on only for its
 * own duration through TBlending. Labels are written by the window with depth testing off, so they
 * show over the shapes.
 */
#include "scene_painter.h"

#include "gl_window.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

void SetColour(const TRgba& c)
{
    glColor4f(c.r, c.g, c.b, c.a);
}

// Translucent solids are blended over what is drawn already.
class TBlending {
public:
    // Only fills with alpha below 1 blend; outlines pass a default TRgba, whose alpha 1 keeps
    // blending off.
    explicit TBlending(const TRgba& colour) : fOn(colour.a < 1)
    {
        if (fOn) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    ~TBlending()
    {
        if (fOn)
            glDisable(GL_BLEND);
    }
    TBlending(const TBlending&) = delete;
    TBlending& operator=(const TBlending&) = delete;

private:
    bool fOn;
};

TPoint3 Add(const TPoint3& a, const TPoint3& b, double f = 1)
{
    return {a.x + f * b.x, a.y + f * b.y, a.z + f * b.z};
}

void Vertex(const TPoint3& p)
{
    glVertex3d(p.x, p.y, p.z);
}

// A rectangle around `centre` spanned by the half-sides u and v, counter-clockwise seen from the side
// u x v points to: filled as a fan from its centre, or outlined.
void Quad(const TPoint3& centre, const TPoint3& u, const TPoint3& v, bool solid)
{
    // The corners run -u-v, +u-v, +u+v, -u+v, counter-clockwise about u x v.
    const std::array<TPoint3, 4> corners{Add(Add(centre, u, -1), v, -1), Add(Add(centre, u), v, -1),
                                         Add(Add(centre, u), v), Add(Add(centre, u, -1), v)};
    // The fan starts at the centre and repeats the first corner to close its last triangle; a line
    // loop closes itself.
    glBegin(solid ? GL_TRIANGLE_FAN : GL_LINE_LOOP);
    if (solid)
        Vertex(centre);
    for (const TPoint3& corner : corners)
        Vertex(corner);
    if (solid)
        Vertex(corners[0]);
    glEnd();
}

void Draw(const TBoxPrimitive& box)
{
    const TBlending blending(box.solid ? box.colour : TRgba{});
    SetColour(box.colour);
    const TPoint3 x{box.size.x / 2, 0, 0};
    const TPoint3 y{0, box.size.y / 2, 0};
    const TPoint3 z{0, 0, box.size.z / 2};
    const TPoint3& c = box.centre;
    // Each face's half-sides are ordered so that u x v points out of the box: y x z gives +x here,
    // z x y gives -x next, and so on for all six.
    Quad(Add(c, x), y, z, box.solid);
    Quad(Add(c, x, -1), z, y, box.solid);
    Quad(Add(c, y), z, x, box.solid);
    Quad(Add(c, y, -1), x, z, box.solid);
    Quad(Add(c, z), x, y, box.solid);
    Quad(Add(c, z, -1), y, x, box.solid);
}

void Draw(const TRectanglePrimitive& rectangle)
{
    const TBlending blending(rectangle.solid ? rectangle.colour : TRgba{});
    SetColour(rectangle.colour);
    Quad(rectangle.centre, {rectangle.sizeX / 2, 0, 0}, {0, rectangle.sizeY / 2, 0}, rectangle.solid);
}

void Draw(const TPyramidPrimitive& pyramid)
{
    const TBlending blending(pyramid.solid ? pyramid.colour : TRgba{});
    SetColour(pyramid.colour);
    // The base lies `height` above the apex, so a positive height points the apex down.
    const TPoint3 baseCentre = Add(pyramid.apex, {0, 0, pyramid.height});
    const double hx = pyramid.sizeX / 2;
    const double hy = pyramid.sizeY / 2;
    const std::array<TPoint3, 4> base{Add(baseCentre, {-hx, -hy, 0}), Add(baseCentre, {hx, -hy, 0}),
                                      Add(baseCentre, {hx, hy, 0}), Add(baseCentre, {-hx, hy, 0})};
    // x x y points +z, so the base's fill faces up.
    Quad(baseCentre, {hx, 0, 0}, {0, hy, 0}, pyramid.solid);
    // Filled, the triangles apex, base[i+1], base[i] face outwards; outlined, only apex-to-corner
    // edges are drawn, because the base loop comes from Quad.
    glBegin(pyramid.solid ? GL_TRIANGLES : GL_LINES);
    for (size_t i = 0; i < base.size(); ++i) {
        Vertex(pyramid.apex);
        if (pyramid.solid)
            Vertex(base[(i + 1) % base.size()]);
        Vertex(base[i]);
    }
    glEnd();
}

// Point k of a circle of kCircleSectors sectors around the shaft axis.
TPoint3 CirclePoint(double z, double diameter, int k)
{
    // k may be negative or equal to kCircleSectors; cosine and sine wrap it onto the same circle.
    const double angle = 2 * std::numbers::pi * k / kCircleSectors;
    return {diameter / 2 * std::cos(angle), diameter / 2 * std::sin(angle), z};
}

void Draw(const TRingPrimitive& ring)
{
    SetColour(ring.colour);
    glBegin(GL_LINE_LOOP);
    for (int k = 0; k < kCircleSectors; ++k)
        Vertex(CirclePoint(ring.z, ring.diameter, k));
    glEnd();
}

void Draw(const TDiscPrimitive& disc)
{
    SetColour(disc.colour);
    glBegin(GL_TRIANGLE_FAN);
    Vertex({0, 0, disc.z});
    for (int k = 0; k <= kCircleSectors; ++k)
        Vertex(CirclePoint(disc.z, disc.diameter, disc.facesUp ? k : -k));
    glEnd();
}

void Draw(const TFrustumPrimitive& side)
{
    SetColour(side.colour);
    glBegin(GL_QUADS);
    // Bottom k, bottom k+1, top k+1, top k is counter-clockwise seen from outside while zTop is
    // above zBottom. The last quad's k+1 lands back on point 0.
    for (int k = 0; k < kCircleSectors; ++k) {
        Vertex(CirclePoint(side.zBottom, side.diameterBottom, k));
        Vertex(CirclePoint(side.zBottom, side.diameterBottom, k + 1));
        Vertex(CirclePoint(side.zTop, side.diameterTop, k + 1));
        Vertex(CirclePoint(side.zTop, side.diameterTop, k));
    }
    glEnd();
}

void Draw(const TLineStripPrimitive& strip)
{
    SetColour(strip.colour);
    glBegin(strip.closed ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (const TPoint3& p : strip.points)
        Vertex(p);
    glEnd();
}

void Draw(const TLabelPrimitive& label, const TglWindow& gl)
{
    // Saving the enable bits restores depth testing after the text.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_DEPTH_TEST);
    SetColour(label.colour);
    gl.WriteText(label.text, label.position, label.line);
    glPopAttrib();
}

} // namespace

void PaintPrimitives(const TPrimitives& primitives, const TglWindow& gl)
{
    for (const TPrimitive& primitive : primitives) {
        std::visit(
            [&gl](const auto& item) {
                // Only labels need the window, which writes their text.
                if constexpr (std::is_same_v<std::decay_t<decltype(item)>, TLabelPrimitive>)
                    Draw(item, gl);
                else
                    Draw(item);
            },
            primitive);
    }
}

void DrawSelectionBox(TPixel from, TPixel to, int width, int height)
{
    // Window pixels, origin top-left and y down, map to the centred y-up projection; at width 800,
    // x 0 becomes -400.
    const auto vertex = [&](int x, int y) { glVertex3d(x - width / 2.0, height / 2.0 - y, 0); };
    glColor4f(0, 1, 0, 1);
    glBegin(GL_LINE_LOOP);
    vertex(from.x, from.y);
    vertex(to.x, from.y);
    vertex(to.x, to.y);
    vertex(from.x, to.y);
    glEnd();
}
