#pragma once

// The localization section: the language names the publisher SDK's localization provider may
// choose from, in the order it prefers them.

#include <string>
#include <tuple>
#include <vector>

#include "resources/authored_field_flags.h"

namespace Game {

class LocalizationSettings {
public:
    const std::vector<std::string>& SupportedLanguages() const { return _supportedLanguages; }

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
