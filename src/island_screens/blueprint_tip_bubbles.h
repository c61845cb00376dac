#pragma once

// The bubble at a building site locked by a blueprint that tells where the blueprint comes
// from: the hero walking in while the site is active, not locked by its parent and still waits
// for its blueprint. The source picks the icon and the text (the research lab, the museum, the
// farmer's house, the mine mini-game, whose text says "coming soon" while the mini-game is off);
// a quest's blueprint and a site of no source show nothing. The bubble's button turns the camera
// to the source's building.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

#include "buildings/message_info_handler.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Transform;
}

namespace Game {

class FocusCameraInfoAction;
class IMessageFocusAction;
class LimitedResourceReceiver;

enum class BlueprintSourceType : std::int32_t {
    None = 0,
    ResearchLab = 1,
    Museum = 2,
    Quest = 3,
    FarmerHouse = 4,
    MineMiniGame = 5,
};
RUNTIME_TYPE_NAME(BlueprintSourceType, "Game.BlueprintSourceType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(BlueprintSourceType);

class MessageInfoHandlerBlueprints final : public MessageInfoHandler {
public:
    // The product-id mask of the building that hands out the source's blueprints; empty for the
    // sources without one.
    [[nodiscard]] static std::string_view BlueprintSourceMask(BlueprintSourceType source);

    // Where the camera looks for the source's blueprints; none without a place.
    [[nodiscard]] static Engine::Transform* BlueprintSourceTarget(BlueprintSourceType source);

    void SetReceiver(Engine::Ref<LimitedResourceReceiver> receiver) {
        _limitedResourceReceiver = std::move(receiver);
    }

    void SetSource(BlueprintSourceType source) { _blueprintSourceType = source; }

    template <class Self = MessageInfoHandlerBlueprints>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            MessageInfoHandler::Fields<Self>(),
            std::tuple{Field("_blueprintSourceType", &Self::_blueprintSourceType),
                       Field("_limitedResourceReceiver", &Self::_limitedResourceReceiver),
                       Field("_focusCameraInfoAction", &Self::_focusCameraInfoAction)});
    }

protected:
    std::optional<MessageInfoData> GetMessageInfoData() override;
    void OnBeginInteraction(ResourceCollector& collector) override;

private:
    BlueprintSourceType _blueprintSourceType = BlueprintSourceType::None;
    Engine::Ref<LimitedResourceReceiver> _limitedResourceReceiver;
    Engine::Ref<FocusCameraInfoAction> _focusCameraInfoAction;
    // What the bubble's button runs; the bubble holds it weakly.
    std::shared_ptr<IMessageFocusAction> _focus;
};

RUNTIME_TYPE_NAME(MessageInfoHandlerBlueprints, "Game.MessageInfoHandlerBlueprints");

// The conversions of its fields compile once, in blueprint_tip_bubbles.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfoHandlerBlueprints);

}  // namespace Game
