#pragma once

// The story dialog's log of bubbles: each message is a copy of the bubble template under the
// content, with the speaker's portrait and the colours of its side. The log stacks from the top
// until it is taller than its viewport; from then on the newest bubble stays at the bottom.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_npc_type.h"
#include "settings/start_reverie_message.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Game {

class ChatMessage;

class ChatLog final : public Engine::Behaviour {
public:
    // The new bubble; none without a template.
    Engine::Ref<ChatMessage> PostMessage(const std::string& message, AINPCType npcType,
                                         ChatMessageOrientation orientation, bool animate);

    // Destroys every bubble under the content.
    void Clear();

    template <class Self = ChatLog>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_messageTemplate", &Self::_messageTemplate),
            Field("_scrollRect", &Self::_scrollRect),
            Field("_content", &Self::_content),
            Field("_viewport", &Self::_viewport),
            Field("_leftMessageBackgroundColor", &Self::_leftMessageBackgroundColor),
            Field("_leftMessageTextColor", &Self::_leftMessageTextColor),
            Field("_rightMessageBackgroundColor", &Self::_rightMessageBackgroundColor),
            Field("_rightMessageTextColor", &Self::_rightMessageTextColor)};
    }

private:
    void AutoScroll();

    Engine::Ref<ChatMessage> _messageTemplate;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::UI::RectTransform> _content;
    Engine::Ref<Engine::UI::RectTransform> _viewport;
    Engine::Color _leftMessageBackgroundColor{1, 1, 1, 1};
    Engine::Color _leftMessageTextColor{0, 0, 0, 1};
    Engine::Color _rightMessageBackgroundColor{1, 1, 1, 1};
    Engine::Color _rightMessageTextColor{0, 0, 0, 1};
};

RUNTIME_TYPE_NAME(ChatLog, "Game.ChatLog");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChatLog);

}  // namespace Game
