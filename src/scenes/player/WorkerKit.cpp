/*
 * Makes a person's lead rope and gathers it with his holding point and animator in a setup, which
 * the caller moves into the worker component it adds.
 */
#include "scenes/player/WorkerKit.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/LineRenderer.h"
#include "level/ropes/SimpleRope.h"

namespace scenes {

level::BaseWorker::Setup AddHands(GameObject& self, Animator& figure, NavAgent& agent) {
    GameObject& rope = self.AddChild("LeadRope");
    // Both points are found by name below the figure, so its model must have them.
    return {.holdingPoints = {{.Point = figure.Object().Child("Hold")}},
            .rope = rope.Add<level::SimpleRope>({.start = figure.Object().Child("HandRight"),
                                                 .figure = figure,
                                                 .flexibility = 1.6f,
                                                 .line = rope.Add<LineRenderer>(),
                                                 .agent = agent}),
            .animator = figure};
}

}  // namespace scenes
