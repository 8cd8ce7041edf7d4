/*
 * Looks a prop up in the wild table, then the ranch table, and takes both its model and its
 * blocking radius from that entry.
 */
#include "art/land/Props.h"

#include <stdexcept>

#include "art/land/PropDrawings.h"

namespace art {
namespace {

const PropDrawing& DrawingOf(Prop prop) {
    for (const auto family : {WildProps(), RanchProps()}) {
        for (const PropDrawing& drawing : family) {
            if (drawing.prop == prop) return drawing;
        }
    }
    throw std::logic_error("No drawing of " + NameOf(prop));
}

}  // namespace

ModelRef PropModel(Prop prop, const LandPalette& palette, int variant) {
    // The variant reaches the builder only through this name: Rock with variant 2 becomes "Rock2".
    const std::string name = NameOf(prop) + (variant == 0 ? "" : std::to_string(variant));
    return BuildModel(name, [&](ModelBuilder& m) { DrawingOf(prop).draw(m, palette); });
}

float BlockingRadiusOf(Prop prop) {
    return DrawingOf(prop).blockingRadius;
}

}  // namespace art
