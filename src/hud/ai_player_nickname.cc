/*
 * Makes name labels for AI rivals and keeps them over their targets. Create takes a label from the
 * factory and initialises it, which places it and draws its name; LateUpdate then places it again
 * as the target moves. Placing projects the target's world position plus the offset onto the
 * parent's rectangle.
 */
#include "hud/ai_player_nickname.h"

#include <utility>

#include "hud/tutorial_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Ref<AIPlayerNickname> AIPlayerNickname::Create(Engine::Ref<Engine::SceneObject> target) {
    const Engine::Ref<AIPlayerNicknameFactory>& factory = AIPlayerNicknameFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<AIPlayerNickname> label = factory->Create(nullptr);
    if (label) {
        label->Initialize(std::move(target));
    }
    return label;
}

void AIPlayerNickname::Initialize(Engine::Ref<Engine::SceneObject> target) {
    _target = std::move(target);
    // The first sibling is drawn before the others and so lies beneath them.
    if (Transform().Parent() != nullptr) {
        Transform().SetAsFirstSibling();
    }
    // Placed before the check for a text, so a label without one still takes its position.
    Place();
    if (!_text) {
        return;
    }
    // A draw of exactly 0.5 goes to the number branch.
    if (Engine::Random::Value() > 0.5f) {
        // The upper end of an integer Range is exclusive, so the index runs from 0 to 473.
        const int index = Engine::Random::Range(0, static_cast<int>(NicknameCount));
        _text->SetText(std::string(Nicknames()[static_cast<std::size_t>(index)]));
    } else {
        _text->SetText("Player " + std::to_string(Engine::Random::Range(9900, 999000)));
    }
}

void AIPlayerNickname::Place() {
    const Engine::Transform* parent = Transform().Parent();
    if (!_target || !_target->ActiveInHierarchy() || parent == nullptr) {
        return;
    }
    const Engine::Ref<Engine::UI::RectTransform> area =
        parent->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (!area) {
        return;
    }
    // Without a projected point the label stays where it was. The point is relative to the
    // parent's rectangle, hence the local position.
    if (const std::optional<Engine::Vector2> point = TutorialController::GameCameraToSurfacePoint(
            _target->Transform().Position() + _offset, area.Get())) {
        Transform().SetLocalPosition({point->x, point->y, 0});
    }
}

void AIPlayerNickname::LateUpdate() {
    Place();
}

void AIPlayerNickname::OnDisable() {
    if (_text) {
        // Nothing in this class restores the name on enabling; Initialize has to draw a new one.
        _text->SetText("");
    }
}

RUNTIME_RECORD_CONVERSIONS(AIPlayerNickname)
ENGINE_COMPONENT_TYPE(AIPlayerNickname)
RUNTIME_RECORD_CONVERSIONS(AIPlayerNicknameFactory)
ENGINE_COMPONENT_TYPE(AIPlayerNicknameFactory)

}  // namespace Game
