#pragma once

// For the tests of whatever shows the buildings' message bubbles: buildings services that keep
// every bubble shown and hidden as one trace line.

#include <string>
#include <vector>

#include "buildings/buildings_services.h"
#include "platform/engine/ref.h"

namespace Game::Testing {

// "show <anchor's object> <key>[ icon]" and "hide <anchor's object>", in order.
class BubbleRecorder final : public BuildingsServices {
public:
    BubbleRecorder();
    ~BubbleRecorder() override;

    void ShowMessageBubble(Engine::Transform& anchor, const std::string& key,
                           const Engine::Ref<Engine::Sprite>& icon) override;

    void HideMessageBubble(Engine::Transform& anchor) override;

    std::vector<std::string> trace;
};

}  // namespace Game::Testing
