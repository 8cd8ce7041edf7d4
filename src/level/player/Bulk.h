#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"

namespace engine {
class NavAgent;
}

namespace level {

/// The room that a walker keeps clear of the animals' bodies: all within `keepOff` metres of the line that runs
/// `reach` metres ahead of his middle, the way he faces, and as far behind it. A man on foot reaches nowhere; a horse's
/// line runs along its trunk. With no `keepOff` he walks through them.
struct Berth {
    float keepOff = 0;
    float reach = 0;
    bool ofPeople = false;  ///< An animal's: she keeps clear of the hero's body and his horse's, not of the others'.
};

/// The ground that an animal's body covers, which the hero walks round rather than into: a rectangle as wide as her
/// trunk, from her rump to her nose, of whichever of her figures shows. It counts only while she stands on her own
/// legs, so not while she is carried, lies newborn or is placed in a house. The hero on foot has one too, which the
/// animals walk round, and he stands his ground; so has his horse, whether it waits at its rail or he sits in the
/// saddle.
class Bulk final : public Component {
public:
    /// A figure's body in the figure's own space, below a man's shoulders: across is x, along is z.
    struct Outline {
        float halfWidth = 0;
        float rear = 0;
        float front = 0;
    };
    struct Form {
        Handle<GameObject> figure;
        Outline outline;
    };
    /// The point of a walker's line that comes nearest to the outline.
    struct Nearest {
        Vec3 point;
        float along = 0;     ///< Metres ahead of his middle.
        float distance = 0;  ///< As from `DistanceTo`.
    };
    struct Setup {
        Handle<NavAgent> agent;   ///< She takes room only while it is enabled.
        std::vector<Form> forms;  ///< The first whose figure shows counts; with none showing she takes no room.
        bool isPerson = false;    ///< Kept clear of by the animals' berths alone, and never steps aside.
    };

    explicit Bulk(Setup setup) : _setup(std::move(setup)) {}

    /// How near to the distance that he keeps a walker may be to count as standing against her.
    static constexpr float kTouching = 0.05f;
    /// Metres a second that she steps aside at most, however hard she is pressed: a slow step, so that a galloping
    /// horse nudges her rather than shoves her across the yard, and whoever presses her goes round her instead.
    static constexpr float kGivingWayPace = 0.5f;

    bool TakesRoom() const;
    bool IsPerson() const { return _setup.isPerson; }
    /// Metres on the ground from the outline to `point`, below 0 inside it; far for one that takes no room.
    float DistanceTo(Vec3 point) const;
    /// Where the line of a walker who stands at `walker` and reaches `reach` metres either way comes nearest to her.
    Nearest NearestOf(const Pose& walker, float reach) const;
    /// Whether a walker there is as near to her as his berth lets him get.
    bool IsAgainst(const Pose& walker, const Berth& berth) const;
    /// The place `distance` metres out from the outline that is nearest to `point`.
    Vec3 PushedOut(Vec3 point, float distance) const;
    /// The middle of the outline on the ground.
    Vec3 Middle() const;
    /// Steps aside by `offset`, as far as the ground and her pace in this frame let her.
    void GiveWay(Vec3 offset);

private:
    /// The outline laid on the ground.
    struct Placed {
        Vec3 middle;
        Vec3 along;
        Vec3 across;
        float halfLength;
        float halfWidth;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    const Form* Showing() const;
    Placed Place(const Form& form) const;
    static float DistanceTo(const Placed& placed, Vec3 point);

    Setup _setup;
    std::int64_t _givingFrame = -1;
    float _givenWay = 0;  ///< Metres stepped aside in that frame.
};

/// The bulks of the animals in play, in the order they appeared.
class BulkList {
public:
    void Add(Bulk& bulk);
    void Remove(const Bulk& bulk);

    /// Where a walker on his way from `from` to `to`, turning as he goes, gets while his berth keeps out of every
    /// body: pressed against one, he slides round it, and she steps aside a little, so that he is never wedged between
    /// two or against a fence for long. He may always leave one that he stood closer to already, as when she walked up
    /// to him. Where he cannot go on he only turns, and where turning would take him into one he stays as he stood.
    Pose Pass(const Pose& from, Pose to, const Berth& berth);
    /// Whether some body lies within the berth of a walker who stands at `walker`.
    bool Touches(const Pose& walker, const Berth& berth) const;
    /// The body of the animal that stands at `point`, or none.
    const Bulk* Of(Vec3 point) const;

private:
    /// Whether a walker who stood at `from` keeps at `to` as far out of every body as he must.
    bool IsClear(const Pose& from, const Pose& to, const Berth& berth) const;

    std::vector<Handle<Bulk>> _bulks;
};

}  // namespace level
