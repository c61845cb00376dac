#pragma once

// The medal screens' scenes, built in code until their scene assets exist. Each object is named
// after its part; the grant screen's full-screen continue button is "GrantMedalContinue".
//
//     Engine::SceneManager::AddSceneToApplication("GrantMedalScreen", &BuildGrantMedalScreenScene);

#include "platform/engine/scene.h"

namespace Game {

void BuildGrantMedalScreenScene(Engine::Scene scene);

}  // namespace Game
