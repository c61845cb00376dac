#pragma once

// The backpack stand in the world: it puts up the next backpack of the settings' ads order and,
// when the hero walks onto it with no backpack offer, offer or cooldown running, opens the
// backpack screen with the capacity bonus the purchase gives. A purchase takes the stand's
// backpack (when not owned yet it becomes the active one, reported as a change), gives the
// bonus, moves the ads order on and puts up the next backpack after the cooldown.

#include <functional>
#include <string>
#include <tuple>

#include "offers/backpack_offer_controllers.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/equipment/character_backpack.h"
#include "player/equipment/equipment_services.h"
#include "player/player_character.h"
#include "world/behaviour_trigger.h"

namespace Game {

class CharacterBackpackOffer : public BehaviourTrigger<PlayerCharacter> {
public:
    // The save collects the advertised backpack (when it can be owned and is not), counts one
    // capacity bonus more, advertises the next backpack of the order and tells the hero's bag.
    static void ConsumeCurrentOffer();

    // The stand is shown (its model refreshed first).
    bool BackpackActive() const { return _root && _root->ActiveSelf(); }

    void SetBackpackActive(bool active);

    // A backpack offer waits in the world, or an offer or its cooldown runs.
    static bool HasActiveOffer();

    // Takes the offer and puts up the next backpack after the cooldown.
    void ConsumeOffer();

    const std::string& BackpackID() const { return _backpackID; }

    void SetParts(Engine::Ref<CharacterBackpack> backpack, Engine::Ref<Engine::SceneObject> root) {
        _backpack = std::move(backpack);
        _root = std::move(root);
    }

    template <class Self = CharacterBackpackOffer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_backpack", &Self::_backpack), Field("_root", &Self::_root)};
    }

protected:
    void OnEnable() override;
    void OnBeginInteraction(PlayerCharacter& hero) override;
    void OnEndInteraction(PlayerCharacter& hero) override;

private:
    void OnScreenClosed(PurchaseScreenResult result);
    void StartCreation(bool startCreation);
    Engine::Routine CreationRoutine(bool startCreation);

    Engine::Ref<CharacterBackpack> _backpack;
    Engine::Ref<Engine::SceneObject> _root;
    std::string _backpackID;
    Engine::RoutineHandle _creation;
};

RUNTIME_TYPE_NAME(CharacterBackpackOffer, "Game.CharacterBackpackOffer");

// The conversions of CharacterBackpackOffer's fields compile once, in character_backpack_offer.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterBackpackOffer);

}  // namespace Game
