/*
 * Checks the models and particle effects hung on objects through what a caller can ask of them:
 * parts, bounds, handles and particle counts. Handles matter here, as they turn empty when their
 * object goes, which is how the tests see what a change of model or the end of an effect has
 * removed.
 */
#include "engine/EngineTest.h"
#include "engine/model/ModelBuilder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"

namespace engine {
namespace {

using DrawablesTest = EngineTest;

ModelRef Figure(float girth, std::string_view headgear) {
    return BuildModel("Figure", [&](ModelBuilder& m) {
        m.Box(kWhite, {girth, 1, girth});
        m.Marker("hand", At(girth, 0, 0));
        m.HiddenPart(headgear, At(0, 5, 0), [&] { m.Box(kWhite, kOne); });
    });
}

int CountParticles(ParticleEffect& effect) {
    std::vector<Particle> particles;
    effect.CollectParticles(particles);
    return Count(particles);
}

TEST_F(DrawablesTest, WhatHangsOnAPartSurvivesAChangeOfModel) {
    Handle<ModelRenderer> figure;
    Handle<GameObject> bucket;
    Instantiate([&](GameObject& object) {
        figure = AddModel(object, Figure(1, "hat"));
        bucket = figure->Part("hand").AddChild("Bucket");
    });
    const Handle<GameObject> hat = figure->Part("hat");
    EXPECT_FALSE(hat->IsActive());

    figure->SetModel(Figure(2, "cap"));
    RunFrames();
    // The hand stands at x = girth, so the bucket hung on it moves from 1 to 2 with the new
    // figure.
    EXPECT_EQ(bucket->Position(), Vec3(2, 0, 0));
    EXPECT_FALSE(hat);
    EXPECT_FALSE(figure->Part("cap").IsActive());
    EXPECT_THROW(figure->Part("hat"), std::out_of_range);
}

TEST_F(DrawablesTest, AMorphGrowsFromTheOtherFormToItsOwn) {
    ModelRenderer& figure = AddModel(NewObject(), Figure(3, "hat"));
    figure.MorphFrom(*Figure(1, "hat"), 1);
    EXPECT_NEAR(figure.WorldBounds().Size().x, 1, 1e-3f);
    RunFor(1.1f);
    EXPECT_NEAR(figure.WorldBounds().Size().x, 3, 1e-3f);
}

TEST_F(DrawablesTest, ALoopLooksTheSameHoweverSeldomItIsDrawn) {
    const ParticleEffect::Setup smoke{
        .emitters = {{.rate = 10, .lifetime = {1}}}, .loops = true, .playsOnEnable = true};
    ParticleEffect& watched = AddEffect(NewObject(), smoke);
    ParticleEffect& unseen = AddEffect(NewObject(), smoke);
    Random untouched = Rng();
    for (int frame = 0; frame < 183; ++frame) {
        RunFrames();
        // Playing again an effect that already plays must not restart it: at 10 a second and a
        // life of 1 second, 10 particles are alive once the first second is over, asked for or
        // not.
        watched.Play();
        CountParticles(watched);
    }
    EXPECT_EQ(CountParticles(watched), 10);
    EXPECT_EQ(CountParticles(unseen), 10);
    // The copy taken before the loop gives the same bits, so the effects must draw no numbers from
    // the shared generator.
    EXPECT_EQ(Rng().Bits(), untouched.Bits());

    watched.Stop();
    RunFor(0.5f);
    EXPECT_TRUE(watched.IsPlaying());
    // No new ones come after the stop, so half of those with a life of 1 second are left after
    // 0.5.
    EXPECT_EQ(CountParticles(watched), 5);
    RunFor(0.6f);
    EXPECT_FALSE(watched.IsPlaying());
}

TEST_F(DrawablesTest, AOneOffEffectBurstsOnceAndClearsUp) {
    PlayEffect({.emitters = {{.burst = 12, .lifetime = {0.5f}}}}, kZero);
    const Handle<ParticleEffect> effect = Shared<DrawList<ParticleEffect>>().members.at(0);
    EXPECT_EQ(CountParticles(*effect), 12);
    RunFrames();
    EXPECT_EQ(CountParticles(*effect), 12);
    RunFor(0.6f);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace engine
