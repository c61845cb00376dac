/*
 * Puts a factory into the scene that can make all three arrow kinds, from templates built in code.
 */
#include "missions/guidance/hint_arrow_test_support.h"

#include <vector>

#include "missions/guidance/hint_arrow.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"

namespace Game::Testing {

void AddHintArrowFactory() {
    auto holder = Engine::SceneObject::Create("Templates");
    // Children of an inactive object are inactive too, so the templates do not run LateUpdate
    // themselves.
    holder->SetActive(false);
    std::vector<Engine::Ref<HintArrow>> templates;
    for (HintArrowType type :
         {HintArrowType::Default, HintArrowType::Purple, HintArrowType::Alert}) {
        auto arrow = Engine::SceneObject::Create(Runtime::EnumName(type), holder->Transform())
                         ->AddComponent<HintArrow>();
        arrow->SetType(type);
        templates.push_back(arrow);
    }
    auto object = Engine::SceneObject::Create("HintArrowFactory");
    // Kept inactive until the templates are set, so the factory becomes active with them in place.
    object->SetActive(false);
    object->AddComponent<HintArrowFactory>()->SetTemplates(std::move(templates));
    object->SetActive(true);
}

}  // namespace Game::Testing
