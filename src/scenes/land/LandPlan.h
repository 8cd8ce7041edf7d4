#pragma once

#include <optional>

#include "art/land/Fences.h"
#include "art/land/Heights.h"
#include "art/land/Props.h"
#include "core/Game.h"
#include "engine/content/Content.h"
#include "engine/render/Lighting.h"

namespace scenes {

/// What a `land.yaml` says. Members are named like its keys, and points are [x, z]. Only `walkable` is required: the
/// `climate` supplies the palette, the light, the rim and the flora, and the file overrides what it likes.
struct LandPlan {
    /// An uneven patch: `{at: [4, 9], size: [12, 8], square: 0.5}`.
    struct Blob {
        Vec2 at{0};
        Vec2 size{1};
        float square = 0.2f;         ///< From 0 (round) to 1 (a rectangle).
        std::optional<Color> color;  ///< For dirt only.
    };
    /// A smooth curve: `{through: [[0, 0], [5, 2]], width: 1.7, ruts: true}`.
    struct Route {
        art::Polyline through;
        float width = 1.7f;
        bool ruts = false;  ///< For paths only.
    };
    /// Straight from corner to corner: `{through: [[0, 0], [5, 0]], style: White}`.
    struct Fence {
        art::Polyline through;
        art::FenceStyle style = art::FenceStyle::Ranch;
    };
    /// `{prop: Windmill, at: [4, 9], yaw: 20, scale: 1.1}`
    struct Placed {
        art::Prop prop = art::Prop::Rock;
        Vec2 at{0};
        float yaw = 0;
        float scale = 1;
    };
    /// `{form: Mesa, at: [4, 9], size: [10, 7], height: 4}`
    struct Height {
        art::Landform form = art::Landform::Mesa;
        Vec2 at{0};
        Vec2 size{8, 6};
        float height = 4;
    };
    /// What is strewn about. Each list is picked from evenly, so a name that is repeated comes up more often.
    struct Flora {
        std::vector<art::Prop> onGround;  ///< Small things on bare ground.
        std::vector<art::Prop> onGrass;   ///< Small things on lawns.
        std::vector<art::Prop> shrubs;    ///< Larger things, a few of them on the ranch itself.
        std::vector<art::Prop> wilds;     ///< What grows thickly beyond the walkable ground.
        float density = 1;
    };

    int seed = 1;
    art::LandPalette palette;
    Lighting light;
    Outline walkable;
    std::vector<art::Landform> rim;  ///< What closes the land off all round; none for an empty list.
    Flora flora;

    std::vector<Blob> lawns;
    std::vector<Blob> dirt;
    std::vector<Blob> ponds;
    std::vector<Route> paths;
    std::vector<Route> creeks;  ///< They can be crossed only where a path does.
    std::vector<Route> rails;
    std::vector<Fence> fences;
    std::vector<Placed> props;
    std::vector<Height> heights;
};

void Read(const ContentNode& node, LandPlan& plan);

}  // namespace scenes
