#pragma once

// The static offer stands: fixed places where a golden tool or an animal form turns on a
// pedestal. Walking onto a stand while no boost or cooldown of its kind runs opens its offer
// (the tool's popup, whose rewarded ad or ticket grants the boost, or the animal-form screen);
// while the boost or its cooldown runs the pedestal is hidden, and it shows again when the
// cooldown completes. A stand whose offer is switched off in the settings switches itself off
// when created and stays off for the level.

#include <string>
#include <tuple>
#include <vector>

#include "buildings/base_popup.h"
#include "content/factories/factory.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "level/offers/offer_resource.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/mathf.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/player_boost_controller.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "world/player_triggers.h"

namespace Game {

// What a stand's popup asks of its stand. (The anchor's name is the one the game knows.)
class IStaticOffer {
public:
    // The object the popup follows.
    virtual Engine::SceneObject& Achor() = 0;
    // The seconds the offered boost or form runs.
    virtual float BoostTime() const = 0;
    // Starts the boost or form for BoostTime and closes the popup.
    virtual void GetOffer(bool createIcon) = 0;
    virtual void GetStringKeys(std::string& title, std::string& description) const = 0;

protected:
    ~IStaticOffer() = default;
};

template <class TActiveController, class TController, class TType>
class BaseStaticOffer : public PlayerTrigger, public IStaticOffer {
public:
    using ViewContainer = TypedViewContainer<TType>;

    TType Type() const { return _type; }

    // A boost, or its cooldown, of the stand's kind runs.
    bool HasActive() const {
        const Engine::Ref<TController>& controller = TController::Instance();
        return controller && controller->HasActive(_type);
    }

    bool HasActiveCooldown() const {
        const Engine::Ref<TController>& controller = TController::Instance();
        return controller && controller->HasActiveCooldown(_type);
    }

    Engine::SceneObject& Achor() override { return _anchor ? *_anchor : *SceneObject(); }

    float BoostTime() const override {
        const Engine::Ref<TController>& controller = TController::Instance();
        return controller ? controller->Time() : 0;
    }

    void GetOffer(bool createIcon) override {
        if (const Engine::Ref<TActiveController>& active = TActiveController::Instance()) {
            active->ApplyOfferBonus(_type, createIcon, BoostTime());
        }
        HidePopup();
    }

    void RemoveOffer() {
        if (const Engine::Ref<TController>& controller = TController::Instance()) {
            controller->Remove(_type);
        }
    }

    // Shows or hides the pedestal; missions hide and show stands with it.
    void SetOfferEnabled(bool value) {
        if (_viewRoot) {
            _viewRoot->SetActive(value);
        }
    }

    bool IsPedestalShown() const { return _viewRoot && _viewRoot->ActiveSelf(); }

    virtual bool IsOfferEnabled() const = 0;
    virtual void ShowPopup() = 0;
    virtual void HidePopup() = 0;

    void SetParts(TType type, std::vector<ViewContainer> views,
                  Engine::Ref<Engine::SceneObject> viewRoot, float rotationSpeed = 0) {
        _type = type;
        _views = std::move(views);
        _viewRoot = std::move(viewRoot);
        _rotationSpeed = rotationSpeed;
    }

    template <class Self = BaseStaticOffer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_anchor", &Self::_anchor),
                          Field("_views", &Self::_views), Field("_viewRoot", &Self::_viewRoot),
                          Field("_rotationSpeed", &Self::_rotationSpeed)};
    }

protected:
    virtual void Initialize() {}

    virtual void Deinitialize() {}

    void Awake() override {
        if (!IsOfferEnabled()) {
            SceneObject()->SetActive(false);
            return;
        }
        if (const Engine::Ref<TController>& controller = TController::Instance()) {
            _controller = controller;
            _offerCreated = controller->OfferCreated.Subscribe([this](const TType& type, float) {
                if (type == _type) {
                    SetOfferEnabled(false);
                }
            });
            _cooldownCompleted = controller->CooldownCompleted.Subscribe([this](const TType& type) {
                if (type == _type) {
                    SetOfferEnabled(true);
                }
            });
        }
        for (const ViewContainer& view : _views) {
            view.Switch(_type);
        }
        SetOfferEnabled(!HasActive() && !HasActiveCooldown());
        Initialize();
    }

    void OnDestroy() override {
        _offerCreated.Reset();
        _cooldownCompleted.Reset();
        Deinitialize();
        PlayerTrigger::OnDestroy();
    }

    void Update() override {
        if (IsPedestalShown() && !Engine::Mathf::Approximately(_rotationSpeed, 0)) {
            _viewRoot->Transform().Rotate(Engine::Vector3::Up(),
                                          Engine::Time::DeltaTime() * _rotationSpeed);
        }
    }

    void OnBeginInteraction(PlayerCharacterTarget& player) override {
        PlayerTrigger::OnBeginInteraction(player);
        if (!HasActive() && !HasActiveCooldown()) {
            ShowPopup();
        }
    }

    void OnEndInteraction(PlayerCharacterTarget& player) override {
        PlayerTrigger::OnEndInteraction(player);
        HidePopup();
    }

private:
    TType _type{};
    Engine::Ref<Engine::SceneObject> _anchor;
    std::vector<ViewContainer> _views;
    Engine::Ref<Engine::SceneObject> _viewRoot;
    float _rotationSpeed = 0;

    Engine::Ref<TController> _controller;
    Runtime::ScopedSubscription _offerCreated;
    Runtime::ScopedSubscription _cooldownCompleted;
};

class StaticToolOfferPopup;

class StaticToolOffer final
    : public BaseStaticOffer<PlayerActiveBoostController, PlayerBoostController, UpgradeType> {
public:
    static constexpr auto Fields() { return BaseStaticOffer::Fields<StaticToolOffer>(); }

    // Tool boosts are on and static offers of this tool are not switched off.
    bool IsOfferEnabled() const override;
    void GetStringKeys(std::string& title, std::string& description) const override;
    void ShowPopup() override;
    void HidePopup() override;

    const Engine::Ref<StaticToolOfferPopup>& Popup() const { return _popup; }

protected:
    // A popup still open goes with the stand.
    void Deinitialize() override { HidePopup(); }

private:
    Engine::Ref<StaticToolOfferPopup> _popup;
    Runtime::ScopedSubscription _popupClosed;
};

class StaticAnimalFormOffer
    : public BaseStaticOffer<PlayerActiveAnimalFormOfferController, PlayerAnimalFormOfferController,
                             PlayerAnimalFormType> {
public:
    static constexpr auto Fields() { return BaseStaticOffer::Fields<StaticAnimalFormOffer>(); }

    bool IsOfferEnabled() const override;
    void GetStringKeys(std::string& title, std::string& description) const override;
    // The animal-form screen as a stand's: declining it leaves no offer waiting.
    void ShowPopup() override;
    void HidePopup() override;
};

// The tool stand's popup: the boost for a rewarded ad or a ticket.
class StaticToolOfferPopup final : public BasePopup<StaticToolOfferPopup> {
public:
    static constexpr const char* kAdPlacement = "ad_rewarded_static_tool_offer";
    static constexpr const char* kTicketPlacement = "StaticToolOffer";

    // A popup from the scene's factory for `handler`; none without one.
    static Engine::Ref<StaticToolOfferPopup> Create(IStaticOffer& handler);

    // The handler's texts and its boost's whole minutes, shown at its anchor.
    void Initialize(IStaticOffer& handler);

    // The ticket-or-ad button that pays for the boost.
    const Engine::Ref<TicketRewardedVideoButtonModule>& PayButton() const {
        return _ticketRewardedVideoButtonModule;
    }

    void SetParts(Engine::Ref<TicketRewardedVideoButtonModule> button,
                  Engine::Ref<Loomwork::Localization::LocalizedTextModule> title,
                  Engine::Ref<Loomwork::Localization::LocalizedTextModule> description,
                  Engine::Ref<Loomwork::Localization::LocalizedTextModule> timeText) {
        _ticketRewardedVideoButtonModule = std::move(button);
        _title = std::move(title);
        _description = std::move(description);
        _timeText = std::move(timeText);
    }

    template <class Self = StaticToolOfferPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<WorldPopup, Self>(),
                              std::tuple{Field("_ticketRewardedVideoButtonModule",
                                               &Self::_ticketRewardedVideoButtonModule),
                                         Field("_title", &Self::_title),
                                         Field("_description", &Self::_description),
                                         Field("_timeText", &Self::_timeText)});
    }

protected:
    void Awake() override;
    // Back in its pool it answers no handler.
    void OnDisable() override;

private:
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Runtime::ScopedSubscription _useCompleted;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _timeText;
    IStaticOffer* _handler = nullptr;
};

// Its template is authored with the level's offers; a level's copy reads it from the file (the
// field is read, never written).
class StaticToolOfferPopupFactory final
    : public Factory<StaticToolOfferPopupFactory, StaticToolOfferPopup> {
public:
    template <class Self = StaticToolOfferPopupFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

// A turning golden tool of one kind among its models.
class StaticToolOfferView final : public Engine::Behaviour {
public:
    void Switch(UpgradeType type);
    void SetActive(bool value);

    void SetViewContainers(std::vector<ToolViewContainer> containers, float rotationSpeed = 120) {
        _viewContainers = std::move(containers);
        _rotationSpeed = rotationSpeed;
    }

    template <class Self = StaticToolOfferView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_viewContainers", &Self::_viewContainers),
                          Field("_rotationSpeed", &Self::_rotationSpeed)};
    }

protected:
    void Update() override;

private:
    std::vector<ToolViewContainer> _viewContainers;
    float _rotationSpeed = 120;
};

RUNTIME_TYPE_NAME(StaticToolOffer, "Game.StaticToolOffer");
RUNTIME_TYPE_NAME(StaticAnimalFormOffer, "Game.StaticAnimalFormOffer");
RUNTIME_TYPE_NAME(StaticToolOfferPopup, "Game.StaticToolOfferPopup");
RUNTIME_TYPE_NAME(StaticToolOfferPopupFactory, "Game.StaticToolOfferPopupFactory");
RUNTIME_TYPE_NAME(StaticToolOfferView, "Game.StaticToolOfferView");

// The conversions of these components' fields compile once, in static_offers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StaticToolOffer);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StaticAnimalFormOffer);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StaticToolOfferPopup);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StaticToolOfferPopupFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StaticToolOfferView);

}  // namespace Game
