/*
 * Moves the banner with one tween sequence at a time: slide in, a pause for timed messages, slide
 * out. A backend status passes the build check and the virtual hiding rule, then takes the same
 * path as any other key through ShowErrorWithKey. The place where the sequence will end is kept
 * beside it, so an interrupted one can be settled before the next is built. A halting message has
 * no slide-out of its own; HideError lifts the block and adds it.
 */
#include "hud/screen_error_notification.h"

#include "host/framework/loom_game_settings.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/exception.h"

namespace Game {

namespace {

// The length of UTF-8 text in UTF-16 units: a character beyond the basic plane counts twice.
std::size_t Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes (10xxxxxx) are skipped, so a character counts once, at its lead byte.
        // A lead byte from 0xF0 starts a four-byte character, a surrogate pair in UTF-16: C3 A9
        // gives 1, F0 9F 98 80 gives 2.
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

// The type behind an exception_ptr shows itself by rethrowing. The null check comes first because
// rethrowing a null pointer is undefined.
bool IsCancellation(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const Runtime::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

RUNTIME_RECORD_CONVERSIONS(ScreenErrorNotification)

bool ScreenErrorNotification::IsExceptionHidden(
    const Sunmeadow::Nakama::NakamaOperationStatus& status) {
    return status.code == Sunmeadow::Nakama::NakamaResultCode::NotFound
           || IsCancellation(status.exception);
}

// Hides the base's static of the same name. The base's show method reaches this rule through the
// ShouldHidException override.
bool RegattaScreenErrorNotification::IsExceptionHidden(
    const Sunmeadow::Nakama::NakamaOperationStatus& status) {
    return ScreenErrorNotification::IsExceptionHidden(status)
           || status.source == "GetLeaderboardRecords";
}

void ScreenErrorNotification::ShowNakamaErrorIfNecessary(
    const Sunmeadow::Nakama::NakamaOperationStatus& status) {
    if (Loomwork::LoomGameSettings<>::Instance()->IsDevelopmentBuild()
        && !ShouldHidException(status)) {
        ShowErrorWithKey(status.message, false);
    }
}

// Killing leaves the banner wherever the tween had brought it, so the end place is set by hand.
// The skipped hide callback also means that `_isShown` and the active state stay as they are, and
// the callers set them.
void ScreenErrorNotification::CompleteRunningSequence() {
    if (_errorMessageSequence.IsActive()) {
        _errorMessageSequence.Kill();
        Transform().SetLocalPosition(_sequenceEnd);
    }
    _errorMessageSequence = {};
}

// Appends to the caller's sequence and moves `_sequenceEnd` to the hidden place, so an interrupted
// timed message settles there even during its slide-in.
void ScreenErrorNotification::StartHide(Engine::Sequence& sequence) {
    sequence
        .Append(Engine::TransformTweens::LocalMove(Transform(), _hiddenPosition, HideSeconds)
                    .SetEase(Engine::Ease::InExpo))
        .AppendCallback([this] {
            SceneObject()->SetActive(false);
            _errorMessageSequence = {};
            _isShown = false;
        });
    _sequenceEnd = _hiddenPosition;
}

void ScreenErrorNotification::ShowErrorWithKey(const std::string& key, bool halt) {
    if (_isHalting) {
        return;
    }
    _isHalting = halt;
    _isShown = true;
    if (_errorMessageText) {
        _errorMessageText->SetKey(key);
    }
    CompleteRunningSequence();
    // The two places are measured while they still coincide, as on the first show; afterwards the
    // banner may stand at its hidden place. The offset follows the banner's own up direction:
    // resting at y 10 with offset 100 and no rotation, it hides at 110.
    if (Engine::Vector3::Distance(_shownPosition, _hiddenPosition) < 0.00001f) {
        _shownPosition = Transform().LocalPosition();
        _hiddenPosition =
            _shownPosition
            + Transform().LocalRotation() * Engine::Vector3::Up() * _errorMessageOffset;
    }
    Transform().SetLocalPosition(_hiddenPosition);
    SceneObject()->SetActive(true);
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.SetId(this).Append(
        Engine::TransformTweens::LocalMove(Transform(), _shownPosition, ShowSeconds)
            .SetEase(Engine::Ease::OutExpo));
    _sequenceEnd = _shownPosition;
    if (!halt) {
        // The pause depends on the text as displayed, not on its key; the key stands in when no
        // text module is set.
        const std::string text = _errorMessageText ? _errorMessageText->Text() : key;
        sequence.AppendInterval(Utf16Length(text) < LongTextLength ? ShortTextSeconds
                                                                   : LongTextSeconds);
        StartHide(sequence);
    }
    _errorMessageSequence = sequence;
}

void ScreenErrorNotification::HideError() {
    if (!_isShown) {
        return;
    }
    // Cleared at once, so a new message is accepted during the slide-out, while `_isShown` stays
    // true until its callback runs.
    _isHalting = false;
    CompleteRunningSequence();
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.SetId(this);
    StartHide(sequence);
    _errorMessageSequence = sequence;
}

void ScreenErrorNotification::OnDestroy() {
    // The sequences carry `this` as id and their callback captures it, so they must not outlive
    // the banner.
    Engine::Tweens::Kill(this);
}

void RegisterScreenErrorNotificationComponentTypes() {
    Engine::ComponentTypes::Register<ScreenErrorNotification>();
    Engine::ComponentTypes::Register<RegattaScreenErrorNotification>();
    Engine::ComponentTypes::Register<LeaderboardsScreenErrorNotification>();
}

}  // namespace Game
