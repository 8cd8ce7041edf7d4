#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Component.h"

namespace engine {

/// A bare engine, stepped at sixty frames a second. A failure caught in a callback fails the test unless expected.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    void TearDown() override { EXPECT_EQ(engine.FailureCount(), expectedFailures); }

    static GameObject& NewObject() {
        return Instantiate([](GameObject&) {});
    }

    void RunFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) engine.Step(kFrame);
    }
    void RunFor(float seconds) { RunFrames(int(std::round(seconds / kFrame))); }

    Engine engine;
    int expectedFailures = 0;
};

}  // namespace engine
