#pragma once

// Single-purpose world controls and the small zones that own some of them (the offer traders'
// ShopOfferButton is in offer_buttons.h):
// - FreePaidCharacterButton over the character that sells the free-and-paid offer ladder, with
//   FreePaidCharacterButtonHandler, its zone: the widget takes the running live event's offer
//   session on an island where that event has one, the regular session elsewhere, and the look
//   of the session's colour preset; without a session or a look it switches itself off. A tap
//   opens the offer; the button comes back only when the player walks in again.
// - LockedIcon with LockedIconHandler: an icon that marks something locked while the player
//   stands next to it; no click.
// - MineUpgradeControlHandler: the zone of a gems mine, whose upgrade button opens the gems
//   mine upgrade screen of its gem; closing that screen after a full time skip plays the
//   time-skipped effect, and the button comes back while the player is still inside.
// - MineMiniGameButton (ignored while the live event's store screen is open) and
//   PetStallButton, which their owners (the mine mini-game entrance, the pet stall) create.

#include <cstdint>
#include <tuple>

#include "buildings/seasonal_button_style.h"
#include "buildings/upgrade_control_button.h"
#include "buildings/world_button_zone.h"
#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "resources/resource_type.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "world/player_triggers.h"

namespace Game {

// The seasonal looks of the free-and-paid offer's widget.
using FreePaidButtonStyle = SeasonalButtonStyle;

// The hero's zone at the character that sells the free-and-paid offer: its button's style and the
// opening of the current offer (the store's FreePaidOfferTrigger).
class FreePaidOfferTriggerBase : public PlayerTrigger {
public:
    virtual FreePaidButtonStyle Type() const = 0;

    virtual void OpenOffer() = 0;
};

class FreePaidCharacterButton final : public TypedWorldControlButton<FreePaidButtonStyle> {
public:
    // A shown button of the style's template (the default look's when the factory has none for
    // the style) over `anchor` (the trigger when unset) from the scene's factory; none without a
    // factory or a template. It switches itself off when it has nothing to show.
    static Engine::Ref<FreePaidCharacterButton>
    Create(FreePaidButtonStyle style, Engine::Ref<Engine::SceneObject> anchor,
           Engine::Ref<FreePaidOfferTriggerBase> trigger);

    FreePaidButtonStyle Style() const { return Type(); }

    struct Parts {
        Engine::Ref<Engine::UI::Image> offerIcon{};
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> headerText{};
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> headerBottom{};
    };

    using TypedWorldControlButton<FreePaidButtonStyle>::SetParts;

    void SetParts(Parts parts);

    template <class Self = FreePaidCharacterButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(TypedWorldControlButton<FreePaidButtonStyle>::Fields<Self>(),
                              std::tuple{Field("_offerIcon", &Self::_offerIcon),
                                         Field("_headerText", &Self::_headerText),
                                         Field("_headerBottom", &Self::_headerBottom)});
    }

private:
    void Initialize(Engine::Ref<FreePaidOfferTriggerBase> trigger,
                    Engine::Ref<Engine::SceneObject> anchor);

    Engine::Ref<Engine::UI::Image> _offerIcon;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _headerText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _headerBottom;
    Engine::Ref<FreePaidOfferTriggerBase> _freePaidTrigger;
};

class FreePaidCharacterButtonFactory final
    : public TypedFactory<FreePaidCharacterButtonFactory, FreePaidCharacterButton,
                          FreePaidButtonStyle> {};

class FreePaidCharacterButtonHandler final : public WorldButtonZone<FreePaidCharacterButton> {
public:
    void Initialize(Engine::Ref<FreePaidOfferTriggerBase> trigger) {
        _freePaidTrigger = std::move(trigger);
    }

    // A trigger is linked and active in the hierarchy.
    bool IsAvailable() const;

    template <class Self = FreePaidCharacterButtonHandler>
    static constexpr auto Fields() {
        return std::tuple_cat(
            WorldButtonZone<FreePaidCharacterButton>::Fields<Self>(),
            std::tuple{Runtime::Field("_freePaidTrigger", &Self::_freePaidTrigger)});
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<FreePaidCharacterButton>
    CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;
    // The button goes and the offer opens.
    void OnButtonProcessed() override;

private:
    Engine::Ref<FreePaidOfferTriggerBase> _freePaidTrigger;
};

class LockedIcon final : public WorldControlButton {
public:
    // A shown icon over `anchor` from the scene's factory; none without a factory.
    static Engine::Ref<LockedIcon> Create(Engine::Ref<Engine::SceneObject> anchor);

    template <class Self = LockedIcon>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }
};

class LockedIconFactory final : public Factory<LockedIconFactory, LockedIcon> {};

class LockedIconHandler final : public WorldButtonZone<LockedIcon> {
public:
    const Engine::Ref<LockedIcon>& Icon() const { return Button(); }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<LockedIcon> CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;
};

class MineUpgradeControlHandler final : public WorldButtonZone<UpgradeControlButton> {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    void Set(Game::ResourceType type, Engine::Ref<Engine::SceneObject> anchor,
             Engine::Ref<Engine::SceneObject> vfxRoot) {
        _resourceType = type;
        SetAnchor(std::move(anchor));
        _vfxRoot = std::move(vfxRoot);
    }

    // The mine has a gem (None disables the zone).
    bool IsAvailable() const { return _resourceType != Game::ResourceType::None; }

    // The button again, while the player is inside.
    void OnPopupClosed();

    // The gems mine screen closes: after a full time skip the time-skipped effect plays at the
    // effect root, when there is one.
    void OnClosed(bool isFullTimeSkipped);

    template <class Self = MineUpgradeControlHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(WorldButtonZone<UpgradeControlButton>::Fields<Self>(),
                              std::tuple{Field("_vfxRoot", &Self::_vfxRoot),
                                         Field("_resourceType", &Self::_resourceType)});
    }

protected:
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<UpgradeControlButton>
    CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;
    // The button goes and the gems mine screen of the mine's gem opens.
    void OnButtonProcessed() override;

private:
    Engine::Ref<Engine::SceneObject> _vfxRoot;
    Game::ResourceType _resourceType = Game::ResourceType::None;
    bool _isInteracted = false;
};

class MineMiniGameButton final : public WorldControlButton {
public:
    static Engine::Ref<MineMiniGameButton> Create(Engine::Ref<Engine::SceneObject> anchor);

    template <class Self = MineMiniGameButton>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }

protected:
    // Nothing while the live event's store screen is open.
    void OnClicked() override;
};

class MineMiniGameButtonFactory final
    : public Factory<MineMiniGameButtonFactory, MineMiniGameButton> {
public:
    template <class Self = MineMiniGameButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

class PetStallButton final : public WorldControlButton {
public:
    static Engine::Ref<PetStallButton> Create(Engine::Ref<Engine::SceneObject> anchor);

    template <class Self = PetStallButton>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }
};

class PetStallButtonFactory final : public Factory<PetStallButtonFactory, PetStallButton> {};

RUNTIME_TYPE_NAME(FreePaidOfferTriggerBase, "Game.FreePaidOfferTriggerBase");
RUNTIME_TYPE_NAME(FreePaidCharacterButton, "Game.FreePaidCharacterButton");
RUNTIME_TYPE_NAME(FreePaidCharacterButtonFactory, "Game.FreePaidCharacterButtonFactory");
RUNTIME_TYPE_NAME(FreePaidCharacterButtonHandler, "Game.FreePaidCharacterButtonHandler");
RUNTIME_TYPE_NAME(LockedIcon, "Game.LockedIcon");
RUNTIME_TYPE_NAME(LockedIconFactory, "Game.LockedIconFactory");
RUNTIME_TYPE_NAME(LockedIconHandler, "Game.LockedIconHandler");
RUNTIME_TYPE_NAME(MineUpgradeControlHandler, "Game.MineUpgradeControlHandler");
RUNTIME_TYPE_NAME(MineMiniGameButton, "Game.MineMiniGameButton");
RUNTIME_TYPE_NAME(MineMiniGameButtonFactory, "Game.MineMiniGameButtonFactory");
RUNTIME_TYPE_NAME(PetStallButton, "Game.PetStallButton");
RUNTIME_TYPE_NAME(PetStallButtonFactory, "Game.PetStallButtonFactory");

// The conversions of these components' fields compile once, in offer_controls.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidCharacterButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FreePaidCharacterButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidCharacterButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FreePaidCharacterButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidCharacterButtonHandler);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FreePaidCharacterButtonHandler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LockedIcon);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LockedIcon);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LockedIconHandler);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LockedIconHandler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineUpgradeControlHandler);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineUpgradeControlHandler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PetStallButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PetStallButton);

}  // namespace Game
