#pragma once

// The big view of a requested resource on the request popups: its icon, the background in the
// colour of its tier and the amount.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Tarn {
class ColorScheme;
}

namespace Game::Clans {

// The colour of a resource tier: the scheme's colour at tier - 1, a tier past the scheme taking
// its last colour; tier 0 and below read white.
[[nodiscard]] Engine::Color ResourceColorByTier(const Tarn::ColorScheme& scheme, int tier);
// The colour of the resource's tier in its settings' descriptor; white without one.
[[nodiscard]] Engine::Color ResourceTierColor(const Tarn::ColorScheme& scheme, ResourceType type);

class RequestedResourceView final : public Engine::Behaviour {
public:
    void UpdateData(Engine::Ref<Engine::Sprite> icon, const Engine::Color& color, int count);
    // The resource's icon of the game settings in its tier's colour of `scheme`.
    void ShowResource(ResourceType type, const Tarn::ColorScheme& scheme, int count);

    Engine::Color BackgroundColor() const;

    int Count() const { return _count; }

    // The resource the icon shows, None when the icon was given directly.
    ResourceType Resource() const { return _resource; }

    template <class Self = RequestedResourceView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceIcon", &Self::_resourceIcon),
                          Field("_background", &Self::_background),
                          Field("_countText", &Self::_countText)};
    }

private:
    Engine::Ref<Engine::UI::Image> _resourceIcon;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::UIText> _countText;
    int _count = 0;
    ResourceType _resource = ResourceType::None;
};

RUNTIME_TYPE_NAME(RequestedResourceView, "Game.Clans.RequestedResourceView");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RequestedResourceView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RequestedResourceView);

}  // namespace Game::Clans
