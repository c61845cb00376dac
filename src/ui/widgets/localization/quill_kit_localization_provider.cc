/*
 * Puts the localization of QuillKit behind the provider interface. The constructor settles the
 * list of supported cultures, InitializeAsync then picks the current one from QuillKit's language,
 * and lookups go straight to QuillKit, with no texts kept here. GetSupportedCulture does the
 * matching both at initialization and on a culture change.
 */
#include "ui/widgets/localization/quill_kit_localization_provider.h"

#include <algorithm>
#include <exception>

#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/exception.h"
#include "publisher/qk_localization_service.h"
#include "publisher/quill_kit.h"

namespace Loomwork::Localization {

namespace {

Runtime::CulturePtr English() {
    return Runtime::CultureInfo::GetCulture("en");
}

}  // namespace

QuillKitLocalizationProvider::QuillKitLocalizationProvider(
    const std::vector<std::string>* supportedLanguages, int capacity) {
    if (supportedLanguages == nullptr) {
        throw Runtime::ArgumentNullException("supportedLanguages");
    }
    _defaultCulture = English();
    _currentCulture = _defaultCulture;
    // Only a hint for the reservation; zero or a negative number is ignored, as the cast would
    // turn a negative one into a huge size.
    if (capacity > 0) {
        _supportedCultures.reserve(static_cast<std::size_t>(capacity));
    }
    for (const std::string& name : *supportedLanguages) {
        Runtime::CulturePtr culture;
        try {
            culture = Runtime::CultureInfo::GetCulture(name);
        } catch (const Runtime::CultureNotFoundException&) {
            Runtime::Console::LogError("Invalid culture name: " + name);
            // One bad name costs only itself; the rest of the list still loads.
            continue;
        }
        if (std::find(_supportedCultures.begin(), _supportedCultures.end(), culture)
            == _supportedCultures.end()) {
            _supportedCultures.push_back(std::move(culture));
        }
    }
    // The list is never left empty: with no usable name, English is the one supported culture.
    if (_supportedCultures.empty()) {
        _supportedCultures.push_back(_defaultCulture);
    }
}

Runtime::CulturePtr
QuillKitLocalizationProvider::GetSupportedCulture(const Runtime::CulturePtr& culture) const {
    if (culture == nullptr) {
        return nullptr;
    }
    Runtime::CulturePtr sameLanguage;
    for (const Runtime::CulturePtr& supported : _supportedCultures) {
        if (supported == culture) {
            return culture;
        }
        // Only the first culture of the same language is remembered, and the search goes on
        // because an exact match further down wins. With en-US and en-GB supported, en-GB gives
        // itself and en-AU gives en-US.
        if (sameLanguage == nullptr
            && supported->TwoLetterISOLanguageName() == culture->TwoLetterISOLanguageName()) {
            sameLanguage = supported;
        }
    }
    return sameLanguage;
}

Runtime::Task<> QuillKitLocalizationProvider::InitializeAsync(Runtime::CancellationToken) {
    // The state goes from 0 to 1 to 2 and not back, so a second call gets a failed task instead of
    // an exception thrown at the call.
    if (_state != 0) {
        return Runtime::Task<>::FromException(
            std::make_exception_ptr(Runtime::InvalidOperationException(AlreadyInitializedMessage)));
    }
    _state = 1;
    const Runtime::CulturePtr match = GetSupportedCulture(
        QuillKitInternal::QuillKit::GetFullCurrentLanguageWithCultureInfo().second);
    _currentCulture = match ? match : _defaultCulture;
    _state = 2;
    return Runtime::Task<>::CompletedTask();
}

bool QuillKitLocalizationProvider::TryChangeCurrentCulture(const Runtime::CulturePtr& culture) {
    const Runtime::CulturePtr match = GetSupportedCulture(culture);
    // The override comes last because it acts on QuillKit; an unsupported culture, or a match
    // QuillKit already has, is refused before it.
    if (match == nullptr
        || match == QuillKitInternal::QuillKit::GetFullCurrentLanguageWithCultureInfo().second
        || !QuillKitInternal::QuillKit::overrideSystemLanguage(match)) {
        return false;
    }
    _currentCulture = culture;
    return true;
}

bool QuillKitLocalizationProvider::HasLocalizedString(const std::string& key) {
    return !key.empty() && QuillKitInternal::QuillKit::hasLocalizedMessage(key);
}

std::optional<LocalizedStringResult>
QuillKitLocalizationProvider::GetLocalizedString(const std::string& key) {
    if (!HasLocalizedString(key)) {
        return std::nullopt;
    }
    auto [text, isEnglish] = QuillKitInternal::QuillKit::getLocalizedTuple(key);
    // The flag returned with the text decides which culture is reported, so an English text is not
    // labelled with the current culture.
    return LocalizedStringResult{std::move(text), isEnglish ? _defaultCulture : _currentCulture};
}

Runtime::Event<>* QuillKitLocalizationProvider::ChangedTexts() {
    // The event belongs to QuillKit's service and is shared; callers get a pointer to it, not
    // ownership.
    return &QuillKitInternal::QKLocalizationService::TablesReplaced();
}

}  // namespace Loomwork::Localization
