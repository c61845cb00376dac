#pragma once

// The localization section: the language names the publisher SDK's localization provider may
// choose from, in the order it prefers them, and the flag a language list shows for a culture.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/culture_info.h"
#include "resources/authored_field_flags.h"

namespace Engine {
class Sprite;
}

namespace Game {

class LocalizationSettings {
public:
    const std::vector<std::string>& SupportedLanguages() const { return _supportedLanguages; }

    // The flag catalogue's picture named after the culture's full name, else after its
    // two-letter language; none without either (or without a culture or a catalogue).
    [[nodiscard]] static Engine::Ref<Engine::Sprite>
    GetCultureSprite(const Runtime::CulturePtr& culture);

    template <class Self = LocalizationSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("supportedLanguages", &Self::_supportedLanguages, kAuthored),
        };
    }

private:
    std::vector<std::string> _supportedLanguages;
};

}  // namespace Game
