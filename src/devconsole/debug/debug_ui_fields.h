#pragma once

// The debug panel's generic widgets over the game UI's controls (the panel is ordinary game UI,
// placed in a scene that wires its dropdowns and fields):
//
// - UIEnumSelector<T> fills its dropdown once, on first use, with T's names in the order of
//   their values taken as unsigned numbers (so None, -1, comes last); its value is the selected
//   option's name. Setting a value without a declared name leaves the selection as it is.
// - UIInputField<T> shows 0 from its creation and raises ValueChanged with the parsed text at
//   the end of each edit. A float's text has its decimal mark aligned with the culture's first
//   ("," typed in a culture of "." reads as "."), so 1.5 reads the same typed either way in
//   either culture; a text that is no number logs "String \"{0}\" for type {1} has wrong
//   format." and reads as 0.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/character_pet_type.h"
#include "settings/upgrade_type.h"

namespace Engine::UI {
class Dropdown;
class InputField;
}  // namespace Engine::UI

namespace Game {

template <class T>
class UIEnumSelector : public Engine::Behaviour {
public:
    [[nodiscard]] T Value();
    void SetValue(T value);

    const Engine::Ref<Engine::UI::Dropdown>& Dropdown() const { return _dropdown; }

    template <class Self = UIEnumSelector>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_dropdown", &Self::_dropdown)};
    }

protected:
    // Reads the value and sets it back: the options fill and show it.
    void Awake() override;

    // Scene data: protected so that the concrete selectors' field lists reach it.
    Engine::Ref<Engine::UI::Dropdown> _dropdown;

private:
    void FillIfNeeded();

    bool _initialized = false;
};

class CharacterPetTypeSelector final : public UIEnumSelector<CharacterPetType> {};

class ResourceTypeSelector final : public UIEnumSelector<ResourceType> {};

class UpgradeTypeSelector final : public UIEnumSelector<UpgradeType> {};

template <class T>
class UIInputField : public Engine::Behaviour {
public:
    static constexpr const char* Dot = ".";
    static constexpr const char* Comma = ",";

    Runtime::Event<T> ValueChanged;

    [[nodiscard]] T Value() const;
    void SetValue(T value);

    // The text as a T under the current culture; 0, logged, when it is none.
    [[nodiscard]] static T ParseValue(std::string text);

    const Engine::Ref<Engine::UI::InputField>& InputField() const { return _inputField; }

    template <class Self = UIInputField>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_inputField", &Self::_inputField)};
    }

protected:
    void Awake() override;

    // Scene data: protected so that the concrete fields' field lists reach it.
    Engine::Ref<Engine::UI::InputField> _inputField;

private:
    Runtime::ScopedSubscription _endEdit;
};

class UIIntInputField final : public UIInputField<std::int32_t> {};

class UIFloatInputField final : public UIInputField<float> {};

extern template class UIEnumSelector<CharacterPetType>;
extern template class UIEnumSelector<ResourceType>;
extern template class UIEnumSelector<UpgradeType>;
extern template class UIInputField<std::int32_t>;
extern template class UIInputField<float>;

RUNTIME_TYPE_NAME(CharacterPetTypeSelector, "Game.CharacterPetTypeSelector")
RUNTIME_TYPE_NAME(ResourceTypeSelector, "Game.ResourceTypeSelector")
RUNTIME_TYPE_NAME(UpgradeTypeSelector, "Game.UpgradeTypeSelector")
RUNTIME_TYPE_NAME(UIIntInputField, "Game.UIIntInputField")
RUNTIME_TYPE_NAME(UIFloatInputField, "Game.UIFloatInputField")

}  // namespace Game
