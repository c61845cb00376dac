#pragma once

// The error banner of the screens that show backend data: it slides a one-line localized
// message in from `_errorMessageOffset` above its resting place over 0.6 s, keeps it 2 s (5 s
// for a text of 70 or more UTF-16 units) and slides it out over 0.4 s; a lasting message stays
// until HideError and drops every message meanwhile. A backend status reaches the player only in
// development builds and never when the banner's hiding rule declares it harmless (404, a
// cancellation).

#include <string>
#include <tuple>

#include "backend/results/nakama_operation_status.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

class ScreenErrorNotification : public Engine::Behaviour {
public:
    static constexpr float ShowSeconds = 0.6f;
    static constexpr float HideSeconds = 0.4f;
    static constexpr float ShortTextSeconds = 2.0f;
    static constexpr float LongTextSeconds = 5.0f;
    // UTF-16 units from which a text counts as long.
    static constexpr std::size_t LongTextLength = 70;

    // A 404 or a cancellation: nothing for the player.
    static bool IsExceptionHidden(const Sunmeadow::Nakama::NakamaOperationStatus& status);

    void ShowNakamaErrorIfNecessary(const Sunmeadow::Nakama::NakamaOperationStatus& status);
    void ShowErrorWithKey(const std::string& key, bool halt);
    void HideError();

    bool IsShown() const { return _isShown; }

    bool IsHalting() const { return _isHalting; }

    // Scene configuration.
    void SetErrorMessageText(Engine::Ref<Loomwork::Localization::LocalizedTextModule> text) {
        _errorMessageText = std::move(text);
    }

    void SetErrorMessageOffset(float offset) { _errorMessageOffset = offset; }

    template <class T = ScreenErrorNotification>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_errorMessageText", &T::_errorMessageText),
                          Field("_errorMessageOffset", &T::_errorMessageOffset)};
    }

protected:
    virtual bool ShouldHidException(const Sunmeadow::Nakama::NakamaOperationStatus& status) const {
        return IsExceptionHidden(status);
    }

    void OnDestroy() override;

private:
    // Ends the running sequence at its end place without its callbacks.
    void CompleteRunningSequence();
    void StartHide(Engine::Sequence& sequence);

    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _errorMessageText;
    float _errorMessageOffset = 100;
    Engine::Sequence _errorMessageSequence;
    Engine::Vector3 _sequenceEnd;
    Engine::Vector3 _shownPosition;
    Engine::Vector3 _hiddenPosition;
    bool _isHalting = false;
    bool _isShown = false;
};

RUNTIME_TYPE_NAME(ScreenErrorNotification, "ScreenErrorNotification")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScreenErrorNotification);

// The clan race screens' banner: their leaderboard reads are no news either.
class RegattaScreenErrorNotification final : public ScreenErrorNotification {
public:
    static bool IsExceptionHidden(const Sunmeadow::Nakama::NakamaOperationStatus& status);

protected:
    bool ShouldHidException(const Sunmeadow::Nakama::NakamaOperationStatus& status) const override {
        return IsExceptionHidden(status);
    }
};

RUNTIME_TYPE_NAME(RegattaScreenErrorNotification, "RegattaScreenErrorNotification")

// The event leaderboard screen's banner: a type of its own for its scene, with the base's rules.
class LeaderboardsScreenErrorNotification final : public ScreenErrorNotification {};

RUNTIME_TYPE_NAME(LeaderboardsScreenErrorNotification, "LeaderboardsScreenErrorNotification")

// Registers the banners for scenes and prefabs.
void RegisterScreenErrorNotificationComponentTypes();

}  // namespace Game
