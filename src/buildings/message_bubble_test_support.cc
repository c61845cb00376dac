/*
 * Appends one text line to a single trace for a show or a hide, so a test can compare their whole
 * order. Both read the name of the anchor's object, so the anchor must sit on one.
 */
#include "buildings/message_bubble_test_support.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"

namespace Game::Testing {

BubbleRecorder::BubbleRecorder() = default;

BubbleRecorder::~BubbleRecorder() = default;

void BubbleRecorder::ShowMessageBubble(Engine::Transform& anchor, const std::string& key,
                                       const Engine::Ref<Engine::Sprite>& icon) {
    trace.push_back("show " + anchor.SceneObject()->Name() + " " + key
                    + (icon.IsSet() ? " icon" : ""));
}

void BubbleRecorder::HideMessageBubble(Engine::Transform& anchor) {
    trace.push_back("hide " + anchor.SceneObject()->Name());
}

}  // namespace Game::Testing
