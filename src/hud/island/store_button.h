#pragma once

// The HUD's store button. Its badge lights while the store holds new products, or while the VIP
// chest is ready once its offer has been shown (one rule, whichever of them changes), and the
// flare sweeps over the button while the badge is lit. A daily renewal of the store's resource pops
// that resource's icon from the button (when the settings ask for it). While a live event dresses
// the store, the button wears the event's style when the scene has one for it, else the default
// style.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hud/button_with_badge_extended.h"
#include "hud/ui_flare_fx.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/store_section_type.h"

namespace Game {

class IGameEventsController;
class IVipChestState;

// One look of the store button: the object that carries it, for the event of that id.
struct StoreButtonStyleData {
    std::string _eventId;
    // Spelled so in the scenes.
    Engine::Ref<Engine::SceneObject> _styleObejct;

    template <class Self = StoreButtonStyleData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_eventId", &Self::_eventId),
                          Field("_styleObejct", &Self::_styleObejct)};
    }
};

class StoreButton final : public Engine::Behaviour {
public:
    // Blank: the running event's id, when one runs.
    void SetEventStyle(const std::string& eventId = "");

    // Nothing when unchanged; the flare plays while the badge is on.
    void SetBadgeActive(bool active, bool animated);

    bool IsBadgeActive() const { return _isBadgeActive; }

    // The style in use: the event's id, or blank for the default style.
    const std::string& StyleEventId() const { return _styleEventId; }

    // Raised after each change of the badge, with the button.
    static Runtime::Event<const StoreButton&>& BadgeChanged();

    // Scene configuration.
    void SetParts(Engine::Ref<ButtonWithBadgeExtended> button, Engine::Ref<UIFlareFx> flare,
                  StoreButtonStyleData defaultStyle,
                  std::vector<StoreButtonStyleData> eventStyles) {
        _button = std::move(button);
        _flareFx = std::move(flare);
        _defaultStyle = std::move(defaultStyle);
        _eventStyles = std::move(eventStyles);
    }

    template <class Self = StoreButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button), Field("_flareFx", &Self::_flareFx),
                          Field("_defaultStyle", &Self::_defaultStyle),
                          Field("_eventStyles", &Self::_eventStyles)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDailyProductsUpdated(ResourceType type);
    void OnNewProductsStateChanged(StoreSectionType section);
    void OnVipChestStateChanged(bool ready);
    // New products wait, or the VIP chest is ready and its offer was shown.
    bool BadgeWanted() const;
    void UseStyle(const StoreButtonStyleData& style);

    Engine::Ref<ButtonWithBadgeExtended> _button;
    Engine::Ref<UIFlareFx> _flareFx;
    StoreButtonStyleData _defaultStyle;
    std::vector<StoreButtonStyleData> _eventStyles;
    // True at creation, so that the first enable always applies the badge.
    bool _isBadgeActive = true;
    std::string _styleEventId;
    std::shared_ptr<IGameEventsController> _gameEventsController;
    std::shared_ptr<IVipChestState> _vipChestContainer;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(StoreButton, "StoreButton")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreButtonStyleData);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoreButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(StoreButton);

}  // namespace Game
