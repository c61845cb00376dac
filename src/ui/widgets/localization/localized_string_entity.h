#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/culture_info.h"
#include "ui/widgets/localization/language_settings.h"

namespace Loomwork::Localization {

// A resolved text with its culture and that culture's language settings (may be none).
class LocalizedStringEntity {
public:
    LocalizedStringEntity(Runtime::CulturePtr culture,
                          std::shared_ptr<const ILanguageSettings> languageSettings,
                          std::string value)
        : _culture(std::move(culture))
        , _languageSettings(std::move(languageSettings))
        , _value(std::move(value)) {}

    const Runtime::CulturePtr& Culture() const { return _culture; }

    const std::shared_ptr<const ILanguageSettings>& LanguageSettings() const {
        return _languageSettings;
    }

    const std::string& Value() const { return _value; }

    // Null without settings or without an override of this font.
    const IFontOverride* GetFontOverride(const Engine::Ref<Engine::Font>& font) const {
        return _languageSettings ? _languageSettings->GetFontOverride(font) : nullptr;
    }

private:
    Runtime::CulturePtr _culture;
    std::shared_ptr<const ILanguageSettings> _languageSettings;
    std::string _value;
};

}  // namespace Loomwork::Localization
