#pragma once

// One figure of the clan header (language, minimum level, members, openness): loading dots until
// a value is set, then the value's text.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Game::Clans {

class ClanStatView final : public Engine::Behaviour {
public:
    // Empty until a value is set.
    const std::string& Value() const { return _value; }

    void SetValue(const std::string& value);

    template <class Self = ClanStatView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_valueText", &Self::_valueText),
                          Field("_loadingDots", &Self::_loadingDots)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::UIText> _valueText;
    Engine::Ref<Engine::UI::RectTransform> _loadingDots;
    std::string _value;
};

RUNTIME_TYPE_NAME(ClanStatView, "Game.Clans.ClanStatView");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanStatView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanStatView);

}  // namespace Game::Clans
