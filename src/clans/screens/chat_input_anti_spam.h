#pragma once

// The chat input's send cooldown: after a send the overlay covers the input for the clan settings'
// `SendMessageCooldown` seconds on the game clock. The moment of the last send is shared by every
// instance for the whole run, so reopening the chat during a cooldown shows the rest of it.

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

class ChatInputAntiSpam final : public Engine::Behaviour {
public:
    // The share of the cooldown left, 0 while nothing blocks.
    float TimeLeftShare() const { return _timeLeftShare; }

    bool IsBlocking() const { return _blockedUntil.has_value(); }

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
    std::optional<Runtime::DateTime> _blockedFrom;
    std::optional<Runtime::DateTime> _blockedUntil;
    float _timeLeftShare = 0;
};

RUNTIME_TYPE_NAME(ChatInputAntiSpam, "Game.Clans.ChatInputAntiSpam");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChatInputAntiSpam);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ChatInputAntiSpam);

}  // namespace Game::Clans
