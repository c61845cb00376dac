#pragma once

// Checks an input field's text (the clan edit form's name and description): its length in
// characters with the white space at both ends left out, within the range when the length is
// validated (the field then takes no more characters than the range's maximum), then the
// bad-word check. The field takes the error colours while in error and the base ones otherwise;
// while in error every change of the text is checked again, so fixing it clears the colours at
// once, and a field without errors is not checked while the player types.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "extensions/core/color_scheme.h"
#include "extensions/core/color_scheme_component.h"
#include "extensions/core/min_max.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Sunmeadow {

class InputFieldValidator final : public Engine::Behaviour {
public:
    enum class Error : std::int32_t {
        None = 0,
        WrongTextSize = 1,
        BadLanguage = 2,
        Unknown = 4
    };

    // The localization key of the error's message.
    [[nodiscard]] static const char* GetErrorMessageKey(Error error);

    // The characters (code points) of UTF-8 `text` once the white space at both ends is gone.
    [[nodiscard]] static std::string_view Trim(std::string_view text);
    [[nodiscard]] static int CountCharacters(std::string_view text);

    [[nodiscard]] Error Validate();

    bool HasErrors() const { return _hasErrors; }

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::InputField> inputField,
                  Engine::Ref<Tarn::UI::ColorSchemeComponent> colorSchemeComponent,
                  bool validateLength, Tarn::MinMaxInt lengthRange, Tarn::ColorScheme baseScheme,
                  Tarn::ColorScheme errorScheme) {
        _inputField = std::move(inputField);
        _colorSchemeComponent = std::move(colorSchemeComponent);
        _validateLength = validateLength;
        _lengthRange = lengthRange;
        _baseColorScheme = std::move(baseScheme);
        _errorColorScheme = std::move(errorScheme);
    }

    template <class Self = InputFieldValidator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_inputField", &Self::_inputField),
                          Field("_colorSchemeComponent", &Self::_colorSchemeComponent),
                          Field("_validateLength", &Self::_validateLength),
                          Field("_lengthRange", &Self::_lengthRange),
                          Field("_baseColorScheme", &Self::_baseColorScheme),
                          Field("_errorColorScheme", &Self::_errorColorScheme)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHasErrors(bool value);

    Engine::Ref<Engine::UI::InputField> _inputField;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _colorSchemeComponent;
    bool _validateLength = false;
    Tarn::MinMaxInt _lengthRange;
    Tarn::ColorScheme _baseColorScheme;
    Tarn::ColorScheme _errorColorScheme;
    bool _hasErrors = false;
    Runtime::ScopedSubscription _valueChanged;
};

RUNTIME_TYPE_NAME(InputFieldValidator, "Sunmeadow.InputFieldValidator")
RUNTIME_TYPE_NAME(InputFieldValidator::Error, "Sunmeadow.InputFieldValidator.Error")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(InputFieldValidator::Error);

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InputFieldValidator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(InputFieldValidator);

}  // namespace Sunmeadow
