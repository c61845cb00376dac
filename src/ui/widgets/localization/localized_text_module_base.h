#pragma once

// What the plain and the rich-text localized text modules share: a key or a custom text, the text
// shown while the localization service is not enabled, a formatter, a case rule and no-break
// spaces, and the redraw cycle. Anything that changes the text marks the view dirty; the module
// redraws once per frame while dirty and enabled, or at once when a change is forced. A change of
// the service's texts (a culture change among them) marks it dirty, so it shows on the next
// frame. Enabled before the service is ready, it
// logs "LocalizationService is not ready." and redraws when the service raises Ready.
//
// A redraw that fails (an unknown key with key return off) leaves the view dirty; it is tried
// again on the next frame. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/framework/component_module.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/event.h"
#include "ui/widgets/localization/string_case_overriding.h"

namespace Loomwork::Localization {

class ILanguageSettings;
class LocalizationService;
class LocalizedStringEntity;

// A function of (culture, text) applied to the text before its case rule. Held by pointer, so
// that setting the same formatter again is told apart from setting another one.
using TextFormatter = std::shared_ptr<
    const std::function<std::string(const Runtime::CulturePtr&, const std::string&)>>;

template <class F>
TextFormatter MakeTextFormatter(F function) {
    return std::make_shared<
        const std::function<std::string(const Runtime::CulturePtr&, const std::string&)>>(
        std::move(function));
}

template <class TText>
class LocalizedTextModuleBase : public ComponentModule<TText> {
public:
    bool HasKey() const { return !_key.empty(); }

    bool HasCustomText() const { return _customText.has_value(); }

    const std::string& Key() const { return _key; }

    void SetKey(const std::string& key) { SetKey(key, false); }

    // The same key (ordinal comparison) changes nothing.
    void SetKey(const std::string& key, bool forceUpdateView);
    void SetKey(const std::string& key, std::string inactiveServiceText, bool forceUpdateView);

    // The custom text; else, while the service is enabled, the text component's; else the
    // inactive-service text.
    std::string Text() const;
    // Empty removes the custom text, anything else becomes it; neither is forced.
    void SetText(const std::string& text);

    // In the service's current culture.
    void SetCustomText(std::string text, bool forceUpdateView = false);
    // A null culture stands for the service's current one.
    void SetCustomText(std::string text, Runtime::CulturePtr culture, bool forceUpdateView);
    void SetCustomText(const LocalizedStringEntity& entity, bool forceUpdateView);
    void RemoveCustomText(bool forceUpdateView = false);

    const std::string& InactiveServiceText() const { return _inactiveServiceText; }

    // Marks dirty only while the service is not enabled.
    void SetInactiveServiceText(std::string text);

    const TextFormatter& Formatter() const { return _formatter; }

    void SetFormatter(TextFormatter formatter);

    Localization::StringCaseOverriding StringCaseOverriding() const {
        return _stringCaseOverriding;
    }

    void SetStringCaseOverriding(Localization::StringCaseOverriding value);

    bool NonBreakingSpaces() const { return _nonBreakingSpaces; }

    void SetNonBreakingSpaces(bool value);

    // Redraws when dirty or forced, while the view may be updated (the module is enabled).
    void UpdateView(bool force = false);

protected:
    explicit LocalizedTextModuleBase(Runtime::TypeKey moduleType);

    // Draws the text into the main component and clears the dirty flag.
    virtual void Redraw() = 0;
    // Takes what the module keeps of the scene's text on enable (after binding).
    virtual void CaptureSceneText() = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void MarkDirty() { _dirty = true; }

    // The text to draw: the custom text in its culture; else, while the service is enabled, the
    // key's entity (none for an empty key); else the inactive-service text in the current culture.
    struct ChosenText {
        std::optional<std::string> text;
        Runtime::CulturePtr culture;
        std::shared_ptr<const ILanguageSettings> settings;
    };

    ChosenText ChooseText() const;

    // The formatter, then the title and first-upper case rules (the modules apply lower and upper
    // case their own ways).
    std::string FormatAndTitle(std::string text, const Runtime::CulturePtr& culture) const;

    // Every U+0020 as U+00A0 when no-break spaces are on.
    std::string ApplySpaces(std::string text) const;

    LocalizationService& Service() const { return *_service; }

    std::string _key;
    std::string _inactiveServiceText;
    Localization::StringCaseOverriding _stringCaseOverriding =
        Localization::StringCaseOverriding::Disabled;
    bool _nonBreakingSpaces = false;
    bool _dirty = true;
    bool _allowUpdateView = false;
    std::optional<std::string> _customText;
    Runtime::CulturePtr _customTextCulture;
    TextFormatter _formatter;

private:
    void OnServiceReady();
    void UnsubscribeReady();

    std::shared_ptr<LocalizationService> _service;
    Runtime::ScopedSubscription _cultureSubscription;
    Runtime::ScopedSubscription _readySubscription;
};

}  // namespace Loomwork::Localization
