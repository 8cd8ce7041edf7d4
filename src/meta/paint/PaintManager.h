#pragma once

#include "core/Game.h"
#include "core/references/BaseRefSO.h"

namespace meta {

class PaintBrush;
class PaintableObject;

/// Painting mode on this ranch: while the player paints a thing, the camera frames it, the brush follows his finger,
/// the stick does not steer the hero and no popup opens. The queue of popups stays held for a second after he is done.
class PaintManager final : public Component {
public:
    struct Setup {
        Handle<GameObject> paintObj;  ///< The rig with the brush, off outside painting mode.
        Handle<PaintBrush> brush;
    };

    explicit PaintManager(Setup setup) : _setup(std::move(setup)) {}

    void Select(PaintableObject& object);
    void DeselectCurrent();
    void ClearCurrent();

    bool IsPainting() const { return _isPainting; }
    /// The thing being painted, or the last one.
    Handle<PaintableObject> Current() const { return _current; }

private:
    void OnCreated() override;

    Setup _setup;
    Handle<PaintableObject> _current;
    Tween _exitTween;
    Hold _steering;
    Hold _queue;  ///< Kept for a second after painting ends.
    bool _isPainting = false;
};

using PaintManagerRefSO = BaseRefSO<PaintManager>;
using PaintManagerRefSetter = BaseRefSetter<PaintManager>;

}  // namespace meta
