/*
 * Finds font overrides within one language's settings, and stores settings by language in a
 * collection. Add, Find and Remove all turn the language into a key with KeyOf, so they agree on
 * ignoring case.
 */
#include "ui/widgets/localization/language_settings.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/exception.h"

namespace Loomwork::Localization {

namespace {

std::string KeyOf(const std::string& name) {
    std::string key = name;
    // Taking unsigned char matters: tolower is undefined for negative values, which plain char can
    // give for non-ASCII bytes.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

bool IsBlank(const std::string& text) {
    // True for an empty text as well, so Add rejects both cases with one test.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

const IFontOverride*
LanguageSettings::GetFontOverride(const Engine::Ref<Engine::Font>& font) const {
    for (const FontOverride& fontOverride : _fontOverrides) {
        if (fontOverride.SourceFont() == font) {
            // Points into this object's own list, so it must not outlive the settings.
            return &fontOverride;
        }
    }
    return nullptr;
}

LanguageSettingsCollection::LanguageSettingsCollection(const std::vector<SettingsPtr>& settings) {
    for (const SettingsPtr& entry : settings) {
        Add(entry);
    }
}

void LanguageSettingsCollection::Add(SettingsPtr settings) {
    if (settings == nullptr) {
        throw Runtime::ArgumentNullException("settings");
    }
    const std::string& language = settings->Language();
    if (IsBlank(language)) {
        throw Runtime::ArgumentException(
            "LanguageSettings has invalid value of property Language.");
    }
    if (!_settings.try_emplace(KeyOf(language), std::move(settings)).second) {
        throw Runtime::ArgumentException("An item with the same key has already been added. Key: "
                                         + language);
    }
}

LanguageSettingsCollection::SettingsPtr
LanguageSettingsCollection::Find(const std::string& name) const {
    // Matches the full name: "AR-sa" finds "ar-SA", but "ar-SA" does not fall back to "ar".
    auto found = _settings.find(KeyOf(name));
    return found == _settings.end() ? nullptr : found->second;
}

bool LanguageSettingsCollection::Remove(const ILanguageSettings& settings) {
    // Goes by language, not identity: a different object for "AR" removes the entry stored for
    // "ar".
    return _settings.erase(KeyOf(settings.Language())) > 0;
}

}  // namespace Loomwork::Localization
