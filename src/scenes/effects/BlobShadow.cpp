/*
 * Lays a flat, see-through ellipse just above the ground and hands its renderer to the component
 * that works the shadow.
 */
#include "scenes/effects/BlobShadow.h"

#include "art/land/Ground.h"
#include "engine/render/ModelRenderer.h"
#include "meta/effects/SmallEffects.h"

namespace scenes {

GameObject& AddBlobShadow(GameObject& parent, Vec2 radii) {
    const ModelRef model = KeptModel([] {
        return BuildModel("Blob", [](ModelBuilder& m) {
            // The extra 0.01 keeps it from flickering against the ground at the same height.
            m.Polygon(Rgb(0x5A3060).WithAlpha(0.28f), EllipseOutline(Vec2(1)), At(0, art::kGroundTop + 0.01f, 0));
        });
    });
    GameObject& blob = parent.AddChild("Blob shadow");
    // The model is a circle of radius 1, so the scale is the radii themselves and one model serves
    // every size.
    blob.SetLocalScale({radii.x, 1, radii.y});
    blob.Add<meta::SimpleShadow>({.meshRenderer = blob.Add<ModelRenderer>({.model = model, .castsShadow = false})});
    return blob;
}

}  // namespace scenes
