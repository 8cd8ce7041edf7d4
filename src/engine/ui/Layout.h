#pragma once

#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

/// Lines up the active children of its object in a row, a column or a grid, each at its own size. It does so at the
/// end of a frame in which they changed, and otherwise leaves them alone, free to be tweened.
class Layout final : public Widget {
public:
    static constexpr int kRow = 0;
    static constexpr int kColumn = 1;

    struct Setup {
        int columns = kRow;  ///< More than one makes a grid, filled row by row from the top.
        Vec2 spacing{0};
        Vec2 align = anchor::kCenter;
        Insets padding;
        /// Resizes its own rectangle to hold the children: a row's width, or else the height.
        bool fitsContent = false;
    };

    explicit Layout(Setup setup) : _setup(setup) {}

    void Invalidate() { _isStale = true; }
    /// Brings the children into line now, for code that cannot wait for the end of the frame.
    void Settle();

    int Columns() const { return _setup.columns; }
    void SetColumns(int columns);
    /// What its children would take, with its padding, lined up in so many columns.
    Vec2 Measure(int columns) const;

private:
    struct Line {
        std::vector<UiRect*> items;
        Vec2 size{0};
    };

    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Line> GatherLines(int columns) const;
    Vec2 Extent(const std::vector<Line>& lines) const;
    void Arrange();

    Setup _setup;
    std::vector<GameObject*> _arranged;  ///< Only compared, to notice children that came, went or changed places.
    bool _isStale = true;
};

}  // namespace engine
