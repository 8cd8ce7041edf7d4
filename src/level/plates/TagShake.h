#pragma once

#include "core/Game.h"

namespace level {

/// How a price tag says no: one quick shake to and fro about its place.
class TagShake {
public:
    void Play(GameObject& tag);

private:
    Tween _shake;
    Vec3 _rest = kZero;
};

}  // namespace level
