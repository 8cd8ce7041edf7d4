#pragma once

#include "art/land/Ground.h"
#include "art/land/Props.h"

/// The map of the West. Points are (x, z).
namespace art {

struct MapLand {
    struct State {
        Outline border;
        Color color;
    };

    Outline coast;
    std::vector<State> states;
    std::vector<Polyline> trails;
    std::vector<Vec2> mesas;
    std::vector<std::pair<Prop, Vec2>> props;
};

inline constexpr float kMapMesaRadius = 1.7f;
inline constexpr float kMapRanchRadius = 3.2f;

/// The land in its sea, with all that stands on it but the ranches. Built anew on each call.
ModelRef MapLandscape(const MapLand& land);
/// A barn, a windmill and a haystack, no larger than the rider.
ModelRef MapRanch();
/// The ring of boulders around a ranch that is closed...
ModelRef MapBoulders();
/// ...and the cloud that lies on it.
ModelRef MapCloud();
/// Points down at its origin.
ModelRef MapPin();

}  // namespace art
