#pragma once

// One line of a story dialog as settings author it (the missions' talks, the intro): the
// localization key of the text, the character who says it and the side it is shown on. The story
// dialog screen reads these records; they live here because the settings store them.

#include <string>
#include <tuple>
#include <utility>

#include "platform/runtime/enum_traits.h"
#include "resources/authored_field_flags.h"
#include "settings/ai_npc_type.h"

namespace Game {

// The side of the screen a dialog line is shown on.
enum class ChatMessageOrientation : std::int32_t {
    Left = 0,
    Right = 1,
};
RUNTIME_TYPE_NAME(ChatMessageOrientation, "Game.ChatMessage.Orientation");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ChatMessageOrientation);

class StartReverieMessage {
public:
    StartReverieMessage() = default;

    StartReverieMessage(std::string text, AINPCType npcType, ChatMessageOrientation orientation)
        : _text(std::move(text))
        , _npcType(npcType)
        , _orientation(orientation) {}

    const std::string& Text() const { return _text; }

    AINPCType NpcType() const { return _npcType; }

    ChatMessageOrientation Orientation() const { return _orientation; }

    bool operator==(const StartReverieMessage&) const = default;

    template <class Self = StartReverieMessage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text, kAuthored),
                          Field("_npcType", &Self::_npcType, kAuthored),
                          Field("_orientation", &Self::_orientation, kAuthored)};
    }

private:
    std::string _text;
    AINPCType _npcType = AINPCType::Princess;
    ChatMessageOrientation _orientation = ChatMessageOrientation::Left;
};

}  // namespace Game
