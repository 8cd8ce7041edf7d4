#pragma once

#include <filesystem>

#include "core/Game.h"

namespace engine {
class PaintableSurface;
}

namespace meta {

/// Something on the ranch that the player may paint as he likes, such as a signboard. Outside painting mode it shows
/// its everyday version; painting mode pops up the version that takes paint. Both show the same painting, which is
/// kept in a file of its own in the data folder: read when the ranch loads, written when painting ends, when it is
/// cleared, when the game loses focus and when the ranch closes. A file that cannot be read leaves the canvas blank.
class PaintableObject final : public Component {
public:
    struct Setup {
        Handle<PaintableSurface> paintableTexture;  ///< On the paintable version.
        Handle<GameObject> camera;                  ///< A virtual camera that frames it, off outside painting mode.
        float paintSize = 0.3f;                     ///< How large the paint ball is across.
        float brushSize = 2;                        ///< The brush model's scale.
        float offset = 0.6f;                        ///< The brush's height above the surface while not touching...
        float offsetDown = 0.35f;                   ///< ...and while touching.
        std::string displayName;                    ///< For analytics.
        bool hideFromStart = false;                 ///< Shows only in painting mode.
        Handle<GameObject> swapTo;                  ///< The everyday version.
        Handle<GameObject> paintable;
        std::filesystem::path file;  ///< Where the painting is kept, within the data folder.
        /// How much round the camera's target it shows, across and up, on a screen of any shape; zero leaves the
        /// camera as it is set.
        Vec2 frame{0};
    };

    explicit PaintableObject(Setup setup) : _setup(std::move(setup)) {}

    /// Pops up the paintable version (true), or back to the everyday look.
    void Pop(bool paintable);
    /// Has the camera look square at its front from as near as shows the whole frame on this screen.
    void FrameCamera();
    /// Takes all the paint off and keeps the bare canvas.
    void Clear();
    /// Writes the painting unless it is as last kept.
    void Save();

    const Setup& Settings() const { return _setup; }
    PaintableSurface& Surface() const { return *_setup.paintableTexture; }
    GameObject& Camera() const { return *_setup.camera; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFocusChanged(bool focused) override;
    void OnDestroyed() override { Save(); }

    void Load();
    std::filesystem::path Path() const;
    void Swap(bool paintable);

    Setup _setup;
    Vec3 _initialScale = kOne;
    std::uint64_t _keptVersion = 0;
};

}  // namespace meta
