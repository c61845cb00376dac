#pragma once

// The quest screens' scenes built in code, until their scene assets exist: the quest screen with
// its caption, info and buttons, the quest info popup (its panel under the touch blocker fades)
// and the quest cancel popup, each object named after its part.
//
//     Engine::SceneManager::AddSceneToApplication(QuestScreenView::SceneName,
//                                                 &BuildQuestScreenScene);

#include "platform/engine/scene.h"

namespace Game {

void BuildQuestScreenScene(Engine::Scene scene);

void BuildQuestInfoScreenScene(Engine::Scene scene);

void BuildQuestCancelScreenScene(Engine::Scene scene);

}  // namespace Game
