/*
 * Builds the conversation's bubbles and keeps the newest one in view. PostMessage copies the
 * template under the content, fills in the copy, lays it out, fits text that has line breaks and
 * ends in AutoScroll, which measures the whole content and pins it to one end of its parent. The
 * order matters because the fit and the scroll read sizes that the layout rebuilds before them
 * produce.
 */
#include "meta_screens/story/chat_log.h"

#include "extensions/core/engine_classes_extensions.h"
#include "meta_screens/story/chat_message.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/layout_utility.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/sprite_lookup.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

// An empty result, from settings that are not ready or a character without a portrait, makes
// SetIcon switch the portrait's root off.
Engine::Ref<Engine::Sprite> NpcSprite(AINPCType npcType) {
    if (!GameSettings::IsReady()) {
        return {};
    }
    // The settings name the portrait; the loader leaves such names unresolved.
    const SpriteReference* sprite = GameSettings::Get().GetNPCSprite(npcType);
    return sprite != nullptr ? LookUpSprite(*sprite) : Engine::Ref<Engine::Sprite>();
}

}  // namespace

Engine::Ref<ChatMessage> ChatLog::PostMessage(const std::string& message, AINPCType npcType,
                                              ChatMessageOrientation orientation, bool animate) {
    if (!_messageTemplate || !_content) {
        return {};
    }
    const Engine::Ref<ChatMessage> bubble = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *_messageTemplate, &_content->Transform());
    bubble->SceneObject()->SetActive(true);
    bubble->SetIcon(NpcSprite(npcType));
    bubble->SetText(message);
    bubble->SetMessageOrientation(orientation);
    // Hidden before the layout work and released by Show after it, so the pop-in starts from the
    // hidden state.
    if (animate) {
        bubble->PreShow();
    }
    const bool left = orientation == ChatMessageOrientation::Left;
    bubble->SetBackgroundColor(left ? _leftMessageBackgroundColor : _rightMessageBackgroundColor);
    bubble->SetTextColor(left ? _leftMessageTextColor : _rightMessageTextColor);
    if (bubble->RectTransform()) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*bubble->RectTransform());
    }
    // Text without a line break keeps its size. For the rest, the content is laid out first
    // because FitText compares line widths with the text rectangle's current width.
    if (message.find('\n') != std::string::npos) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
        bubble->FitText();
    }
    if (animate) {
        bubble->Show();
    }
    AutoScroll();
    return bubble;
}

void ChatLog::Clear() {
    if (!_content) {
        return;
    }
    const Engine::Transform& content = _content->Transform();
    for (int index = 0; index < content.ChildCount(); ++index) {
        Engine::Transform& child = content.GetChild(index);
        // Children that are not bubbles stay, and so does the template if it sits under the
        // content, since later posts copy it.
        if (child.SceneObject()->GetComponent<ChatMessage>()
            && (!_messageTemplate || &child != &_messageTemplate->Transform())) {
            Engine::Object::Destroy(child.SceneObject().Get());
        }
    }
}

void ChatLog::AutoScroll() {
    if (_scrollRect) {
        _scrollRect->StopMovement();
    }
    if (!_content) {
        return;
    }
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
    const float height = Engine::UI::LayoutUtility::GetPreferredSize(
        *_content, static_cast<int>(Engine::UI::RectTransform::Axis::Vertical));
    // Without a viewport the height is 0, so content of any positive height is pinned to the
    // bottom.
    const float viewportHeight = _viewport ? _viewport->Rect().height : 0;
    // Pinned to the parent's top edge while the bubbles fit, to its bottom edge once they do not.
    const float edge = height <= viewportHeight ? 1.0f : 0.0f;
    // With a viewport 600 high, content of 600 gives edge 1 and content of 601 gives 0. Anchors
    // and pivot share that edge, so a y offset of 0 puts the content's edge on the parent's, and
    // the height set last extends away from it.
    _content->SetAnchorMin({_content->AnchorMin().x, edge});
    _content->SetAnchorMax({_content->AnchorMax().x, edge});
    _content->SetPivot({_content->Pivot().x, edge});
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, 0});
    _content->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, height);
}

RUNTIME_RECORD_CONVERSIONS(ChatLog)

}  // namespace Game
