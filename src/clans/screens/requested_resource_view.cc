/*
 * Looks up a resource's icon and tier in the game settings and hands them, with the amount, to
 * three optional widgets. ShowResource does the lookups and passes the results to UpdateData,
 * which also accepts an icon and colour directly. Until the settings are ready the icon is empty
 * and the colour white.
 */
#include "clans/screens/requested_resource_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "extensions/core/color_scheme.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/resource_settings.h"
#include "settings/sprite_reference.h"

namespace Game::Clans {

Engine::Color ResourceColorByTier(const Tarn::ColorScheme& scheme, int tier) {
    // With three colours, tier 2 reads index 1 and tier 4 is held to 3, index 2. Tiers below 1 are
    // answered first, so INT_MIN never has 1 taken off it.
    return tier <= 0 ? Engine::Color::White() : scheme[std::min(tier, scheme.Length()) - 1];
}

Engine::Color ResourceTierColor(const Tarn::ColorScheme& scheme, ResourceType type) {
    const GameSettings::ResourceSettingDescriptor* descriptor =
        GameSettings::IsReady() ? GameSettings::Get().GetResourceSettingDescriptor(type) : nullptr;
    // A missing descriptor counts as tier 0, hence white.
    return ResourceColorByTier(scheme, descriptor ? descriptor->Tier() : 0);
}

void RequestedResourceView::ShowResource(ResourceType type, const Tarn::ColorScheme& scheme,
                                         int count) {
    const SpriteReference* icon =
        GameSettings::IsReady() ? GameSettings::Get().GetResourceIcon(type) : nullptr;
    UpdateData(icon ? Engine::Ref<Engine::Sprite>(icon->Asset()) : Engine::Ref<Engine::Sprite>(),
               ResourceTierColor(scheme, type), count);
    // Must follow UpdateData, which resets the resource to None.
    _resource = type;
}

void RequestedResourceView::UpdateData(Engine::Ref<Engine::Sprite> icon, const Engine::Color& color,
                                       int count) {
    _count = count;
    _resource = ResourceType::None;
    if (_resourceIcon) {
        // An empty icon is passed on too, replacing the previous resource's sprite.
        _resourceIcon->SetSprite(std::move(icon));
    }
    if (_background) {
        _background->SetColor(color);
    }
    if (_countText) {
        _countText->SetText(std::to_string(count));
    }
}

Engine::Color RequestedResourceView::BackgroundColor() const {
    return _background ? _background->Color() : Engine::Color::White();
}

RUNTIME_RECORD_CONVERSIONS(RequestedResourceView)
ENGINE_COMPONENT_TYPE(RequestedResourceView)

}  // namespace Game::Clans
