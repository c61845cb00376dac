/*
 * Holds what the localized label modules share: which text to show, how to format it, and when to
 * redraw. Setters store a value and mark the module dirty, and Update or a forced call then
 * reaches the derived class's Redraw, which uses ChooseText, FormatAndTitle and ApplySpaces. A
 * custom text wins over the key, and the key over the inactive-service text while the service is
 * enabled. Redraws are let through between OnEnable and OnDisable. The subscriptions to the
 * service capture this module, so they are reset as it is disabled or destroyed.
 */
#include "ui/widgets/localization/localized_text_module_base.h"

#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "ui/widgets/localization/language_settings.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localized_string_entity.h"
#include "ui/widgets/localization/text_utils.h"

namespace Loomwork::Localization {

template <class TText>
LocalizedTextModuleBase<TText>::LocalizedTextModuleBase(Runtime::TypeKey moduleType)
    : ComponentModule<TText>(moduleType)
    , _service(LocalizationService::SharedInstance()) {}

template <class TText>
void LocalizedTextModuleBase<TText>::SetKey(const std::string& key, bool forceUpdateView) {
    // An unchanged key returns before the forced update too, so no redraw happens here in that
    // case.
    if (key == _key) {
        return;
    }
    _key = key;
    MarkDirty();
    if (forceUpdateView) {
        UpdateView(true);
    }
}

template <class TText>
void LocalizedTextModuleBase<TText>::SetKey(const std::string& key, std::string inactiveServiceText,
                                            bool forceUpdateView) {
    _inactiveServiceText = std::move(inactiveServiceText);
    // Marked here because SetKey returns early for an equal key, and the new inactive text would
    // otherwise go unnoticed. With an equal key the redraw waits for the next Update, even when
    // forced.
    MarkDirty();
    SetKey(key, forceUpdateView);
}

template <class TText>
std::string LocalizedTextModuleBase<TText>::Text() const {
    if (_customText) {
        // The custom text comes back as it was set, without formatter, case or space changes; the
        // branch below returns what the component displays.
        return *_customText;
    }
    if (Service().IsEnabled() && this->_mainComponent) {
        return this->_mainComponent->Text();
    }
    return _inactiveServiceText;
}

template <class TText>
void LocalizedTextModuleBase<TText>::SetText(const std::string& text) {
    // An empty string means no custom text, so the label goes back to its key or inactive text.
    // SetCustomText, by contrast, keeps an empty string as a custom text.
    if (text.empty()) {
        RemoveCustomText(false);
    } else {
        SetCustomText(text, false);
    }
}

template <class TText>
void LocalizedTextModuleBase<TText>::SetCustomText(std::string text, bool forceUpdateView) {
    SetCustomText(std::move(text), Service().CurrentCulture(), forceUpdateView);
}

template <class TText>
void LocalizedTextModuleBase<TText>::SetCustomText(std::string text, Runtime::CulturePtr culture,
                                                   bool forceUpdateView) {
    _customText = std::move(text);
    // A null culture is replaced by the one current at this moment, and a later change of language
    // does not alter it.
    _customTextCulture = culture ? std::move(culture) : Service().CurrentCulture();
    MarkDirty();
    if (forceUpdateView) {
        UpdateView(true);
    }
}

template <class TText>
void LocalizedTextModuleBase<TText>::SetCustomText(const LocalizedStringEntity& entity,
                                                   bool forceUpdateView) {
    SetCustomText(entity.Value(), entity.Culture(), forceUpdateView);
}

template <class TText>
void LocalizedTextModuleBase<TText>::RemoveCustomText(bool forceUpdateView) {
    if (!_customText) {
        return;
    }
    _customText.reset();
    _customTextCulture.reset();
    MarkDirty();
    if (forceUpdateView) {
        UpdateView(true);
    }
}

template <class TText>
void LocalizedTextModuleBase<TText>::SetInactiveServiceText(std::string text) {
    _inactiveServiceText = std::move(text);
    // While the service is enabled this text is not drawn, so a redraw would change nothing.
    if (!Service().IsEnabled()) {
        MarkDirty();
    }
}

template <class TText>
void LocalizedTextModuleBase<TText>::SetFormatter(TextFormatter formatter) {
    if (formatter != _formatter) {
        _formatter = std::move(formatter);
        MarkDirty();
    }
}

template <class TText>
void LocalizedTextModuleBase<TText>::SetStringCaseOverriding(
    Localization::StringCaseOverriding value) {
    if (value != _stringCaseOverriding) {
        _stringCaseOverriding = value;
        MarkDirty();
    }
}

template <class TText>
void LocalizedTextModuleBase<TText>::SetNonBreakingSpaces(bool value) {
    if (value != _nonBreakingSpaces) {
        _nonBreakingSpaces = value;
        MarkDirty();
    }
}

template <class TText>
void LocalizedTextModuleBase<TText>::UpdateView(bool force) {
    // Force skips the dirty check but not the enabled check. A change made while disabled stays
    // dirty and is drawn after the next enable.
    if ((_dirty || force) && _allowUpdateView) {
        Redraw();
    }
}

template <class TText>
void LocalizedTextModuleBase<TText>::Awake() {
    // A change of texts only marks the module, so several changes between two updates cost one
    // redraw.
    _cultureSubscription = _service->ChangedTexts().Subscribe([this] { MarkDirty(); });
}

template <class TText>
void LocalizedTextModuleBase<TText>::OnEnable() {
    ComponentModule<TText>::OnEnable();
    if (this->_mainComponent) {
        // Must come before updates are allowed, as a redraw relies on the captured values and
        // overwrites the component's text.
        CaptureSceneText();
    }
    _allowUpdateView = true;
    if (!_service->IsReady()) {
        Runtime::Console::LogWarning("LocalizationService is not ready.");
        // Drops a subscription left from an earlier enable, so that one ready event leads to one
        // redraw.
        UnsubscribeReady();
        _readySubscription = _service->Ready().Subscribe([this] { OnServiceReady(); });
        return;
    }
    UpdateView(false);
}

template <class TText>
void LocalizedTextModuleBase<TText>::Update() {
    UpdateView(false);
}

template <class TText>
void LocalizedTextModuleBase<TText>::OnServiceReady() {
    UnsubscribeReady();
    // Forced because an Update before the service was ready may have drawn already and cleared the
    // dirty flag.
    UpdateView(true);
}

template <class TText>
void LocalizedTextModuleBase<TText>::OnDisable() {
    _allowUpdateView = false;
    UnsubscribeReady();
}

template <class TText>
void LocalizedTextModuleBase<TText>::OnDestroy() {
    // The callback captures a raw pointer to this module and must not outlive it.
    _cultureSubscription.Reset();
    _formatter.reset();
}

template <class TText>
void LocalizedTextModuleBase<TText>::UnsubscribeReady() {
    _readySubscription.Reset();
}

template <class TText>
typename LocalizedTextModuleBase<TText>::ChosenText
LocalizedTextModuleBase<TText>::ChooseText() const {
    // Starts with no text and the current culture and settings; the branches below replace what
    // they know better.
    ChosenText chosen{std::nullopt, Service().CurrentCulture(),
                      Service().CurrentLanguageSettings()};
    if (_customText) {
        chosen.text = *_customText;
        if (_customTextCulture) {
            chosen.culture = _customTextCulture;
        }
        if (Service().IsEnabled()) {
            // Settings must match the custom text's own culture, which may not be the current one.
            chosen.settings = Service().GetLanguageSettings(chosen.culture);
        }
    } else if (Service().IsEnabled()) {
        // An empty key leaves the text unset, which the redraws show as an empty label.
        if (!_key.empty()) {
            LocalizedStringEntity entity = Service().GetLocalizedStringEntity(_key);
            chosen.text = entity.Value();
            chosen.culture = entity.Culture();
            chosen.settings = entity.LanguageSettings();
        }
    } else {
        chosen.text = _inactiveServiceText;
    }
    return chosen;
}

template <class TText>
std::string
LocalizedTextModuleBase<TText>::FormatAndTitle(std::string text,
                                               const Runtime::CulturePtr& culture) const {
    // Formatting comes first so that the case change also covers the inserted values. Both the
    // handle and the function it holds may be empty.
    if (_formatter && *_formatter) {
        text = (*_formatter)(Service().DefaultCultureFormatters(), text);
    }
    if (_stringCaseOverriding == Localization::StringCaseOverriding::ToTitle) {
        text = culture->ToTitle(text);
    } else if (_stringCaseOverriding == Localization::StringCaseOverriding::ToFirstUpper) {
        // Lower and upper case are left to each Redraw, which applies them in its own way.
        text = TextUtils::ToFirstUpper(text);
    }
    return text;
}

template <class TText>
std::string LocalizedTextModuleBase<TText>::ApplySpaces(std::string text) const {
    if (!_nonBreakingSpaces) {
        return text;
    }
    std::string out;
    // In UTF-8 a non-breaking space takes two bytes instead of one, so each replaced space adds a
    // byte. For 40 bytes this reserves 50, enough for ten spaces; beyond that the string simply
    // grows.
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        // Comparing single bytes works in UTF-8, where no part of a multi-byte character equals a
        // plain space.
        if (c == ' ') {
            out += "\u00A0";
        } else {
            out += c;
        }
    }
    return out;
}

// The member definitions live in this source file, so a module for another label type needs its
// own instantiation here to link.
template class LocalizedTextModuleBase<Engine::UI::UIText>;
template class LocalizedTextModuleBase<Engine::UI::RichTextLabel>;

}  // namespace Loomwork::Localization
