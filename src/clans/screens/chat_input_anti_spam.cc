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
    const float seconds =
        GameSettings::IsReady() ? GameSettings::Get().ClansSettings().SendMessageCooldown() : 5;
    // A hostile setting blocks for no more than a day.
    return std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 86400.0f) : 0;
}

}  // namespace

std::optional<Runtime::DateTime>& ChatInputAntiSpam::LastActivation() {
    static std::optional<Runtime::DateTime> lastActivation;
    return lastActivation;
}

void ChatInputAntiSpam::BlockInput() {
    LastActivation() = NowOfAntiSpam();
    BlockInput(*LastActivation());
}

void ChatInputAntiSpam::BlockInput(Runtime::DateTime start) {
    const float cooldown = CooldownOfAntiSpam();
    if (cooldown <= 0) {
        return;
    }
    _blockedFrom = start;
    _blockedUntil = start + Runtime::TimeSpan::FromSeconds(cooldown);
    Show(true);
    Update();
}

void ChatInputAntiSpam::TryRestoreBlock() {
    if (LastActivation()
        && (NowOfAntiSpam() - *LastActivation()).TotalSeconds() < CooldownOfAntiSpam()) {
        BlockInput(*LastActivation());
    }
}

void ChatInputAntiSpam::Clear() {
    _blockedFrom.reset();
    _blockedUntil.reset();
    _timeLeftShare = 0;
    Show(false);
}

void ChatInputAntiSpam::Show(bool blocking) {
    if (_root) {
        _root->SceneObject()->SetActive(blocking);
    }
}

void ChatInputAntiSpam::Update() {
    if (!_blockedUntil || !_blockedFrom) {
        return;
    }
    const Runtime::DateTime now = NowOfAntiSpam();
    if (now >= *_blockedUntil) {
        Clear();
        return;
    }
    const double whole = (*_blockedUntil - *_blockedFrom).TotalSeconds();
    _timeLeftShare =
        whole > 0 ? static_cast<float>((*_blockedUntil - now).TotalSeconds() / whole) : 0;
}

RUNTIME_RECORD_CONVERSIONS(ChatInputAntiSpam)
ENGINE_COMPONENT_TYPE(ChatInputAntiSpam)

}  // namespace Game::Clans
