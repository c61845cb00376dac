/*
 * Holds the cloud-save configuration in private fields with in-class defaults, read through plain
 * getters. The class has no setters; Fields() hands out the member pointers through which other
 * values can be written. The trigger mask stands beside the general switch, and neither is derived
 * from the other.
 */
#pragma once

// Cloud save of the player save: whether it is offered, which events upload the save, and the
// gates and delays of those uploads.

#include <cstdint>
#include <tuple>

#include "platform/runtime/enum_traits.h"
#include "resources/authored_field_flags.h"

namespace Game {

// The events that upload the save (flags).
enum class CloudSaveTriggers : std::int32_t {
    // Each member but None is a single bit, so members add up to a mask: PurchaseIap with Timer is
    // 1 + 16 = 17. The value 2 belongs to no member.
    None = 0,
    PurchaseIap = 1,
    IncreaseIslandLevel = 4,
    IncreaseUserLevel = 8,
    Timer = 16,
};
RUNTIME_TYPE_NAME(CloudSaveTriggers, "Game.CloudSaveTriggers");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CloudSaveTriggers);

class CloudSaveSettings {
public:
    bool IsEnabled() const { return _isEnabled; }

    bool CompressionEnabled() const { return _compressionEnabled; }

    bool ShowLoginAfterFirstIAP() const { return _showLoginAfterFirstIAP; }

    float FirstIAPLoginPopupDelay() const { return _firstIAPLoginPopupDelay; }

    bool AffectNakamaConnection() const { return _affectNakamaConnection; }

    CloudSaveTriggers Triggers() const { return _triggers; }

    int SyncDeltaSeconds() const { return _syncDeltaSeconds; }

    int IslandLevelStep() const { return _islandLevelStep; }

    int UserLevelStep() const { return _userLevelStep; }

    int Timer() const { return _timer; }

    int PurchaseIapDelaySeconds() const { return _purchaseIapDelaySeconds; }

    int AutoLoginAfterLevel() const { return _autoLoginAfterLevel; }

    // Whether the trigger's bits meet the enabled triggers.
    bool IsTriggerEnabled(CloudSaveTriggers trigger) const {
        // One shared bit is enough. With _triggers at 17, Timer gives 16 & 17 = 16 and so true,
        // while IncreaseIslandLevel gives 4 & 17 = 0 and so false. None has no bits and is false
        // for any mask. IsEnabled() is not consulted here, so a caller that needs both must check
        // both.
        return (static_cast<std::int32_t>(trigger) & static_cast<std::int32_t>(_triggers)) != 0;
    }

    // Pairs each stored member with its data name. A new member must be added here too, or code
    // that walks this list will not see it.
    template <class Self = CloudSaveSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isEnabled", &Self::_isEnabled, kAuthored),
            Field("_compressionEnabled", &Self::_compressionEnabled, kAuthored),
            Field("_showLoginAfterFirstIAP", &Self::_showLoginAfterFirstIAP, kAuthored),
            Field("_firstIAPLoginPopupDelay", &Self::_firstIAPLoginPopupDelay, kAuthored),
            Field("_affectNakamaConnection", &Self::_affectNakamaConnection, kAuthored),
            Field("_triggers", &Self::_triggers, kAuthored),
            Field("_syncDeltaSeconds", &Self::_syncDeltaSeconds, kAuthored),
            Field("_islandLevelStep", &Self::_islandLevelStep, kAuthored),
            Field("_userLevelStep", &Self::_userLevelStep, kAuthored),
            Field("_timer", &Self::_timer, kAuthored),
            Field("_purchaseIapDelaySeconds", &Self::_purchaseIapDelaySeconds, kAuthored),
            Field("_autoLoginAfterLevel", &Self::_autoLoginAfterLevel, kAuthored),
        };
    }

private:
    bool _isEnabled = false;
    bool _compressionEnabled = true;
    bool _showLoginAfterFirstIAP = false;
    float _firstIAPLoginPopupDelay = 7;
    bool _affectNakamaConnection = false;
    // With no bits set, IsTriggerEnabled() is false for every argument until a value is loaded.
    CloudSaveTriggers _triggers = CloudSaveTriggers::None;
    int _syncDeltaSeconds = 0;
    int _islandLevelStep = 3;
    int _userLevelStep = 1;
    int _timer = 15;
    int _purchaseIapDelaySeconds = 10;
    int _autoLoginAfterLevel = 10;
};

}  // namespace Game
