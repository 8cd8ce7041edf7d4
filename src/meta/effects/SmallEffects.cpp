/*
 * Two small components driven by events: one shows a mesh only at the Eco graphics level, the
 * other starts particle effects on an animator event.
 */
#include "meta/effects/SmallEffects.h"

#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "meta/settings/GraphicsController.h"

namespace meta {

void SimpleShadow::OnCreated() {
    Shared<GraphicsController>().OnGraphicsChanged.Subscribe(this, &SimpleShadow::OnGraphicsChanged);
    // The subscription covers later changes only, so the present level is applied here.
    OnGraphicsChanged();
}

void SimpleShadow::OnGraphicsChanged() {
    _setup.meshRenderer->SetEnabled(GraphicsController::Level() == GraphicsLevel::Eco);
}

void AnimationEffectPlayer::Play() {
    for (const Handle<ParticleEffect>& effect : _setup.particles) effect->Play();
}

void AnimationEffectPlayer::OnCreated() {
    Object().Get<Animator>().On(_setup.event).Subscribe(this, &AnimationEffectPlayer::Play);
}

}  // namespace meta
