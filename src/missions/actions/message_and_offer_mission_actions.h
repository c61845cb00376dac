#pragma once

// Small steps a mission runs when it is shown or when its reward unlocks: a message bubble shown
// at an anchor and hidden again by a paired step, and the world offers told to let the next offer
// of a type through without its chance draw. The bubbles belong to the buildings' area and are
// reached through BuildingsServices (nothing shows without one).

#include <string>
#include <tuple>

#include "missions/story/island_mission_link.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/offer_settings.h"

namespace Game {

class ShowMessageMissionAction final : public IslandAdditionalMissionAction {
public:
    // A bubble with the text of the message's key at the anchor (this object without one).
    void Execute() override;

    // Hides the bubble this action showed; nothing when it showed none or hid it already.
    void HideMessage();

    // The bubble this action showed is up.
    bool HasMessage() const { return _message.IsSet() && !_message->IsDestroyed(); }

    void Set(std::string message, Engine::Ref<Engine::SceneObject> anchor) {
        _message = {};
        _messageKey = std::move(message);
        _anchor = std::move(anchor);
    }

    template <class Self = ShowMessageMissionAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_message", &Self::_messageKey), Field("_anchor", &Self::_anchor)};
    }

private:
    std::string _messageKey;
    Engine::Ref<Engine::SceneObject> _anchor;
    // The anchor of the bubble shown, while it is up.
    Engine::Ref<Engine::SceneObject> _message;
};

RUNTIME_TYPE_NAME(ShowMessageMissionAction, "Game.ShowMessageMissionAction")

class HideMessageMissionAction final : public IslandAdditionalMissionAction {
public:
    void Execute() override;

    void SetShowAction(Engine::Ref<ShowMessageMissionAction> action) {
        _showAction = std::move(action);
    }

    template <class Self = HideMessageMissionAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_showAction", &Self::_showAction)};
    }

private:
    Engine::Ref<ShowMessageMissionAction> _showAction;
};

RUNTIME_TYPE_NAME(HideMessageMissionAction, "Game.HideMessageMissionAction")

class ForceCreateOfferMissionAction final : public IslandAdditionalMissionAction {
public:
    // The next creation check of the type passes whatever its draw; creating an offer of the
    // type ends that.
    void Execute() override;

    void SetType(OfferResourceType type) { _type = type; }

    template <class Self = ForceCreateOfferMissionAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type)};
    }

private:
    OfferResourceType _type = OfferResourceType::None;
};

RUNTIME_TYPE_NAME(ForceCreateOfferMissionAction, "Game.ForceCreateOfferMissionAction")

// The conversions of these components' fields compile once, in
// message_and_offer_mission_actions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShowMessageMissionAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HideMessageMissionAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ForceCreateOfferMissionAction);

}  // namespace Game
