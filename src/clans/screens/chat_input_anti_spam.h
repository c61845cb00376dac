#pragma once

// The chat input's send cooldown: after a send the overlay covers the input for the clan settings'
// `SendMessageCooldown` seconds on the game clock. The moment of the last send is shared by every
// instance for the whole run, so reopening the chat during a cooldown shows the rest of it. A
// clock set back behind the send never blocks for longer than the cooldown.

#include <optional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RectTransform;
}

namespace Game::Clans {

// A send's block: from when to when it covers the input.
struct ChatSendBlock {
    Runtime::DateTime from;
    Runtime::DateTime until;
};

// What is left at `now` of the block of a send at `sent` with the cooldown: none once it is over
// or without a cooldown. With the clock behind the send the block counts from now.
[[nodiscard]] std::optional<ChatSendBlock>
ChatSendBlockAt(Runtime::DateTime sent, Runtime::DateTime now, double cooldownSeconds);

// The share of the block left at `now`, from 1 at its start to 0 at its end.
[[nodiscard]] float ChatSendBlockLeftShare(const ChatSendBlock& block, Runtime::DateTime now);

class ChatInputAntiSpam final : public Engine::Behaviour {
public:
    // The share of the cooldown left, 0 while nothing blocks.
    float TimeLeftShare() const { return _timeLeftShare; }

    bool IsBlocking() const { return _block.has_value(); }

    void BlockInput();
    // Blocks again for what is left of the last send's cooldown.
    void TryRestoreBlock();
    void Clear();

    // For tests: forgets the last send of the run.
    static void ForgetLastActivation() { LastActivation().reset(); }

    template <class Self = ChatInputAntiSpam>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_root", &Self::_root)};
    }

protected:
    void Update() override;

private:
    static std::optional<Runtime::DateTime>& LastActivation();
    void BlockInput(Runtime::DateTime start);
    void Show(bool blocking);

    Engine::Ref<Engine::UI::RectTransform> _root;
    std::optional<ChatSendBlock> _block;
    float _timeLeftShare = 0;
};

RUNTIME_TYPE_NAME(ChatInputAntiSpam, "Game.Clans.ChatInputAntiSpam");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChatInputAntiSpam);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ChatInputAntiSpam);

}  // namespace Game::Clans
