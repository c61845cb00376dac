/*
 * Shows floating controls over zones and carries out what a tap on them asks for. A handler calls
 * ShowButton when a collector enters and HideButton when it leaves, and its CreateButton supplies
 * the control, mostly through a factory. The free-paid button dresses itself from the current
 * session before it appears. The mine upgrade handler also remembers whether the collector is
 * still inside, so that its button can return after the upgrade screen closes.
 */
#include "buildings/offer_controls.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/gems_mine_upgrade_screen_opening.h"
#include "buildings/offer_trader_services.h"
#include "buildings/order_stall_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "save/free_paid_session_data.h"
#include "save/mine_and_free_paid_offers_area.h"

namespace Game {

// Gives none without a factory. A style that has no template falls back to Default, so a new style
// still gets a button. The returned button may be inactive, since Initialize switches it off when
// it lacks a trigger or a style to show.
Engine::Ref<FreePaidCharacterButton>
FreePaidCharacterButton::Create(FreePaidButtonStyle style, Engine::Ref<Engine::SceneObject> anchor,
                                Engine::Ref<FreePaidOfferTriggerBase> trigger) {
    const Engine::Ref<FreePaidCharacterButtonFactory>& factory =
        FreePaidCharacterButtonFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<FreePaidCharacterButton> button =
        factory->Create(factory->GetTemplate(style) ? style : FreePaidButtonStyle::Default);
    if (button) {
        button->Initialize(std::move(trigger), std::move(anchor));
    }
    return button;
}

void FreePaidCharacterButton::SetParts(Parts parts) {
    _offerIcon = std::move(parts.offerIcon);
    _headerText = std::move(parts.headerText);
    _headerBottom = std::move(parts.headerBottom);
}

// Checks everything it depends on before the base Initialize, which is reached only by a button
// that has something to show. Both early exits deactivate the object, because a button fresh from
// the factory could otherwise stay visible with no content.
void FreePaidCharacterButton::Initialize(Engine::Ref<FreePaidOfferTriggerBase> trigger,
                                         Engine::Ref<Engine::SceneObject> anchor) {
    _freePaidTrigger = std::move(trigger);
    if (!_freePaidTrigger) {
        SceneObject()->SetActive(false);
        return;
    }
    // Without an anchor of its own the button hangs over the trigger's object.
    if (!anchor) {
        anchor = _freePaidTrigger->SceneObject();
    }
    const std::shared_ptr<FreePaidSessionData> session = CurrentShownFreePaidSession();
    // No current session counts the same as a session without a widget style: both give an empty
    // optional and hide the button.
    const std::optional<FreePaidWidgetStyle> style =
        session ? OfferTraderServices::Current().GetFreePaidWidgetStyle(*session) : std::nullopt;
    if (!style) {
        SceneObject()->SetActive(false);
        return;
    }
    if (_offerIcon) {
        _offerIcon->SetSprite(Engine::Ref<Engine::Sprite>(style->widgetIcon.Asset()));
    }
    if (_headerText) {
        // The colour needs the label's main component, but the key is set even when that is
        // missing.
        if (_headerText->MainComponent()) {
            _headerText->MainComponent()->SetColor(style->labelTopColor);
        }
        _headerText->SetKey(style->titleKey);
    }
    if (_headerBottom) {
        if (_headerBottom->MainComponent()) {
            _headerBottom->MainComponent()->SetColor(style->labelBottomColor);
        }
        _headerBottom->SetKey(style->bottomTitleKey);
    }
    // Runs last so that the icon, colours and texts are in place by the time the button shows.
    TypedWorldControlButton<FreePaidButtonStyle>::Initialize(std::move(anchor));
}

// A trigger that exists but sits under an inactive parent is unavailable too.
bool FreePaidCharacterButtonHandler::IsAvailable() const {
    return _freePaidTrigger && _freePaidTrigger->SceneObject()->ActiveInHierarchy();
}

void FreePaidCharacterButtonHandler::OnBeginInteraction(ResourceCollector&) {
    if (IsAvailable()) {
        ShowButton();
    }
}

void FreePaidCharacterButtonHandler::OnEndInteraction(ResourceCollector&) {
    HideButton();
}

// Dereferences the trigger unchecked. OnBeginInteraction tests it through IsAvailable before it
// calls ShowButton, and any new caller must do likewise.
Engine::Ref<FreePaidCharacterButton>
FreePaidCharacterButtonHandler::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    return FreePaidCharacterButton::Create(_freePaidTrigger->Type(), std::move(anchor),
                                           _freePaidTrigger);
}

void FreePaidCharacterButtonHandler::OnButtonProcessed() {
    // The button goes first, so it doesn't hang over the zone while the offer is open. The trigger
    // is tested again because time has passed since the button was shown.
    HideButton();
    if (_freePaidTrigger) {
        _freePaidTrigger->OpenOffer();
    }
}

Engine::Ref<LockedIcon> LockedIcon::Create(Engine::Ref<Engine::SceneObject> anchor) {
    return CreateShownWorldButton<LockedIconFactory>(std::move(anchor));
}

// Unlike the other two handlers here, this one has no availability test: the icon appears on
// entering in any case.
void LockedIconHandler::OnBeginInteraction(ResourceCollector&) {
    ShowButton();
}

void LockedIconHandler::OnEndInteraction(ResourceCollector&) {
    HideButton();
}

Engine::Ref<LockedIcon> LockedIconHandler::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    return LockedIcon::Create(std::move(anchor));
}

void MineUpgradeControlHandler::OnBeginInteraction(ResourceCollector&) {
    if (!IsAvailable()) {
        return;
    }
    // Set only past the availability test, so a collector who entered an unavailable zone doesn't
    // get a button from OnPopupClosed later.
    _isInteracted = true;
    ShowButton();
}

void MineUpgradeControlHandler::OnEndInteraction(ResourceCollector&) {
    _isInteracted = false;
    HideButton();
}

Engine::Ref<UpgradeControlButton>
MineUpgradeControlHandler::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    // No owner and no type: the button never shows an upgrading mark.
    return UpgradeControlButton::Create(std::move(anchor), "", UpgradeType::None);
}

// Brings back the button that OnButtonProcessed hid, provided the collector is still inside. If he
// left while the screen was open, OnEndInteraction has cleared the flag and nothing shows.
void MineUpgradeControlHandler::OnPopupClosed() {
    if (_isInteracted) {
        ShowButton();
    }
}

// Opens the upgrade screen with two callbacks: one receives whether the full time was skipped and
// may play an effect, the other restores the button.
void MineUpgradeControlHandler::OnButtonProcessed() {
    HideButton();
    // The screen may outlive the zone.
    const std::weak_ptr<MineUpgradeControlHandler> weak =
        Engine::Ref<MineUpgradeControlHandler>::From(this).Shared();
    ShowGemsMineUpgradeScreen(
        GemsMineUpgradeScreenInput{
            .Resource = _resourceType,
            .OnClosed =
                [weak](bool isFullTimeSkipped) {
                    // Locking gives a strong reference that holds the handler for the length of
                    // the call; if it is already gone, the callback does nothing.
                    if (const auto self = Engine::Ref<MineUpgradeControlHandler>(weak.lock())) {
                        self->OnClosed(isFullTimeSkipped);
                    }
                }},
        [weak] {
            if (const auto self = Engine::Ref<MineUpgradeControlHandler>(weak.lock())) {
                self->OnPopupClosed();
            }
        });
}

// The effect plays at the root's position, and only when the full time was skipped and a root is
// set.
void MineUpgradeControlHandler::OnClosed(bool isFullTimeSkipped) {
    if (_vfxRoot && isFullTimeSkipped) {
        PlayerServices::Current().CreateVfx(CustomVfxType::FxTimeSkipped,
                                            _vfxRoot->Transform().Position(),
                                            Engine::Quaternion::Identity());
    }
}

void MineUpgradeControlHandler::OnDisable() {
    // A disabled zone may get no OnEndInteraction, so the flag is cleared here as well. Otherwise
    // a screen closing afterwards would show the button over a disabled zone.
    _isInteracted = false;
    WorldButtonZone<UpgradeControlButton>::OnDisable();
}

Engine::Ref<MineMiniGameButton>
MineMiniGameButton::Create(Engine::Ref<Engine::SceneObject> anchor) {
    return CreateShownWorldButton<MineMiniGameButtonFactory>(std::move(anchor));
}

// Swallows the tap while the store screen is active, so listeners of Processed don't act beneath
// it.
void MineMiniGameButton::OnClicked() {
    if (!OrderStallServices::Current().IsStoreScreenActive()) {
        Processed.Raise();
    }
}

Engine::Ref<PetStallButton> PetStallButton::Create(Engine::Ref<Engine::SceneObject> anchor) {
    return CreateShownWorldButton<PetStallButtonFactory>(std::move(anchor));
}

RUNTIME_RECORD_CONVERSIONS(FreePaidCharacterButton)
ENGINE_COMPONENT_TYPE(FreePaidCharacterButton)
RUNTIME_RECORD_CONVERSIONS(FreePaidCharacterButtonFactory)
ENGINE_COMPONENT_TYPE(FreePaidCharacterButtonFactory)
RUNTIME_RECORD_CONVERSIONS(FreePaidCharacterButtonHandler)
ENGINE_COMPONENT_TYPE(FreePaidCharacterButtonHandler)
RUNTIME_RECORD_CONVERSIONS(LockedIcon)
ENGINE_COMPONENT_TYPE(LockedIcon)
RUNTIME_RECORD_CONVERSIONS(LockedIconHandler)
ENGINE_COMPONENT_TYPE(LockedIconHandler)
RUNTIME_RECORD_CONVERSIONS(MineUpgradeControlHandler)
ENGINE_COMPONENT_TYPE(MineUpgradeControlHandler)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameButton)
ENGINE_COMPONENT_TYPE(MineMiniGameButton)
RUNTIME_RECORD_CONVERSIONS(PetStallButton)
ENGINE_COMPONENT_TYPE(PetStallButton)

void RegisterOfferControlsComponentTypes() {
    using Engine::ComponentTypes;
    // Buttons and icons made by a factory are registered together with it, as their Create methods
    // depend on both.
    ComponentTypes::Register<FreePaidCharacterButton>();
    ComponentTypes::Register<FreePaidCharacterButtonFactory>();
    ComponentTypes::Register<FreePaidCharacterButtonHandler>();
    ComponentTypes::Register<LockedIcon>();
    ComponentTypes::Register<LockedIconFactory>();
    ComponentTypes::Register<LockedIconHandler>();
    ComponentTypes::Register<MineUpgradeControlHandler>();
    ComponentTypes::Register<MineMiniGameButton>();
    ComponentTypes::Register<MineMiniGameButtonFactory>();
    ComponentTypes::Register<PetStallButton>();
    ComponentTypes::Register<PetStallButtonFactory>();
}

}  // namespace Game
