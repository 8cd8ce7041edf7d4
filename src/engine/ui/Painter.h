#pragma once

#include <functional>

#include "engine/base/Bitmap.h"
#include "engine/model/Outlines.h"
#include "engine/ui/Rect.h"

namespace engine {

/// A flat shape to paint, known by how far each point lies outside its edge.
struct Figure {
    Rect bounds;
    std::function<float(Vec2)> distance;

    static Figure Circle(float radius, Vec2 center = Vec2(0));
    static Figure Box(Vec2 size, float cornerRadius = 0, Vec2 center = Vec2(0));
    static Figure Polygon(Outline corners);
    /// An open line with round ends and joints.
    static Figure Line(std::vector<Vec2> points, float width);

    Figure Moved(Vec2 offset) const;
    /// Anticlockwise about zero.
    Figure Turned(float degrees) const;
    /// Growing rounds the corners; a negative amount shrinks.
    Figure Grown(float amount) const;
    /// A band along the edge, half inside and half outside.
    Figure Stroke(float width) const;

    /// Either, both, and this without the other.
    Figure operator|(const Figure& other) const;
    Figure operator&(const Figure& other) const;
    Figure operator-(const Figure& other) const;
};

/// Paints smooth-edged figures, one over another, for the UI's sprites. Zero is the picture's centre and y points up.
class Painter {
public:
    explicit Painter(Vec2 size, float pixelsPerUnit = 2);

    void Fill(const Figure& figure, Color color);
    /// Fills the figure over a border that lies outside it.
    void Fill(const Figure& figure, Color color, Color border, float borderWidth);
    /// Spreads `count` dashes evenly along a closed line; each covers `share` of its stretch.
    void Dashes(const Outline& line, int count, float share, float width, Color color);

    Bitmap Picture() const;

private:
    float _pixelsPerUnit;
    glm::ivec2 _size;
    std::vector<Color> _pixels;  ///< Premultiplied, the top row first.
};

}  // namespace engine
