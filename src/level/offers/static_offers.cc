/*
 * Decides whether a stand may offer anything, picks its text keys, and opens and closes what the
 * player sees. A tool stand creates its own popup and passes itself as handler; the popup reads
 * texts, time and anchor from it, and a paid use calls back into the stand's GetOffer, which
 * applies the boost and hides the popup. An animal-form stand keeps no popup and goes through the
 * shared screen controller. Stand and popup point at each other, so both links are cut when a
 * popup closes.
 */
#include "level/offers/static_offers.h"

#include "level/offers/offer_screen_controller.h"
#include "level/offers/world_offers_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "settings/game_settings.h"

namespace Game {

// The base's Awake asks this before it subscribes to anything, so the settings must be in place
// when a stand is created; a stand already awake does not ask again.
bool StaticToolOffer::IsOfferEnabled() const {
    const GameSettings& settings = GameSettings::Get();
    return settings.ToolBoostEnabled() && !settings.IsStaticOfferDisabled(Type());
}

void StaticToolOffer::GetStringKeys(std::string& title, std::string& description) const {
    const char* name = "unknown_tool";
    // Ordinary, new and Christmas variants share one text set, so XmasAxe gives
    // golden_axe_name_key. A kind not listed, such as Shovel, keeps the fallback and gives
    // unknown_tool_name_key.
    switch (Type()) {
    case UpgradeType::Axe:
    case UpgradeType::NewAxe:
    case UpgradeType::XmasAxe:
        name = "golden_axe";
        break;
    case UpgradeType::Pickaxe:
    case UpgradeType::NewPickaxe:
    case UpgradeType::XmasPickaxe:
        name = "golden_pickaxe";
        break;
    case UpgradeType::FishingRod:
        name = "golden_fishing_rod";
        break;
    default:
        break;
    }
    title = std::string(name) + "_name_key";
    description = std::string(name) + "_info_key";
}

void StaticToolOffer::ShowPopup() {
    if (_popup) {
        return;
    }
    // Creation can return null when the scene has no factory. The stand then stays without a
    // popup, and the next walk onto it tries again.
    _popup = StaticToolOfferPopup::Create(*this);
    if (_popup) {
        _popupClosed = _popup->PopupClosed.Subscribe([this](StaticToolOfferPopup& closed) {
            // Only the popup held now may clear the reference; a close reported by another one
            // leaves it alone.
            if (_popup.Get() == &closed) {
                _popupClosed.Reset();
                _popup = nullptr;
            }
        });
    }
}

void StaticToolOffer::HidePopup() {
    if (!_popup) {
        return;
    }
    // The member is emptied and the subscription dropped before Hide, so the close that Hide may
    // raise finds no handler here and a nested HidePopup returns at once. The local reference
    // keeps the popup alive through the call.
    const Engine::Ref<StaticToolOfferPopup> popup = std::exchange(_popup, nullptr);
    _popupClosed.Reset();
    popup->Hide();
}

bool StaticAnimalFormOffer::IsOfferEnabled() const {
    const PlayerAnimalFormSettings& forms = GameSettings::Get().GetPlayerAnimalFormSettings();
    return forms.Enabled() && !forms.IsStaticOfferDisabled(Type());
}

void StaticAnimalFormOffer::GetStringKeys(std::string& title, std::string& description) const {
    const std::string name =
        Type() == PlayerAnimalFormType::Bear ? "bear_animal_form" : "unknown_animal_form";
    title = name + "_name_key";
    description = name + "_info_key";
}

void StaticAnimalFormOffer::ShowPopup() {
    OfferScreenConroller::Instance().ShowAnimalFormOfferScreen(Type(), BoostTime(), true);
}

void StaticAnimalFormOffer::HidePopup() {
    // Walking off a stand reaches this even when a running form or cooldown kept the screen from
    // opening.
    OfferScreenConroller::Instance().HideAnimalFormOfferScreen();
}

Engine::Ref<StaticToolOfferPopup> StaticToolOfferPopup::Create(IStaticOffer& handler) {
    const Engine::Ref<StaticToolOfferPopupFactory>& factory =
        StaticToolOfferPopupFactory::Instance();
    Engine::Ref<StaticToolOfferPopup> popup = factory ? factory->Create() : nullptr;
    if (popup) {
        popup->Initialize(handler);
    }
    return popup;
}

void StaticToolOfferPopup::Awake() {
    // Without a button there is nothing to pay with, so no subscription is made and the popup only
    // shows its texts.
    if (!_ticketRewardedVideoButtonModule) {
        return;
    }
    _ticketRewardedVideoButtonModule->Initialize(kAdPlacement, kTicketPlacement);
    // Only a watched ad or a spent ticket grants the boost; otherwise the popup stays open.
    _useCompleted = _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
        [this](bool, bool watched) {
            // The handler is null once the popup has been disabled, so a result that arrives late
            // grants nothing.
            if (watched && _handler != nullptr) {
                _handler->GetOffer(true);
            }
        });
}

void StaticToolOfferPopup::OnDisable() {
    BasePopup::OnDisable();
    // The pointer does not own the stand, which may be destroyed while the popup object lives on.
    // Initialize sets it again for the next use.
    _handler = nullptr;
}

void StaticToolOfferPopup::Initialize(IStaticOffer& handler) {
    _handler = &handler;
    std::string title;
    std::string description;
    handler.GetStringKeys(title, description);
    if (_title) {
        _title->SetKey(title);
    }
    if (_description) {
        _description->SetKey(description);
    }
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->Initialize("", "");
    }
    if (_timeText) {
        // The cast drops the fraction: 300 seconds show as 5 minutes, 90 as 1, and less than 60 as
        // 0. The formatter captures the number by value and so does not depend on the stand
        // afterwards.
        const int minutes = static_cast<int>(handler.BoostTime() / 60);
        _timeText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [minutes](const Runtime::CulturePtr&, const std::string& text) {
                return Runtime::Format(text, minutes);
            }));
    }
    WorldPopup::Initialize(Engine::Ref<Engine::SceneObject>::From(&handler.Achor()));
}

void StaticToolOfferView::Switch(UpgradeType type) {
    for (const ToolViewContainer& container : _viewContainers) {
        container.Switch(type);
    }
}

void StaticToolOfferView::SetActive(bool value) {
    SceneObject()->SetActive(value);
}

void StaticToolOfferView::Update() {
    // Scaling by the frame time keeps the turning rate the same at any frame rate: at a speed of
    // 120, a frame of 0.05 seconds turns by 6.
    Transform().Rotate(Engine::Vector3::Up(), Engine::Time::DeltaTime() * _rotationSpeed);
}

// Each line pairs with an ELSEWHERE declaration in the header, so a component added to one list
// belongs in the other too.
RUNTIME_RECORD_CONVERSIONS(StaticToolOffer)
RUNTIME_RECORD_CONVERSIONS(StaticAnimalFormOffer)
RUNTIME_RECORD_CONVERSIONS(StaticToolOfferPopup)
RUNTIME_RECORD_CONVERSIONS(StaticToolOfferPopupFactory)
RUNTIME_RECORD_CONVERSIONS(StaticToolOfferView)

void RegisterStaticOffersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<StaticToolOffer>();
    ComponentTypes::Register<StaticAnimalFormOffer>();
}

void RegisterStaticToolOfferPopupComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<StaticToolOfferPopup>();
    ComponentTypes::Register<StaticToolOfferPopupFactory>();
    ComponentTypes::Register<StaticToolOfferView>();
}

}  // namespace Game
