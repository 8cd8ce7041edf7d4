/*
 * Puts together a notice board from boxes, with an extruded star above it and a tilted roof on two
 * posts. Everything is placed by hand from the ground up, with the face towards +z.
 */
#include "art/rewarded/SheriffStand.h"

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/Outlines.h"

namespace art {

ModelRef SheriffStand() {
    return KeptModel([] {
        return BuildModel("SheriffStand", [](ModelBuilder& m) {
            for (const float side : {-0.8f, 0.8f}) m.Box(kWoodDark, {0.14f, 2.2f, 0.14f}, At(side, 1.1f, 0));
            // The board, its planks a shade apart, and the notices pinned to it.
            for (int i = 0; i < 3; ++i) {
                // Planks 0.3 high at steps of 0.31 leave a gap of 0.01 between them.
                m.Box(i % 2 ? kWood : kWoodLight, {1.5f, 0.3f, 0.08f}, At(0, 0.95f + 0.31f * float(i), 0.02f), 0.02f);
            }
            m.Box(kCream, {0.42f, 0.5f, 0.02f}, At(-0.42f, 1.3f, 0.07f), 0);
            m.Box(kCream, {0.36f, 0.42f, 0.02f}, At(0.45f, 1.22f, 0.07f), 0);
            // The layers are stacked in z: board to 0.06, paper to 0.08, ink to 0.09, so none
            // hides the next.
            m.Box(kInk, {0.26f, 0.05f, 0.01f}, At(-0.42f, 1.45f, 0.085f), 0);
            m.Box(kInk, {0.22f, 0.05f, 0.01f}, At(0.45f, 1.35f, 0.085f), 0);
            m.Extrude(kGold, StarOutline(0.2f, 0.09f), 0.06f, At(0, 1.95f, 0.06f), 0.01f);
            // A little roof over it.
            m.Box(kRed, {2.0f, 0.08f, 0.55f}, At(0, 2.25f, 0.05f).Pitch(12), 0.02f);
            m.Box(kWoodDark, {2.0f, 0.06f, 0.06f}, At(0, 2.2f, 0.3f), 0);
        });
    });
}

}  // namespace art
