#pragma once

// The bubble that tells, once, what a newly found resource is: it listens to the player
// storage's first collection of each resource type and to the save's blueprint purchases, never
// to the hero walking by. A fossil, shell or glyph counts only as the first of its family
// collected; fossils and shells speak with their family's description (FossilCommon, Shell). A
// resource whose description has no first-find text shows nothing. The first two blueprints
// bought show the blueprint's bubble. One bubble at a time: a find while one stands is dropped.
// The first glyph opens the backpack on its special tab and then the glyph screen, without its
// hints, by their names.

#include <string_view>
#include <tuple>

#include "buildings/message_info_handler.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class MessageInfoHandlerFirstTimeFoundResource final : public MessageInfoHandler {
public:
    static constexpr int FirstBlueprintsShown = 2;
    static constexpr std::string_view BackpackResourcesScreenName = "BackpackResourcesScreen";
    static constexpr std::string_view GlyphScreenName = "GlyphScreen";

    template <class Self = MessageInfoHandlerFirstTimeFoundResource>
    static constexpr auto Fields() {
        return MessageInfoHandler::Fields<Self>();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    void OnResourceCollected(ResourceType type);
    void OnBlueprintPurchased();
    void ShowFirstGlyphScreens();

    Runtime::ScopedSubscription _collected;
    Runtime::ScopedSubscription _purchased;
};

RUNTIME_TYPE_NAME(MessageInfoHandlerFirstTimeFoundResource,
                  "Game.MessageInfoHandlerFirstTimeFoundResource");

// The conversions of its fields compile once, in first_find_bubbles.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MessageInfoHandlerFirstTimeFoundResource);

}  // namespace Game
