#pragma once

#include "core/Game.h"
#include "engine/base/Color.h"

namespace engine {
class ModelRenderer;
}

namespace level {

/// A square or a round spot on the ground that reacts to the hero standing on it, as it is drawn: what his near
/// misses are measured against. The object that carries it holds the card's trigger.
class GroundCard final : public Component {
public:
    struct Setup {
        Vec2 size{0};     ///< Across, along the object's x and z; for a round spot, its diameter on both.
        Vec3 at = kZero;  ///< The middle, in the object's space.
        bool round = false;
    };

    explicit GroundCard(Setup setup) : _setup(setup) {}

    Vec3 Middle() const { return Object().ToWorld(_setup.at); }
    Vec2 Size() const { return _setup.size; }
    bool IsRound() const { return _setup.round; }
    /// From `point` to the nearest edge of what is drawn, on the ground; 0 inside it.
    float DistanceTo(Vec3 point) const;
    /// The point of what is drawn that lies nearest to `point`.
    Vec3 NearestTo(Vec3 point) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Setup _setup;
};

/// The cards on the ground that are there now: `Shared<GroundCards>()`.
class GroundCards {
public:
    void Add(GroundCard& card) { _cards.emplace_back(card); }
    void Remove(const GroundCard& card);
    const std::vector<Handle<GroundCard>>& All() const { return _cards; }

private:
    std::vector<Handle<GroundCard>> _cards;
};

/// Shows a hero who has stopped just off a card that he is not on it: a frame round the card lights up, his ring
/// flashes and an arrow by it points to the card, until he steps on or walks away. Standing a step off, he would
/// otherwise wait for something that never happens. A card that he could not walk straight onto, as one beyond a
/// house, is no near miss however near it looks.
class NearMissCue final : public Component {
public:
    struct Setup {
        Handle<ModelRenderer> ring;
        Handle<GameObject> arrow;  ///< Points along its own +z, and lies by the ring towards the card.
        /// Lies round a square card, outside what is drawn: its four children are bars a metre square, laid along its
        /// edges. Not for round spots.
        Handle<GameObject> frame;
        float reach = 0;  ///< How far from his middle the hero is on a card as it is drawn.
        /// How far off a card, beyond `reach`, he is still just off it: as far as this share of the screen's height
        /// looks from his ring to the card, and no further than `furthest` on the ground. Seen from above and behind,
        /// a card beyond him looks nearer than one beside him.
        float nearMiss = 0.1f;
        float furthest = 3.5f;
        float settle = 0.3f;  ///< Seconds that he must have stood still.
        Color flash;
    };

    explicit NearMissCue(Setup setup) : _setup(std::move(setup)) {}

    /// The card that he stands just off, while the cue shows it.
    const GroundCard* Missed() const { return _missed.Get(); }

private:
    void OnCreated() override;
    void OnLateFrame() override;

    /// The card that he stands just off, unless he is on one.
    const GroundCard* FindMissed() const;
    void Show(const GroundCard* card);
    void Frame(const GroundCard& card);

    Setup _setup;
    Handle<const GroundCard> _missed;
    Vec3 _stoodAt = kZero;
    float _stillFor = 0;
    float _nextFlash = 0;
};

}  // namespace level
