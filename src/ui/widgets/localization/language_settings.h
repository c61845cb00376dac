#pragma once

// Per-language settings of the localization service: which fonts to swap for a language, and by
// how much to scale their size.

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/font.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"

namespace Loomwork::Localization {

class IFontOverride {
public:
    virtual ~IFontOverride() = default;

    virtual const Engine::Ref<Engine::Font>& SourceFont() const = 0;
    virtual const Engine::Ref<Engine::Font>& OverridingFont() const = 0;
    virtual float SizeMultiplier() const = 0;
};

class FontOverride final : public IFontOverride {
public:
    FontOverride() = default;

    FontOverride(Engine::Ref<Engine::Font> sourceFont, Engine::Ref<Engine::Font> overridingFont,
                 float sizeMultiplier)
        : _sourceFont(std::move(sourceFont))
        , _overridingFont(std::move(overridingFont))
        , _sizeMultiplier(sizeMultiplier) {}

    const Engine::Ref<Engine::Font>& SourceFont() const override { return _sourceFont; }

    const Engine::Ref<Engine::Font>& OverridingFont() const override { return _overridingFont; }

    float SizeMultiplier() const override { return _sizeMultiplier; }

    template <class Self = FontOverride>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_sourceFont", &Self::_sourceFont),
                          Runtime::Field("_overridingFont", &Self::_overridingFont),
                          Runtime::Field("_sizeMultiplier", &Self::_sizeMultiplier)};
    }

private:
    Engine::Ref<Engine::Font> _sourceFont;
    Engine::Ref<Engine::Font> _overridingFont;
    float _sizeMultiplier = 1.0f;
};

class ILanguageSettings {
public:
    virtual ~ILanguageSettings() = default;

    // A culture name ("ar-SA") or a two-letter language code ("ar").
    virtual const std::string& Language() const = 0;
    virtual const std::vector<FontOverride>& FontOverrides() const = 0;
    // The first override whose source is this very font; null when there is none.
    virtual const IFontOverride* GetFontOverride(const Engine::Ref<Engine::Font>& font) const = 0;
};

class LanguageSettings final : public ILanguageSettings {
public:
    LanguageSettings() = default;

    LanguageSettings(std::string language, std::vector<FontOverride> fontOverrides = {})
        : _language(std::move(language))
        , _fontOverrides(std::move(fontOverrides)) {}

    const std::string& Language() const override { return _language; }

    const std::vector<FontOverride>& FontOverrides() const override { return _fontOverrides; }

    const IFontOverride* GetFontOverride(const Engine::Ref<Engine::Font>& font) const override;

    template <class Self = LanguageSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_language", &Self::_language),
                          Runtime::Field("_fontOverrides", &Self::_fontOverrides)};
    }

private:
    std::string _language;
    std::vector<FontOverride> _fontOverrides;
};

// Language settings by language name; names compare ignoring (ASCII) case. Enumerates in the
// order the settings were added.
class LanguageSettingsCollection {
public:
    using SettingsPtr = std::shared_ptr<const ILanguageSettings>;

    LanguageSettingsCollection() = default;

    // Each stored under its language; a repeated language fails as Add does.
    explicit LanguageSettingsCollection(const std::vector<SettingsPtr>& settings);

    std::size_t Count() const { return _settings.size(); }

    // An empty or white-space language fails with "LanguageSettings has invalid value of property
    // Language." (argument error); a language already present fails with the duplicate-key error.
    void Add(SettingsPtr settings);

    // Null when there is none.
    SettingsPtr Find(const std::string& name) const;

    // By the settings' language; false when none was stored under it.
    bool Remove(const ILanguageSettings& settings);

    void Clear() { _settings.clear(); }

    auto begin() const { return _settings.begin(); }

    auto end() const { return _settings.end(); }

private:
    Runtime::OrderedMap<std::string, SettingsPtr> _settings;  // by lower-cased language
};

}  // namespace Loomwork::Localization
