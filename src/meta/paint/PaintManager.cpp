/*
 * Opens painting mode when a paintable thing is selected, and closes it again when the screen's
 * Exit calls DeselectCurrent. Steering returns at once on closing, while the popup queue and the
 * banner wait for a delayed call.
 */
#include "meta/paint/PaintManager.h"

#include "ads/service/AdsService.h"
#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "engine/ui/Joystick.h"
#include "meta/paint/PaintBrush.h"
#include "meta/paint/PaintableObject.h"

namespace meta {
namespace {

/// Of unscaled time after painting ends, before popups may open and the banner returns.
constexpr float kQueueHeldAfterExit = 1;

}  // namespace

void PaintManager::Select(PaintableObject& object) {
    _steering = Joystick::HoldSteering();
    const PaintableObject::Setup& settings = object.Settings();
    _setup.brush->SetSize(settings.paintSize, settings.brushSize);
    _setup.brush->SetOffset(settings.offset, settings.offsetDown);
    // FaceFrom places the brush at the offset set just above, so it has to come after SetOffset.
    _setup.brush->FaceFrom(object.Surface());
    _setup.paintObj->SetActive(true);
    _current = object;
    _isPainting = true;
    object.FrameCamera();
    object.Camera().SetActive(true);
    object.Pop(true);

    // Painting may begin again within the second after the last exit. The pending call would then
    // release the queue and show the banner in the middle of painting, so it is killed, and a hold
    // that is still kept is used again.
    _exitTween.Kill();
    if (!_queue.IsHolding()) _queue = UpgradeWatcher::HoldForWindow();
}

void PaintManager::DeselectCurrent() {
    _steering.Release();
    if (!_isPainting || !_current) return;
    _isPainting = false;
    _setup.paintObj->SetActive(false);
    _current->Camera().SetActive(false);
    _current->Pop(false);
    _current->Save();
    Shared<PlayerExitedPaintModeEvent>().Invoke();

    _exitTween.Kill();
    _exitTween = Tween::DelayedCall(*this, kQueueHeldAfterExit, [this] {
                     _queue.Release();
                     ads::AdsService::ShowBanner();
                 }).SetUnscaled();
}

void PaintManager::ClearCurrent() {
    if (_current) _current->Clear();
}

void PaintManager::OnCreated() {
    Shared<PaintableSelectEvent>().Subscribe(this, &PaintManager::Select);
}

}  // namespace meta
