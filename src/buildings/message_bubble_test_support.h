#pragma once

// For the tests of whatever shows the buildings' message bubbles: buildings services that keep
// every bubble shown and hidden as one trace line.

#include <string>
#include <vector>

#include "buildings/buildings_services.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Game::Testing {

// "show <anchor's object> <key>[ icon]" and "hide <anchor's object>", in order.
class BubbleRecorder final : public BuildingsServices {
public:
    void ShowMessageBubble(Engine::Transform& anchor, const std::string& key,
                           const Engine::Ref<Engine::Sprite>& icon) override {
        trace.push_back("show " + anchor.SceneObject()->Name() + " " + key
                        + (icon.IsSet() ? " icon" : ""));
    }

    void HideMessageBubble(Engine::Transform& anchor) override {
        trace.push_back("hide " + anchor.SceneObject()->Name());
    }

    std::vector<std::string> trace;
};

}  // namespace Game::Testing
