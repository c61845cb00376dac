/*
 * Builds small pieces of a pass screen's object tree in code: one helper makes a named child
 * object, and the other uses it to assemble an owner mark from image children and the selector
 * component that receives them.
 */
#include "missions/passes/pass_screen_scene_parts.h"

#include "missions/passes/outfit_owner_icon_selector.h"
#include "platform/engine/ui/image.h"
#include "ui/screens/screen_scene.h"

namespace Game::PassScenes {

Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent) {
    return Loomwork::UI::NewScreenElement(name, parent);
}

Engine::Ref<OutfitOwnerIconSelector> OutfitOwnerMark(const std::string& name,
                                                     Engine::Transform& parent) {
    auto mark = Element(name, parent);
    Engine::Ref<Engine::SceneObject> icons[3];
    const char* const names[] = {"HeroMark", "PrincessMark", "BothMark"};
    for (int i = 0; i < 3; ++i) {
        icons[i] = Element(names[i], mark->Transform());
        icons[i]->AddComponent<Engine::UI::Image>();
        icons[i]->SetActive(false);
    }
    auto selector = mark->AddComponent<OutfitOwnerIconSelector>();
    // The icons go in by position, so this order must stay in step with `names`: index 0 is the
    // hero's, 1 the princess's, 2 the one for both.
    selector->SetIcons(icons[0], icons[1], icons[2]);
    return selector;
}

}  // namespace Game::PassScenes
