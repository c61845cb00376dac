#pragma once

// The island game's services find some of the world's objects by searching the loaded scenes
// each time they are asked, inactive objects included, in scene order.

#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"

namespace Game::IslandScenes {

// Every T of the loaded scenes, inactive ones included, in scene order.
template <class T>
std::vector<Engine::Ref<T>> FindAll() {
    std::vector<Engine::Ref<T>> found;
    for (int index = 0; index < Engine::SceneManager::SceneCount(); ++index) {
        for (const auto& root : Engine::SceneManager::GetSceneAt(index).GetRootSceneObjects()) {
            for (auto& component : root->GetComponentsInChildren<T>(true)) {
                found.push_back(std::move(component));
            }
        }
    }
    return found;
}

}  // namespace Game::IslandScenes
