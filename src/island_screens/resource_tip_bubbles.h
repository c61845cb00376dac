#pragma once

// The bubble at a resource receiver that tells where a missing resource is found: the hero
// walking in while the receiver still needs a resource the player holds none of. The resource
// is the first that needs a tip of Gold, Scroll, the fish list, then the lists of the level the
// hero is on ("Level": distant, underground, special; "UndergroundLevel": local, distant). Gold,
// Scroll, Map and Energy start the not-enough guidance instead of a bubble; a locked receiver
// shows none. The bubble's button turns the camera to where the resource is found.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/message_info_handler.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class EndlessResourceReceiver;
class FocusCameraInfoAction;
class IMessageFocusAction;
class LimitedResourceReceiver;
class LimitedResourceReceiverBase;
class MultipurposeResourceReceiver;

class MessageInfoHandlerResources final : public MessageInfoHandler {
public:
    // The first receiver set: the limited one, else the endless one, else the multipurpose one.
    LimitedResourceReceiverBase* Receiver() const;

    // The receiver still needs some of it and the player holds none.
    [[nodiscard]] bool TipShouldBeShown(ResourceType type) const;

    // The first resource that needs a tip on the level `level`; None without one.
    [[nodiscard]] ResourceType ChooseResource(const std::string& level) const;

    ResourceType TipResource() const { return _resourceType; }

    void SetReceiver(Engine::Ref<LimitedResourceReceiver> receiver) {
        _limitedResourceReceiver = std::move(receiver);
    }

    template <class Self = MessageInfoHandlerResources>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            MessageInfoHandler::Fields<Self>(),
            std::tuple{Field("_limitedResourceReceiver", &Self::_limitedResourceReceiver),
                       Field("_endlessResourceReceiver", &Self::_endlessResourceReceiver),
                       Field("_multipurposeResourceReceiver", &Self::_multipurposeResourceReceiver),
                       Field("_focusCameraInfoAction", &Self::_focusCameraInfoAction),
                       Field("_resourceType", &Self::_resourceType),
                       Field("_fishResources", &Self::_fishResources)});
    }

protected:
    std::optional<MessageInfoData> GetMessageInfoData() override;
    void OnBeginInteraction(ResourceCollector& collector) override;

private:
    Engine::Ref<LimitedResourceReceiver> _limitedResourceReceiver;
    Engine::Ref<EndlessResourceReceiver> _endlessResourceReceiver;
    Engine::Ref<MultipurposeResourceReceiver> _multipurposeResourceReceiver;
    Engine::Ref<FocusCameraInfoAction> _focusCameraInfoAction;
    ResourceType _resourceType = ResourceType::None;
    std::vector<ResourceType> _fishResources{ResourceType::Fish, ResourceType::Fish2,
                                             ResourceType::Fish3};
    // What the bubble's button runs; the bubble holds it weakly.
    std::shared_ptr<IMessageFocusAction> _focus;
};

// A tip bubble's button over the handler's camera focus: it runs the focus while the action is
// there and is in progress while the camera flies.
[[nodiscard]] std::shared_ptr<IMessageFocusAction>
MakeTipFocusAction(Engine::Ref<FocusCameraInfoAction> action);

RUNTIME_TYPE_NAME(MessageInfoHandlerResources, "Game.MessageInfoHandlerResources");

// The conversions of its fields compile once, in resource_tip_bubbles.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfoHandlerResources);

}  // namespace Game
