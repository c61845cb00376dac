#pragma once

// The farm pass screen's scene built in code, until the screen's scene asset exists: the screen
// with its back button, stage text, numbered bar, both tabs with their badges, the pass info
// group and the footer's premium button, purchase cell and owned mark, each object named after
// its part; and its premium screen's, with the shade, the content and its flares, the pass name,
// the benefit, the preview row and the buttons' group (the purchase cell and "not now").
//
//     Engine::SceneManager::AddSceneToApplication("FarmPassScreen", &BuildFarmPassScreenScene);

#include "platform/engine/scene.h"

namespace Game {

void BuildFarmPassScreenScene(Engine::Scene scene);
void BuildFarmPassPremiumScreenScene(Engine::Scene scene);

}  // namespace Game
