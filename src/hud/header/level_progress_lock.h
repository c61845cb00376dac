#pragma once

// The lock sign beside the level bar while island XP is locked behind a product: the price's
// count still missing from the product's receiver ("<product>Purchase"), never below 0; a click
// focuses the camera on the nearest special mine of the price's resource. Without a known price
// the sign shows without icon and count.

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "extensions/scene/deferred_scene_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class LevelProgressLock final : public Loomwork::DeferredSceneBehaviour {
public:
    void Refresh();
    // The camera to the special mine of the price's type nearest to the hero; nothing without.
    void OnClick();

    const std::optional<ResourceSet>& Price() const { return _price; }

    // The count still missing, as shown; empty without a known price.
    std::string PriceShown() const;

    // Any lock sign's refresh, as a player sees it: shown or not, and its count.
    static Runtime::Event<const LevelProgressLock&>& Refreshed();

    void SetParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::UIText> priceText,
                  Engine::Ref<Loomwork::UI::LoomButton> button) {
        _icon = std::move(icon);
        _priceText = std::move(priceText);
        _button = std::move(button);
    }

    template <class Self = LevelProgressLock>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_priceText", &Self::_priceText),
                          Field("_button", &Self::_button)};
    }

protected:
    void DeferredAwake() override;
    void DeferredOnEnable() override;
    void DeferredOnDisable() override;
    void DeferredOnDestroy() override;

private:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _priceText;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    // The last price found; kept when the settings stop naming one.
    std::optional<ResourceSet> _price;
    std::string _receiverStorageId;
    Runtime::ScopedSubscription _xpUpdated;
    Runtime::ScopedSubscription _clicked;
    std::vector<Runtime::ScopedSubscription> _receiverUpdates;
};

RUNTIME_TYPE_NAME(LevelProgressLock, "LevelProgressLock")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelProgressLock);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LevelProgressLock);

}  // namespace Game
