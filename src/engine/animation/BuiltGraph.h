#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace engine {

/// A graph whose names have been turned into indices, so that playing it compares no text. -1 stands for none.
struct BuiltGraph {
    struct Motion {
        float value;
        Clip clip;
        std::vector<int> parts;  ///< For each of the clip's tracks; none where the layer's mask leaves it out.
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;
        int blendParameter;
        int speedParameter;
        int offsetParameter;
    };

    struct Condition {
        int parameter;
        AnimatorGraph::Condition::Test test;
        float value;
    };

    struct Transition {
        int from;  ///< None for any state.
        int to;
        std::vector<Condition> conditions;
        float exitTime;
        float fade;
        bool isTriggered;
    };

    struct Layer {
        int FindState(std::string_view state) const;

        std::string name;
        float weight;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    struct CameraTurn {
        int part;
        AnimatorGraph::CameraTurn settings;
    };

    int FindLayer(std::string_view layer) const;

    std::vector<std::string> parts;
    std::vector<std::string> parameters;
    std::vector<Layer> layers;
    std::optional<CameraTurn> cameraTurn;
};

}  // namespace engine
