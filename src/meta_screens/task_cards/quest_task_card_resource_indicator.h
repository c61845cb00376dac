#pragma once

// One indicator of a purchase task's HUD card: the icon of a resource still missing and the
// amount still to deliver, in the short number notation.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Game {

class QuestTaskCardResourceIndicator final : public Engine::Behaviour {
public:
    void Init(ResourceType type, int amount);
    void UpdateAmount(int amount);

    [[nodiscard]] ResourceType Type() const { return _type; }

    [[nodiscard]] int Amount() const { return _amount; }

    void SetParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::UIText> amount);

    template <class Self = QuestTaskCardResourceIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_amountText", &Self::_amountText)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _amountText;
    ResourceType _type{};
    int _amount = 0;
};

RUNTIME_TYPE_NAME(QuestTaskCardResourceIndicator, "QuestTaskCardResourceIndicator")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(QuestTaskCardResourceIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(QuestTaskCardResourceIndicator);

}  // namespace Game
