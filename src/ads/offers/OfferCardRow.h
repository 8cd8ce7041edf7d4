#pragma once

#include <optional>
#include <vector>

#include "core/Game.h"

namespace engine {
class CanvasGroup;
class Layout;
class UiRect;
}  // namespace engine

namespace ads {

class RewardedView;

/// The HUD's cards of the offers on suggestion, of which the queue of offers shows a few at a time. Those that show
/// stand side by side in a row from the screen's right edge, under the column of round buttons there, and close up
/// once one has gone. Where a piece of the HUD stands in the way of that row's first place, as the buttons at the
/// bottom right do on a wide screen, the row stands beside the column instead, left of it and under what stands over
/// that side. A row that runs into a piece goes on under itself; a card that finds no place clear of them all fades
/// out until one frees, so the cards given last give way first. Pieces count at their full size also while they have
/// popped down, so the cards keep their places as those pop up and down.
class OfferCardRow final : public Component {
public:
    struct Card {
        Handle<RewardedView> view;
        Handle<CanvasGroup> group;  ///< Faded out while the card finds no place.
    };
    struct Setup {
        std::vector<Card> cards;  ///< The most urgent first.
        Vec2 size;                ///< Of each place, in screen canvas units.
        float gap = 10;           ///< Between two places, and between a place and what it keeps clear of.
        float margin = 8;         ///< From the screen's edges.
    };

    explicit OfferCardRow(Setup setup) : _setup(std::move(setup)) {}

    /// The column at the right edge that the row yields to: it stands under those of its buttons that show.
    void StandUnder(Layout& column);
    /// A piece of the HUD that may stand where a card would.
    void KeepClearOf(UiRect& piece) { _pieces.emplace_back(piece); }

private:
    /// Where each card that shows stands now, in the order given, as the middle of its place from the screen's top left
    /// corner in screen canvas units; none for one that found no place.
    std::vector<std::optional<Vec2>> Places() const;
    void OnLateFrame() override;

    Setup _setup;
    Handle<Layout> _column;
    std::vector<Handle<UiRect>> _pieces;
};

}  // namespace ads
