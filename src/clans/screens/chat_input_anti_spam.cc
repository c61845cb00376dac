/*
 * Covers the chat input after a send and counts the cover down. Two free functions work out a
 * block and its remaining share from given times, and the component feeds them the game clock and
 * the settings. A send stores its moment in a static that restoring reads back, and Update renews
 * the share until the block is over and the overlay goes.
 */
#include "clans/screens/chat_input_anti_spam.h"

#include <algorithm>
#include <cmath>

#include "clans/clans_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/time_span.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"

namespace Game::Clans {

namespace {

Runtime::DateTime NowOfAntiSpam() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    return manager ? manager->UtcNow() : Runtime::DateTime();
}

float CooldownOfAntiSpam() {
    // Five seconds apply until the settings are ready. NaN and infinity end as 0, which means no
    // block, and a negative value is raised to 0.
    const float seconds =
        GameSettings::IsReady() ? GameSettings::Get().ClansSettings().SendMessageCooldown() : 5;
    // A hostile setting blocks for no more than a day.
    return std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 86400.0f) : 0;
}

}  // namespace

std::optional<ChatSendBlock> ChatSendBlockAt(Runtime::DateTime sent, Runtime::DateTime now,
                                             double cooldownSeconds) {
    if (!(cooldownSeconds > 0)) {
        return std::nullopt;
    }
    // With a cooldown of 5 s, a send at 10:00:00 blocks until 10:00:05, and at that very moment it
    // is over. If the clock reads 09:00:00 instead, the block runs from there to 09:00:05, not for
    // an hour.
    const Runtime::DateTime from = now < sent ? now : sent;
    const Runtime::DateTime until = from + Runtime::TimeSpan::FromSeconds(cooldownSeconds);
    if (now >= until) {
        return std::nullopt;
    }
    return ChatSendBlock{from, until};
}

float ChatSendBlockLeftShare(const ChatSendBlock& block, Runtime::DateTime now) {
    const double whole = (block.until - block.from).TotalSeconds();
    if (!(whole > 0)) {
        return 0;
    }
    // For a block of 5 s with 3 s left this is 0.6; the clamp covers a `now` outside the block.
    return static_cast<float>(std::clamp((block.until - now).TotalSeconds() / whole, 0.0, 1.0));
}

std::optional<Runtime::DateTime>& ChatInputAntiSpam::LastActivation() {
    static std::optional<Runtime::DateTime> lastActivation;
    return lastActivation;
}

void ChatInputAntiSpam::BlockInput() {
    LastActivation() = NowOfAntiSpam();
    BlockInput(*LastActivation());
}

void ChatInputAntiSpam::BlockInput(Runtime::DateTime start) {
    _block = ChatSendBlockAt(start, NowOfAntiSpam(), CooldownOfAntiSpam());
    if (!_block) {
        return;
    }
    // A send the clock has gone back behind counts from now on.
    LastActivation() = _block->from;
    // The overlay must show before Update, which hides it again if the block has just run out and
    // otherwise sets the share at once.
    Show(true);
    Update();
}

void ChatInputAntiSpam::TryRestoreBlock() {
    if (LastActivation()) {
        BlockInput(*LastActivation());
    }
}

// The last send is kept, so TryRestoreBlock can still bring back the rest of its cooldown.
void ChatInputAntiSpam::Clear() {
    _block.reset();
    _timeLeftShare = 0;
    Show(false);
}

void ChatInputAntiSpam::Show(bool blocking) {
    if (_root) {
        _root->SceneObject()->SetActive(blocking);
    }
}

void ChatInputAntiSpam::Update() {
    if (!_block) {
        return;
    }
    const Runtime::DateTime now = NowOfAntiSpam();
    // The block's own length is used, so a changed setting does not alter a block that is running.
    const std::optional<ChatSendBlock> left =
        ChatSendBlockAt(_block->from, now, (_block->until - _block->from).TotalSeconds());
    if (!left) {
        Clear();
        return;
    }
    // Storing the result keeps a start moved back with the clock; otherwise the block would start
    // over on each update until the clock caught up with the old start.
    _block = left;
    _timeLeftShare = ChatSendBlockLeftShare(*left, now);
}

RUNTIME_RECORD_CONVERSIONS(ChatInputAntiSpam)
ENGINE_COMPONENT_TYPE(ChatInputAntiSpam)

}  // namespace Game::Clans
