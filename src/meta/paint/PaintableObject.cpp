/*
 * Swaps a ranch object between its everyday and paintable versions, aims its camera, and keeps its
 * painting on disk. The texture's version number links loading and saving: a save is skipped while
 * the number equals the one last read or written. An object without a file name neither loads nor
 * saves.
 */
#include "meta/paint/PaintableObject.h"

#include "core/pops/Pops.h"
#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/paint/PaintableSurface.h"
#include "platform/DataFolder.h"

namespace meta {
namespace {

/// After the ranch's first frame the paintable version goes, once everything under it has been created.
constexpr float kPaintableHidesAfter = 0.5f;
/// The camera looks at the front from above the player, who stands before it.
constexpr float kCameraPitch = 28;

}  // namespace

void PaintableObject::Pop(bool paintable) {
    // A thing that shows only in painting mode shrinks away instead of swapping versions.
    if (!paintable && _setup.hideFromStart) {
        DoPopDown(Object(), {.endScale = 0, .startScale = _initialScale});
        return;
    }
    DoPopUp(Object(), {.onPopped = [this, paintable] { Swap(paintable); }, .target = _initialScale});
}

void PaintableObject::FrameCamera() {
    VirtualCamera* camera = _setup.camera->Find<VirtualCamera>();
    if (!camera || _setup.frame == Vec2(0)) return;
    const Vec2 seen = Camera::ScreenHalfExtent(camera->FieldOfView(), Input::ScreenSize());
    // The larger distance fits both sides. For a frame of 4 by 3 and half extents of 0.5 and 1,
    // the width needs 4 and the height 1.5, so the camera stands 4 away.
    const float distance = std::max(_setup.frame.x / 2 / seen.x, _setup.frame.y / 2 / seen.y);
    const Vec3 front = Object().Rotation() * -kForward;
    const float pitch = glm::radians(kCameraPitch);
    camera->SetFollowOffset((front * std::cos(pitch) + kUp * std::sin(pitch)) * distance);
}

void PaintableObject::Clear() {
    Surface().Texture().Clear();
    Save();
}

void PaintableObject::Save() {
    if (!_setup.paintableTexture || _setup.file.empty()) return;
    engine::PaintTexture& texture = Surface().Texture();
    if (texture.Version() == _keptVersion) return;
    try {
        platform::WriteFileAtomically(Path(), texture.Encode());
        // Noted only after the write has succeeded, so that a failed one leaves the painting due
        // for saving.
        _keptVersion = texture.Version();
    } catch (const platform::PlatformError& failure) {
        Log(LogLevel::Error,
            "The painting was not kept. " + std::string(failure.what()));  // The next save tries again.
    }
}

void PaintableObject::OnCreated() {
    // The scale must be read before it is set to zero, since Pop grows the object back to it.
    _initialScale = Object().LocalScale();
    if (_setup.hideFromStart) Object().SetLocalScale(kZero);
    Load();
}

void PaintableObject::OnFirstFrame() {
    Tween::DelayedCall(*this, kPaintableHidesAfter, [this] {
        // Unless painting has begun meanwhile.
        if (_setup.paintable && !_setup.camera->IsActiveSelf()) _setup.paintable->SetActive(false);
    });
}

void PaintableObject::OnFocusChanged(bool focused) {
    if (!focused) Save();
}

void PaintableObject::Load() {
    if (_setup.file.empty()) return;
    engine::PaintTexture& texture = Surface().Texture();
    try {
        // Data that does not decode is treated like a missing file.
        if (!texture.Decode(platform::ReadFile(Path()))) texture.Clear();
    } catch (const platform::PlatformError&) {
        texture.Clear();  // Never painted, or gone: a blank canvas.
    }
    // Taken after decoding or clearing, so that loading does not itself count as a change to save.
    _keptVersion = texture.Version();
}

std::filesystem::path PaintableObject::Path() const {
    return Shared<platform::DataFolder>().Path() / _setup.file;
}

void PaintableObject::Swap(bool paintable) {
    // With either version missing there is nothing to swap, and what is there stays as it is.
    if (!_setup.swapTo || !_setup.paintable) return;
    _setup.swapTo->SetActive(!paintable);
    _setup.paintable->SetActive(paintable);
}

}  // namespace meta
