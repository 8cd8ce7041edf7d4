/*
 * Turns a coverage mask into signed distances with two squared-distance transforms, one towards
 * the shape and one towards its background. Each sweeps the columns and then the rows, and the
 * difference of the two roots is the result.
 */
#include "engine/base/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Means that no edge is known yet. It is finite because `Crossing` subtracts heights, and infinity
// minus infinity is not a number.
constexpr float kFar = 1e12f;

/// Replaces each squared distance of a row or column by the least one reachable along it: the lower envelope of the
/// parabolas that stand on its pixels.
class Sweep {
public:
    explicit Sweep(int length) : _heights(length), _apexes(length), _starts(length + 1) {}

    void Run(float* values, int stride) {
        const int length = int(_heights.size());
        // Copied first, since the results overwrite `values` while heights are still being read.
        for (int i = 0; i < length; ++i) _heights[i] = values[i * stride];

        int last = 0;
        _apexes[0] = 0;
        // Crossings go no lower than about half of this, so the loop below stops before `last`
        // drops under 0.
        _starts[0] = -kFar;
        // Each apex up to `last` rules from its own start to the next one's. One that is overtaken
        // at or before its start is hidden entirely and dropped.
        for (int i = 1; i < length; ++i) {
            while (Crossing(_apexes[last], i) <= _starts[last]) --last;
            _starts[last + 1] = Crossing(_apexes[last], i);
            _apexes[++last] = i;
        }
        for (int i = 0, piece = 0; i < length; ++i) {
            while (piece < last && _starts[piece + 1] < float(i)) ++piece;
            const int apex = _apexes[piece];
            values[i * stride] = _heights[apex] + float((i - apex) * (i - apex));
        }
    }

private:
    // Where the parabola on `b` dips below that on `a`, for a < b. Equal heights at 0 and 4 cross
    // at 16 / 8 = 2.
    float Crossing(int a, int b) const {
        return (_heights[b] - _heights[a] + float(b * b - a * a)) / float(2 * (b - a));
    }

    std::vector<float> _heights;
    std::vector<int> _apexes;
    std::vector<float> _starts;
};

void Spread(std::vector<float>& squares, int width) {
    const int height = int(squares.size()) / width;
    Sweep down(height);
    for (int x = 0; x < width; ++x) down.Run(&squares[x], width);
    Sweep across(width);
    for (int y = 0; y < height; ++y) across.Run(&squares[y * width], 1);
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<std::uint8_t>& coverage, int width) {
    std::vector<float> outside(coverage.size());
    std::vector<float> inside(coverage.size());
    if (coverage.empty()) return outside;
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // Coverage places the edge within the pixel: half covered lies on it, and 64 of 255 lies
        // about 0.25 outside.
        const float offset = 0.5f - coverage[i] / 255.0f;
        outside[i] = coverage[i] == 0 ? kFar : offset > 0 ? offset * offset : 0;
        inside[i] = coverage[i] == 255 ? kFar : offset < 0 ? offset * offset : 0;
    }
    Spread(outside, width);
    Spread(inside, width);
    for (std::size_t i = 0; i < coverage.size(); ++i) outside[i] = std::sqrt(outside[i]) - std::sqrt(inside[i]);
    return outside;
}

}  // namespace engine
