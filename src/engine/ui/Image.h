#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Camera;

/// How an image shows a fill amount below 1.
enum class FillMode {
    Horizontal,  ///< Uncovered from the left.
    Vertical,    ///< Uncovered from the bottom.
    Radial,      ///< Uncovered clockwise from the top.
    Growing,     ///< Stretched from the left, so that a bar keeps its round end.
};

/// Shows a sprite, what a camera sees, or, with neither, a plain rectangle of its tint.
class Image final : public Graphic {
public:
    struct Setup {
        engine::Sprite sprite;
        Color tint = kWhite;
        /// Fits the sprite inside the rectangle instead of stretching it. Such an icon is blank without a sprite.
        bool keepAspect = false;
        FillMode fillMode = FillMode::Horizontal;
        float fillAmount = 1;
        float borderScale = 1;  ///< Below 1 for a finer frame from the same sprite.
        bool catchesTaps = false;
    };

    explicit Image(Setup setup);

    const engine::Sprite& Sprite() const { return _setup.sprite; }
    void SetSprite(engine::Sprite sprite) { _setup.sprite = std::move(sprite); }
    /// Shows the picture of a camera that draws to a texture, in place of the sprite.
    void ShowCamera(Handle<Camera> camera) { _camera = std::move(camera); }

    float FillAmount() const { return _setup.fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    Tween FillTo(float amount, float duration);

    bool CatchesTaps() const override { return _setup.catchesTaps; }
    void SetCatchesTaps(bool catches) { _setup.catchesTaps = catches; }

private:
    void Draw(UiBatch& batch, const UiBrush& inherited, const Rect& area) const override;

    Rect Fitted(const Rect& area) const;
    Insets FittedBorders(Vec2 size) const;
    void DrawWhole(UiBatch& batch, const UiBrush& brush, const Rect& area) const;
    void DrawRadial(UiBatch& batch, const UiBrush& brush, const Rect& area) const;

    Setup _setup;
    Handle<Camera> _camera;
};

}  // namespace engine
