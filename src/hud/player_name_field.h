#pragma once

// The player's name in a header row: the own name editable (the hero screen, the own clan
// profile) or another player's name read-only. The field grows with the typed name up to the
// placeholder's width, refuses characters the game's fonts cannot show (combining marks,
// characters beyond the basic plane such as emoji, modifier and other symbols, control and format
// characters), and keeps the
// last valid name: a blank or one-character name is put back when the editing ends. An editable
// field stores its valid name into the save when it is destroyed, as its screen closes.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class HorizontalLayoutGroup;
class InputField;
class UIText;
}  // namespace Engine::UI

namespace Game {

class PlayerNameField final : public Engine::Behaviour {
public:
    // A name shorter than this (in characters, white space at the ends left out) is refused.
    static constexpr int kMinNameLength = 2;
    // A blank name lays the field out after this much real time.
    static constexpr float kBlankNameLayoutDelay = 0.1f;

    // The saved player name, editable.
    void InitAsEditablePlayerName();
    // `playerName`, read-only.
    void InitAsNameView(const std::string& playerName);
    void Init(const std::string& playerName);

    // The text the field holds now.
    [[nodiscard]] const std::string& PlayerName() const;

    [[nodiscard]] bool IsReadOnly() const;
    void SetReadOnly(bool readOnly);

    [[nodiscard]] const std::string& LastValidPlayerName() const { return _lastValidPlayerName; }

    // Whether a character the player types is taken.
    [[nodiscard]] static bool IsAllowedCharacter(char32_t codePoint);

    // Scene configuration.
    struct Parts {
        Engine::Ref<Engine::UI::HorizontalLayoutGroup> header;
        Engine::Ref<Engine::UI::InputField> playerName;
        Engine::Ref<Engine::UI::UIText> fakePlayerName;
        Engine::Ref<Engine::UI::UIText> playerNamePlaceholder;
    };

    void SetParts(Parts parts);

    template <class Self = PlayerNameField>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_header", &Self::_header),
                          Field("_playerName", &Self::_playerName),
                          Field("_fakePlayerName", &Self::_fakePlayerName),
                          Field("_playerNamePlaceholder", &Self::_playerNamePlaceholder)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTextChanged(const std::string& text);
    void OnEditingFinished(const std::string& text);
    void UpdateWidth();
    Engine::Routine UpdateWidthAfterDelay();
    void WriteText(const std::string& text);

    Engine::Ref<Engine::UI::HorizontalLayoutGroup> _header;
    Engine::Ref<Engine::UI::InputField> _playerName;
    Engine::Ref<Engine::UI::UIText> _fakePlayerName;
    Engine::Ref<Engine::UI::UIText> _playerNamePlaceholder;

    float _placeholderWidth = 0;
    bool _avoidPlayerNameChange = false;
    Engine::RoutineHandle _nameDelayRoutine;
    Engine::RoutineHandle _headerRoutine;
    std::string _lastValidPlayerName;
    Runtime::ScopedSubscription _valueChanged;
    Runtime::ScopedSubscription _endEdit;
};

RUNTIME_TYPE_NAME(PlayerNameField, "Game.PlayerNameField");

// The conversions of the field's scene fields compile once, in player_name_field.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerNameField);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PlayerNameField);

}  // namespace Game
