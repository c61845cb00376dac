#pragma once

// The season pass screen's scene and its unlock dialog's, built in code until their scene assets
// exist. The screen holds its back and unlock buttons, the season's number and countdown, and the
// head, status, reached, locked and bottom parts its pass's colour set colours; the dialog holds
// its panel, touch blocker, close button and price button with the price's count. Each object is
// named after its part.
//
//     Engine::SceneManager::AddSceneToApplication("PassScreen", &BuildPassScreenScene);
//     Engine::SceneManager::AddSceneToApplication("PassUnlockScreen", &BuildPassUnlockScreenScene);

#include "platform/engine/scene.h"

namespace Game {

void BuildPassScreenScene(Engine::Scene scene);
void BuildPassUnlockScreenScene(Engine::Scene scene);

}  // namespace Game
