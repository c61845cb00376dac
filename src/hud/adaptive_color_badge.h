#pragma once

// A coloured label (the rarity badge of item cards) whose text stays readable: dark text on a
// bright background (brightness 0.2 r + 0.7 g + 0.1 b above 0.7), light text otherwise.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Game {

class AdaptiveColorBadge final : public Engine::Behaviour {
public:
    // The background brightness above which the text turns dark.
    static constexpr float kDarkTextLight = 0.7f;

    void SetColor(const Engine::Color& backColor, const Engine::Color& lightText,
                  const Engine::Color& darkText);

    void SetParts(Engine::Ref<Engine::UI::Image> background, Engine::Ref<Engine::UI::UIText> text) {
        _background = std::move(background);
        _text = std::move(text);
    }

    template <class Self = AdaptiveColorBadge>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_background", &Self::_background), Field("_text", &Self::_text)};
    }

private:
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::UIText> _text;
};

RUNTIME_TYPE_NAME(AdaptiveColorBadge, "AdaptiveColorBadge")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AdaptiveColorBadge);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AdaptiveColorBadge);

}  // namespace Game
