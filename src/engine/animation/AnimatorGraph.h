#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

struct BuiltGraph;
/// A finished graph: never changed, and shared by all animators that play it.
using AnimatorGraphRef = std::shared_ptr<const BuiltGraph>;

/// Says which clip plays when. Parameters need no declaration: each is 0, or false, until the game sets it.
///
///     AnimatorGraph graph;
///     auto& body = graph.AddLayer("Base Layer");
///     body.AddBlend("move", "Speed", {{0, Idle()}, {2, Walk()}}).OffsetBy("IdleOffset");
///     body.AddWhile("Eat", "eat", Graze());
///     body.Add("hit", Flinch());
///     body.FromAny("hit").OnTrigger("Hit");
///     body.From("hit", "move").AtEnd();
///     return graph.Build();
class AnimatorGraph {
public:
    static constexpr float kDefaultFade = 0.15f;

    struct BlendPoint {
        float value;
        Clip clip;
    };

    struct State {
        /// Multiplies the state's pace by a float parameter.
        State& SpeedBy(std::string parameter);
        /// Shifts a loop by a float parameter, as a share of its length, so that a herd does not move in step.
        State& OffsetBy(std::string parameter);

        std::string name;
        std::vector<BlendPoint> points;
        std::string blendParameter;
        std::string speedParameter;
        std::string offsetParameter;
    };

    struct Condition {
        enum class Test { Above, Below, Equal, Differs, Trigger };

        std::string parameter;
        Test test;
        float value;
    };

    /// Taken as soon as all its conditions hold. Of several, the one added first wins.
    struct Transition {
        Transition& When(std::string flag);
        Transition& Unless(std::string flag);
        Transition& WhenAbove(std::string parameter, float value);
        Transition& WhenBelow(std::string parameter, float value);
        Transition& WhenEqual(std::string parameter, int value);
        /// Uses the trigger up.
        Transition& OnTrigger(std::string trigger);
        /// Not before the state has played this share of its length.
        Transition& After(float share);
        Transition& AtEnd() { return After(1); }
        Transition& Fade(float seconds);

        std::string from;  ///< Empty for any state.
        std::string to;
        std::vector<Condition> conditions;
        float exitTime = 0;
        float fade = kDefaultFade;
    };

    /// Plays one state at a time, starting with the first added. As far as its weight goes, it replaces what earlier
    /// layers do to the parts that its playing clip moves.
    struct Layer {
        /// Without a clip, a state in which the layer does nothing.
        State& Add(std::string state, Clip clip = {});
        /// Mixes the two clips on either side of a float parameter, in step. Points are in rising order.
        State& AddBlend(std::string state, std::string parameter, std::vector<BlendPoint> points);
        /// A state that is entered from the layer's first while a flag is set, and left for it when it is cleared.
        State& AddWhile(std::string flag, std::string state, Clip clip, float fade = kDefaultFade);

        Transition& From(std::string state, std::string to);
        /// From every other state; on a trigger, also from `to` itself.
        Transition& FromAny(std::string to);

        /// Keeps the layer to these parts, whatever else its clips move.
        Layer& Mask(std::vector<std::string> parts);

        std::string name;
        float weight = 1;
        std::optional<std::vector<std::string>> mask;
        std::deque<State> states;
        std::deque<Transition> transitions;
    };

    /// Turns a part, such as a head, towards the main camera over whatever the clips do with it, so that a figure
    /// shows its face whichever way it goes. It turns about the world's upright axis from the figure's heading
    /// towards the camera, never further than `mostDegrees` either way, and over the shoulder that it looks over
    /// until the camera is `keepsSide` degrees round the other way; then it leans its top away from the camera.
    struct CameraTurn {
        std::string part;
        float share = 0.5f;            ///< Of the way round to the camera.
        float mostDegrees = 90;        ///< Either way from the heading.
        float keepsSide = 40;          ///< Past straight behind.
        float leanDegrees = 10;        ///< Away from the camera, when walking away from it; none towards it.
        float degreesPerSecond = 300;  ///< Where the way it wants changes suddenly, as from one shoulder to the other.
    };

    Layer& AddLayer(std::string name, float weight = 1);
    /// Each time the figure is posed, and only then: resting unseen, it costs nothing.
    void TurnTowardsCamera(CameraTurn turn) { _cameraTurn = std::move(turn); }

    /// Throws when a transition names a state that its layer lacks.
    AnimatorGraphRef Build() const;
    /// A graph that only plays one clip.
    static AnimatorGraphRef Of(Clip clip);

private:
    std::deque<Layer> _layers;
    std::optional<CameraTurn> _cameraTurn;
};

}  // namespace engine
