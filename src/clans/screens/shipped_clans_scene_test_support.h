#pragma once

// The screens of the clans' content as they ship: a scene of assets/Content/clans.bundle added to
// the application, its roots with quiet screen parts, without the components of `leftOut` (and
// the fields that named them).

#include <memory>
#include <set>
#include <string>

#include "ui/screens/shipped_content_scene_test_support.h"

namespace Game::Clans {

// The scene `name` of the clans' content, without the components of `leftOutTypes` and without
// the fields named in `leftOutFields`.
[[nodiscard]] inline std::shared_ptr<const Engine::SceneFile>
ShippedClansSceneFile(const std::string& name, const std::set<std::string>& leftOutTypes,
                      const std::set<std::string>& leftOutFields) {
    return Loomwork::UI::Testing::ShippedContentSceneFile("clans", name, leftOutTypes,
                                                          leftOutFields);
}

template <class TScreen>
void InstallShippedClansScene(const std::set<std::string>& leftOutTypes = {},
                              const std::set<std::string>& leftOutFields = {}) {
    Loomwork::UI::Testing::InstallShippedContentScene<TScreen>("clans", TScreen::SceneName,
                                                               leftOutTypes, leftOutFields);
}

}  // namespace Game::Clans
