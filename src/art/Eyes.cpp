/*
 * Builds both eyes from a description of the right one, by mirroring it across x = 0.
 */
#include "art/Eyes.h"

#include "art/Palette.h"

namespace art {

void DrawEyes(ModelBuilder& m, const Place& rightEye) {
    // The pivot lies between the eyes, so that flattening the part shuts them.
    const Vec3 between{0, rightEye.position.y, rightEye.position.z};
    m.Part("Eyes", At(between), [&] {
        for (float side : kSides) {
            const Place eye =
                At(side * rightEye.position.x, 0, 0).Pitch(rightEye.angles.x).Yaw(side * rightEye.angles.y);
            // Just scale.x is used, so the eyes keep their proportions.
            m.Group(eye.Scale(rightEye.scale.x), [&] {
                m.Dome(kMilk, {0.095f, 0.045f, 0.112f}, At().Pitch(90), 10);
                m.Dome(kInk, {0.064f, 0.035f, 0.082f}, At(-side * 0.004f, 0, 0.028f).Pitch(90), 10);
                // The glint's x ignores `side`, so it sits on the same side in both eyes.
                m.Dome(kMilk, {0.023f, 0.012f, 0.025f}, At(-0.02f, 0.034f, 0.056f).Pitch(80), 5);
            });
        }
    });
}

}  // namespace art
