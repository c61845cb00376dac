/*
 * Runs a name input whose width follows its text. The second text, _fakePlayerName, mirrors the
 * input and is what gets measured: typing goes through OnTextChanged, which copies the text there
 * and then calls UpdateWidth, while WriteText sets both with that handler muted. OnEditingFinished
 * settles _lastValidPlayerName, the value OnDestroy saves for an editable field. The parts must be
 * in place before Awake, which hooks the input's events, and Init measures the placeholder before
 * a width is worked out from it.
 */
#include "hud/player_name_field.h"

#include <algorithm>
#include <utility>

#include "hud/input_field_validator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/unicode_category.h"
#include "save/core_save_area.h"
#include "save/current_save.h"

namespace Game {

namespace {

using Sunmeadow::InputFieldValidator;

Engine::Ref<Engine::UI::RectTransform> FieldRectOf(const Engine::Behaviour& component) {
    return component.SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

bool IsBlankName(const std::string& text) {
    return InputFieldValidator::Trim(text).empty();
}

// The header row is switched off and on again a frame later, so that it lays itself out anew
// around the field's new width.
Engine::Routine ReenableNextFrame(Engine::Ref<Engine::UI::HorizontalLayoutGroup> header) {
    // The reference is taken by value, as the routine outlives the call that starts it; the header
    // may be gone by the next frame.
    co_yield nullptr;
    if (header) {
        header->SetEnabled(true);
    }
}

}  // namespace

bool PlayerNameField::IsAllowedCharacter(char32_t codePoint) {
    using Runtime::UnicodeCategory;
    switch (Runtime::GetUnicodeCategory(codePoint)) {
    case UnicodeCategory::NonSpacingMark:
    case UnicodeCategory::Surrogate:
    // Control and format characters (a right-to-left override among them) would reach the
    // account's and the clan's name unseen.
    case UnicodeCategory::Control:
    case UnicodeCategory::Format:
    case UnicodeCategory::ModifierSymbol:
    case UnicodeCategory::OtherSymbol:
        return false;
    // Anything not listed passes: '+' is a math symbol and is taken, while '^' is a modifier
    // symbol and is refused.
    default:
        return true;
    }
}

void PlayerNameField::SetParts(Parts parts) {
    _header = std::move(parts.header);
    _playerName = std::move(parts.playerName);
    _fakePlayerName = std::move(parts.fakePlayerName);
    _playerNamePlaceholder = std::move(parts.playerNamePlaceholder);
}

void PlayerNameField::Awake() {
    if (!_playerName) {
        return;
    }
    _playerName->OnValidateCharacter = &PlayerNameField::IsAllowedCharacter;
    _valueChanged = _playerName->OnValueChanged.Subscribe(
        [this](const std::string& text) { OnTextChanged(text); });
    _endEdit = _playerName->OnEndEdit.Subscribe(
        [this](const std::string& text) { OnEditingFinished(text); });
}

void PlayerNameField::OnDestroy() {
    StopRoutine(_nameDelayRoutine);
    StopRoutine(_headerRoutine);
    // The input may already be torn down with the screen: its handle still reads its state.
    if (!_playerName.IsSet() || !_playerName->Interactable()) {
        // Leaving here keeps another player's name, shown read-only, out of the own save.
        return;
    }
    if (const auto save = CurrentSaveArea<CoreSaveArea>()) {
        // The last accepted name, not the text now in the input, which may be too short.
        save->SetPlayerName(_lastValidPlayerName);
    }
}

void PlayerNameField::InitAsEditablePlayerName() {
    const auto save = CurrentSaveArea<CoreSaveArea>();
    Init(save ? save->PlayerName() : std::string());
    SetReadOnly(false);
}

void PlayerNameField::InitAsNameView(const std::string& playerName) {
    Init(playerName);
    SetReadOnly(true);
}

void PlayerNameField::Init(const std::string& playerName) {
    if (_playerNamePlaceholder) {
        if (const auto rect = FieldRectOf(*_playerNamePlaceholder)) {
            // Laid out now, so that the width read next is current; it becomes the cap in
            // UpdateWidth.
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
            _placeholderWidth = rect->Rect().width;
        }
    }
    // A layout still waiting from an earlier blank name is dropped.
    StopRoutine(_nameDelayRoutine);
    if (IsBlankName(playerName)) {
        // A blank name leaves the text and the last valid name untouched; just the width is set,
        // after the delay.
        if (IsActiveAndEnabled()) {
            _nameDelayRoutine = StartRoutine(UpdateWidthAfterDelay());
        }
        return;
    }
    _lastValidPlayerName = playerName;
    WriteText(playerName);
    UpdateWidth();
}

const std::string& PlayerNameField::PlayerName() const {
    // Static, so that the returned reference outlives the call.
    static const std::string kNone;
    return _playerName.IsSet() ? _playerName->Text() : kNone;
}

bool PlayerNameField::IsReadOnly() const {
    return !_playerName.IsSet() || !_playerName->Interactable();
}

void PlayerNameField::SetReadOnly(bool readOnly) {
    if (_playerName) {
        _playerName->SetInteractable(!readOnly);
    }
}

Engine::Routine PlayerNameField::UpdateWidthAfterDelay() {
    co_yield Engine::WaitForSecondsRealtime{kBlankNameLayoutDelay};
    UpdateWidth();
}

void PlayerNameField::OnTextChanged(const std::string& text) {
    // WriteText's own SetText calls arrive here too; it fills both texts itself.
    if (_avoidPlayerNameChange) {
        return;
    }
    if (_fakePlayerName) {
        _fakePlayerName->SetText(text);
    }
    UpdateWidth();
}

void PlayerNameField::OnEditingFinished(const std::string& text) {
    const std::string trimmed(InputFieldValidator::Trim(text));
    // " A " trims to one character and is replaced by the last valid name; " Bo " is kept as "Bo".
    if (InputFieldValidator::CountCharacters(trimmed) < kMinNameLength) {
        WriteText(_lastValidPlayerName);
        return;
    }
    _lastValidPlayerName = trimmed;
}

void PlayerNameField::WriteText(const std::string& text) {
    _avoidPlayerNameChange = true;
    if (_playerName) {
        _playerName->SetText(text);
    }
    if (_fakePlayerName) {
        _fakePlayerName->SetText(text);
    }
    _avoidPlayerNameChange = false;
}

void PlayerNameField::UpdateWidth() {
    // With a placeholder 200 wide, a text of 120 gives 120, one of 260 gives 200 and a blank one
    // gives 200.
    float width = _placeholderWidth;
    if (_fakePlayerName) {
        if (const auto rect = FieldRectOf(*_fakePlayerName)) {
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
        if (_playerName && !IsBlankName(_playerName->Text())) {
            width = std::min(_placeholderWidth, _fakePlayerName->PreferredWidth());
        }
    }
    if (_playerName) {
        if (const auto element =
                _playerName->SceneObject()->GetComponent<Engine::UI::LayoutElement>()) {
            element->SetPreferredWidth(width);
        }
        if (const auto rect = FieldRectOf(*_playerName)) {
            // Sized directly too, so the width does not wait for the next layout pass.
            rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, width);
            if (const Engine::Transform* parent =
                    _playerName->SceneObject()->Transform().Parent()) {
                if (const auto parentRect =
                        parent->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
                    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*parentRect);
                }
            }
        }
    }
    // An inactive component starts no routine to switch the header on again, so the header is left
    // alone.
    if (_header && IsActiveAndEnabled()) {
        // Typing fast restarts the wait, leaving one routine to switch the header back on.
        StopRoutine(_headerRoutine);
        _header->SetEnabled(false);
        _headerRoutine = StartRoutine(ReenableNextFrame(_header));
    }
}

RUNTIME_RECORD_CONVERSIONS(PlayerNameField)
ENGINE_COMPONENT_TYPE(PlayerNameField)

}  // namespace Game
