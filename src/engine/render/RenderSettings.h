#pragma once

namespace engine {

/// How much a picture may cost; reached as `Shared<RenderSettings>()`. Changes show with the next frame.
struct RenderSettings {
    /// Shadows drawn anew every frame. Those of the scenery are baked, and stay without them.
    bool shadows = true;
    bool antiAliasing = true;
    /// The world is drawn at this share of the screen's width and height and stretched. The screen's UI stays sharp.
    float renderScale = 1;
};

}  // namespace engine
