#pragma once

#include <array>
#include <optional>

#include "art/Palette.h"
#include "art/animals/Animals.h"
#include "engine/model/ModelBuilder.h"

namespace art {

inline constexpr float kYoungScale = 0.6f;

/// The measures of a grown animal, which its model and its movements share.
struct Physique {
    Vec3 center;  ///< Of the trunk.
    Vec3 trunk;   ///< Radii.
    Vec3 hip;     ///< Top of the right foreleg; the others mirror it.
    float legRadius;
    Vec3 neck;  ///< What the head turns about.
    Vec3 head;
    Vec3 tail;
    Vec3 throat;
    float height;
    float grazingPitch;  ///< Degrees that bring the muzzle to the fodder.
};

const Physique& PhysiqueOf(Species species);

struct Hide {
    Color body;
    Color legs;
    Color hooves;
    std::optional<Color> socks;
};

/// What makes the shared body one species or another. All but the head is drawn in the grown model's measures.
class Quadruped {
public:
    Quadruped(Species species, Age age, Hide hide) : _physique(PhysiqueOf(species)), _age(age), _hide(hide) {}
    virtual ~Quadruped() = default;

    ModelRef Build(std::string_view name) const;
    ModelRef BuildPortrait(const std::string& name) const;

protected:
    bool IsYoung() const { return _age == Age::Young; }
    /// A pair of ears that can flick, drawn for the right one.
    static void DrawEars(ModelBuilder& m, const Place& root, ModelBuilder::Drawing<> ear);
    /// Plump tufts, spread evenly over an ellipsoid from its top down to `lowest` (-1 is the bottom).
    static void DrawTufts(ModelBuilder& m, std::array<Color, 2> colors, Vec3 center, Vec3 radii, int count, float size,
                          float lowest);

    const Physique& _physique;
    Age _age;
    Hide _hide;

private:
    virtual void DrawTrunk(ModelBuilder& m) const = 0;
    virtual void DrawNeck(ModelBuilder&) const {}
    /// About the middle of the skull.
    virtual void DrawHead(ModelBuilder& m) const = 0;
    virtual void DrawTail(ModelBuilder& m) const = 0;
    /// What is worn, and so does not swell with the breath.
    virtual void DrawTack(ModelBuilder&) const {}

    void DrawBody(ModelBuilder& m) const;
    void DrawLeg(ModelBuilder& m) const;
};

/// The model that `make` draws of an animal at that age, built once for each place that asks, each age and each
/// `variant` that the place tells apart, such as a coat (`KeptModel`).
template <class Make>
ModelRef KeptByAge(const Make& make, Age age, unsigned variant = 0) {
    return KeptModel([&] { return make(age); }, std::to_string(variant) + (age == Age::Adult ? " adult" : " young"));
}

}  // namespace art
