#pragma once

// A resource seller on an island:
// - GameResourceSellerTrigger: the seller, named by its EntityId, whose settings record says
//   whether a tap opens the live event's seller screen or the not-enough screen with the
//   seller's pack and exchange offers; what the player buys there (already credited) flies to
//   the hero as pickups. A seller without a record reports it once and does nothing.
// - ResourceSellerButton: the floating button showing the resource the seller deals in.
// - ResourceSellerButtonHandler: the zone that shows the button while the player stands in it
//   and passes a tap to the seller.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/seasonal_button_style.h"
#include "buildings/world_button_zone.h"
#include "buildings/world_control_button.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"
#include "world/entity_id.h"
#include "world/player_triggers.h"

namespace Game {

// The seasonal looks of the seller's button.
using ResourceSellerButtonStyle = SeasonalButtonStyle;

class ResourceSellerButtonHandler;

class GameResourceSellerTrigger : public PlayerTrigger {
public:
    static constexpr const char* PLACEMENT = "resource_seller";

    // The seller's entity id; empty without one.
    const std::string& Id() const;

    // The look of the seller's button.
    ResourceSellerButtonStyle Type() const { return _buttonHandlerStyle; }

    // The seller's settings record; none when the settings have none for the id.
    const SettingsRecords::ResourceSeller* Settings() const { return _settings; }

    // The resource the seller deals in; None without a record.
    ResourceType ResourceNeeded() const;

    // The seller screen, or by the record the not-enough screen (not while one is open).
    void OnInteract();

    // Sends what the player bought, already credited, to the hero as pickups.
    void GrantReward(const std::vector<ResourceSet>& bought, const std::string& placement);

    Engine::Vector3 GetCounterPosition(ResourceType type) const {
        (void)type;
        return {};
    }

    void SetButtonHandler(Engine::Ref<ResourceSellerButtonHandler> handler) {
        _buttonHandler = std::move(handler);
    }

    void SetButtonHandlerStyle(ResourceSellerButtonStyle style) { _buttonHandlerStyle = style; }

    template <class Self = GameResourceSellerTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_buttonHandlerStyle", &Self::_buttonHandlerStyle),
                          Field("_buttonHandler", &Self::_buttonHandler)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<EntityId> _resourceSellerEntity;
    ResourceSellerButtonStyle _buttonHandlerStyle = ResourceSellerButtonStyle::Default;
    Engine::Ref<ResourceSellerButtonHandler> _buttonHandler;
    const SettingsRecords::ResourceSeller* _settings = nullptr;
};

class ResourceSellerButton final : public TypedWorldControlButton<ResourceSellerButtonStyle> {
public:
    // A shown button of `style`'s template from the scene's factory following `anchor`, with the
    // icon of what `seller` deals in; none without a factory or a template of the style.
    static Engine::Ref<ResourceSellerButton> Create(ResourceSellerButtonStyle style,
                                                    Engine::Ref<Engine::SceneObject> anchor,
                                                    const GameResourceSellerTrigger& seller);

    void SetOfferIcon(Engine::Ref<Engine::UI::Image> icon) { _offerIcon = std::move(icon); }

    template <class Self = ResourceSellerButton>
    static constexpr auto Fields() {
        return std::tuple_cat(TypedWorldControlButton<ResourceSellerButtonStyle>::Fields<Self>(),
                              std::tuple{Runtime::Field("_offerIcon", &Self::_offerIcon)});
    }

private:
    Engine::Ref<Engine::UI::Image> _offerIcon;
};

// One button template per seasonal look.
class ResourceSellerButtonFactory final
    : public TypedFactory<ResourceSellerButtonFactory, ResourceSellerButton,
                          ResourceSellerButtonStyle> {};

class ResourceSellerButtonHandler : public WorldButtonZone<ResourceSellerButton> {
public:
    void SetDoHideOnClicked(bool value) { _doHideOnClicked = value; }

    // Set by the seller when it is created.
    void SetSeller(Engine::Ref<GameResourceSellerTrigger> seller) { _seller = std::move(seller); }

    // A seller with a record whose object is active.
    bool IsAvailable() const;

    template <class Self = ResourceSellerButtonHandler>
    static constexpr auto Fields() {
        return std::tuple_cat(
            WorldButtonZone<ResourceSellerButton>::Fields<Self>(),
            std::tuple{Runtime::Field("_doHideOnClicked", &Self::_doHideOnClicked)});
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<ResourceSellerButton>
    CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;
    void OnButtonProcessed() override;

private:
    bool _doHideOnClicked = false;
    Engine::Ref<GameResourceSellerTrigger> _seller;
};

RUNTIME_TYPE_NAME(GameResourceSellerTrigger, "Game.GameResourceSellerTrigger");
RUNTIME_TYPE_NAME(ResourceSellerButton, "Game.ResourceSellerButton");
RUNTIME_TYPE_NAME(ResourceSellerButtonFactory, "Game.ResourceSellerButtonFactory");
RUNTIME_TYPE_NAME(ResourceSellerButtonHandler, "Game.ResourceSellerButtonHandler");

// The conversions of these components' fields compile once, in resource_seller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameResourceSellerTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSellerButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSellerButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSellerButtonHandler);

}  // namespace Game
