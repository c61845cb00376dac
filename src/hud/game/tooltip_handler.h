#pragma once

// Places a resource bubble over a world point and shows it: kept BubbleShift units inside its
// canvas, the tail shifted back by what the bubble moved sideways, so that it still points at
// the spot. A point off the canvas, or a bubble outside any canvas, is shown where it is.
//
//     TooltipHandler::ShowTooltip(bubble, card.Transform().Position(), ResourceType::Money, 126,
//                                 500, [] { /* the hint */ });

#include <functional>

#include "platform/engine/vector3.h"
#include "resources/resource_type.h"

namespace Game {

class ResourcePreviewBubble;

class TooltipHandler {
public:
    static constexpr float BubbleShift = 20;

    TooltipHandler() = delete;

    static void ShowTooltip(ResourcePreviewBubble& bubble, const Engine::Vector3& worldPosition,
                            ResourceType priceType, int currentResource, int price,
                            std::function<void()> onHintButtonPressed);
};

}  // namespace Game
