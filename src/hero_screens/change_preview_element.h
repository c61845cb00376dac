#pragma once

// The icon and the amount of one resource, as the exchange screens preview what the player holds.

#include <string>
#include <tuple>

#include "extensions/core/template_list.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class ChangePreviewElement final : public Engine::Behaviour {
public:
    // The icon of `type` and `value` as a plain integer.
    void UpdateView(ResourceType type, int value);

    // What the element shows, for its readers: the type and the text.
    ResourceType Type() const { return _type; }

    std::string Text() const;

    void SetParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::UIText> value) {
        _icon = std::move(icon);
        _value = std::move(value);
    }

    template <class Self = ChangePreviewElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_value", &Self::_value)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _value;
    ResourceType _type = ResourceType::None;
};

// A row of such elements, one per resource of a list.
class ChangePreviewList final : public Tarn::TemplateList<ChangePreviewElement> {};

RUNTIME_TYPE_NAME(ChangePreviewElement, "Game.ChangePreviewElement");
RUNTIME_TYPE_NAME(ChangePreviewList, "Game.ChangePreviewList");

// The conversions of these components' fields compile once, in change_preview_element.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChangePreviewElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChangePreviewList);

}  // namespace Game
