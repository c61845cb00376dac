#pragma once

// The medal screens' scenes, built in code until their scene assets exist. Each object is named
// after its part; the grant screen's full-screen continue button is "GrantMedalContinue", the
// collection's close button "MedalsCollectionClose", its featured slots "FeaturedMedalSlot0" to
// "FeaturedMedalSlot8" and its grid's cells "MedalCell"; the preview's buttons "MedalEquip",
// "MedalUnequip", "MedalNext", "MedalPrevious" and "MedalPreviewClose".
//
//     Engine::SceneManager::AddSceneToApplication("GrantMedalScreen", &BuildGrantMedalScreenScene);
//     Engine::SceneManager::AddSceneToApplication("MedalsCollectionScreen",
//                                                 &BuildMedalsCollectionScreenScene);
//     Engine::SceneManager::AddSceneToApplication("MedalPreviewScreen",
//                                                 &BuildMedalPreviewScreenScene);

#include "platform/engine/scene.h"

namespace Game {

void BuildGrantMedalScreenScene(Engine::Scene scene);
void BuildMedalsCollectionScreenScene(Engine::Scene scene);
void BuildMedalPreviewScreenScene(Engine::Scene scene);

}  // namespace Game
