#pragma once

#include "core/Game.h"

namespace core {

/// Remembers where an object hangs and how it stands there, to put it back later.
class CachedTransform {
public:
    explicit CachedTransform(GameObject& object) : _object(object) {}

    void Memorize() {
        _parent = _object->Parent();
        _localPose = _object->LocalPose();
    }

    void Reset() const {
        _object->SetParent(_parent.Get());
        _object->SetLocalPose(_localPose);
    }

private:
    Handle<GameObject> _object;
    Handle<GameObject> _parent;
    Pose _localPose;
};

}  // namespace core
