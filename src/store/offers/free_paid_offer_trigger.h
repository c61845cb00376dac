#pragma once

// The free-and-paid ladder's character on an island:
// - FreePaidOfferTrigger, the hero's zone at the character: it opens the regular ladder (or the
//   running live event's) through the game session, at once on entry when the scene asks for
//   it, else when the character's world button is pressed; it hands itself to that button's
//   zone the first time it has an offer.
// - FreePaidOfferTriggerHandler beside it shows the character while its ladder has an offer (an
//   event's character only while its own event runs), checked on enable, on each completed
//   mission, when play starts and on the live events' changes; any session's completion hides
//   the character at once.

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "buildings/offer_controls.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameSession;
class IGameEventsController;

class FreePaidOfferTrigger final : public FreePaidOfferTriggerBase {
public:
    FreePaidButtonStyle Type() const override { return _type; }

    bool IsEventOffer() const { return _isEventOffer; }

    // What the scene sets, before the component is enabled.
    void SetOffer(bool isEventOffer, bool isUseInteractionToOpenOffer,
                  Engine::Ref<FreePaidCharacterButtonHandler> buttonHandler) {
        _isEventOffer = isEventOffer;
        _isUseInteractionToOpenOffer = isUseInteractionToOpenOffer;
        _buttonHandler = std::move(buttonHandler);
    }

    // The current ladder's screen with the trigger's source, through the game session.
    void ShowFreePaidOffer();

    void OpenOffer() override { ShowFreePaidOffer(); }

    // The save has a ready session for this trigger's ladder; an event's ladder counts only
    // while the event is not both force-completable and sold out.
    bool HasOffer() const;

    // The offer id of that session; "" without one.
    std::string GetOfferId() const;

    // The first call with an offer hands the trigger to its button's zone; later calls do nothing.
    void TryInitButtonHandler(bool isHasOffer);

    template <class Self = FreePaidOfferTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_freePaidSourceId", &Self::_freePaidSourceId),
            Field("_isEventOffer", &Self::_isEventOffer),
            Field("_isUseInteractionToOpenOffer", &Self::_isUseInteractionToOpenOffer),
            Field("_type", &Self::_type), Field("_buttonHandler", &Self::_buttonHandler)};
    }

protected:
    void OnBeginInteraction(PlayerCharacterTarget& player) override;

private:
    std::string _freePaidSourceId = "Character_FreePaidTrigger";
    bool _isEventOffer = false;
    bool _isUseInteractionToOpenOffer = false;
    FreePaidButtonStyle _type = FreePaidButtonStyle::Default;
    Engine::Ref<FreePaidCharacterButtonHandler> _buttonHandler;
    bool _isButtonHandlerReady = false;
};

class FreePaidOfferTriggerHandler final : public Engine::Behaviour {
public:
    FreePaidOfferTriggerHandler();
    ~FreePaidOfferTriggerHandler() override;

    // What the scene sets, before the component is enabled.
    void SetTarget(Engine::Ref<Engine::SceneObject> offerTriggerRoot,
                   Engine::Ref<FreePaidOfferTrigger> trigger, std::string offerEvent) {
        _offerTriggerRoot = std::move(offerTriggerRoot);
        _trigger = std::move(trigger);
        _offerEvent = std::move(offerEvent);
    }

    // Shows the root while the trigger has an offer (for an event trigger while an event runs,
    // only when that event is `_offerEvent`), and readies the trigger's button.
    void CheckVisibility();

    template <class Self = FreePaidOfferTriggerHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("OfferTriggerRoot", &Self::_offerTriggerRoot),
                          Field("_trigger", &Self::_trigger),
                          Field("_offerEvent", &Self::_offerEvent)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetShown(bool shown);

    Engine::Ref<Engine::SceneObject> _offerTriggerRoot;
    Engine::Ref<FreePaidOfferTrigger> _trigger;
    std::string _offerEvent;

    // The manager owns the controller; the handler only looks at it.
    std::weak_ptr<IGameEventsController> _controller;
    Runtime::ScopedSubscription _missionCompleted;
    Runtime::ScopedSubscription _running;
    Runtime::ScopedSubscription _sessionCompleted;
    Runtime::ScopedSubscription _eventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    Runtime::ScopedSubscription _eventsUpdated;
    Runtime::ScopedSubscription _eventForceComplete;
};

void RegisterFreePaidOfferTriggerComponentTypes();

RUNTIME_TYPE_NAME(FreePaidOfferTrigger, "Game.FreePaidOfferTrigger");
RUNTIME_TYPE_NAME(FreePaidOfferTriggerHandler, "Game.FreePaidOfferTriggerHandler");

// The fields' conversions compile once, in free_paid_offer_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidOfferTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FreePaidOfferTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FreePaidOfferTriggerHandler);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FreePaidOfferTriggerHandler);

}  // namespace Game
