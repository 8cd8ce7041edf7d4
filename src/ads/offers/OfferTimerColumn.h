#pragma once

#include "core/Game.h"

namespace engine {
class UiRect;
}

namespace ads {

class ActiveRvView;

/// The HUD's timers of the offers taken, of which the queue of offers shows a few at a time: those that show stand
/// one under another from the column's top place, in the order they were given, and close up once one has gone. The
/// column ends above what stands at the screen's left edge halfway down, and goes on in another beside it. Where a
/// piece of the HUD stands at its top place, it starts under that piece, or beside it where there is no room under.
class OfferTimerColumn final : public Component {
public:
    struct Setup {
        std::vector<Handle<ActiveRvView>> timers;
        Vec2 top;   ///< The middle of the top place, from the screen's top left corner, in screen canvas units.
        Vec2 size;  ///< Of each place.
        float overhang = 0;  ///< How far a timer draws out of its place on the left, where its icon stands.
        float gap = 10;      ///< Between two places, and between the column and what it keeps clear of.
        /// The places reach no lower than this above the screen's middle.
        float lowestAboveMiddle = 0;
    };

    explicit OfferTimerColumn(Setup setup) : _setup(std::move(setup)) {}

    /// A piece of the HUD that may stand where the column's top place is.
    void KeepClearOf(UiRect& piece) { _pieces.emplace_back(piece); }
    /// The middle of the place `slot`, counted from 0 at the top, on the screen as it is now.
    Vec2 Place(int slot) const;

private:
    void OnLateFrame() override;

    Setup _setup;
    std::vector<Handle<UiRect>> _pieces;
};

}  // namespace ads
