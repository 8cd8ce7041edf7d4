#pragma once

#include "level/workers/BaseWorker.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace scenes {

/// Gives a person his hands and his rope. `figure` animates a `PersonModel` below `self`.
level::BaseWorker::Setup AddHands(GameObject& self, Animator& figure, NavAgent& agent);

}  // namespace scenes
