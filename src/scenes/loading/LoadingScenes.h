#pragma once

#include "core/Game.h"

namespace scenes {

/// The title picture alone, to cover the screen while there is no scene.
void TitleCurtain(GameObject& root);
/// The title picture. It sets up what outlives every scene, and goes on to the loading scene.
void SplashScene(GameObject& root);
/// The same picture with a progress bar. It stays loaded under every ranch.
void LoadingScene(GameObject& root);

}  // namespace scenes
