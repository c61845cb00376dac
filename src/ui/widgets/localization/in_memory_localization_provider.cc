/*
 * Keeps a map from culture to an optional table of texts, along with a default and a current
 * culture. The add and set methods fill the map, and both text lookups go through Find, which
 * treats a missing culture, table or key alike. Cultures must be in the map before they can be
 * made current or passed to SetDefaultCulture. No method removes a culture.
 */
#include "ui/widgets/localization/in_memory_localization_provider.h"

#include "platform/runtime/exception.h"

namespace Loomwork::Localization {

void InMemoryLocalizationProvider::SetDefaultCulture(const Runtime::CulturePtr& culture) {
    if (!_data.contains(culture)) {
        throw Runtime::KeyNotFoundException(
            "Culture '" + (culture ? culture->Name() : std::string()) + "' not found.");
    }
    _defaultCulture = culture;
}

Runtime::CulturePtr InMemoryLocalizationProvider::CurrentCulture() {
    // The first read, including one made by a lookup, fixes the default of that moment as current;
    // a later change of default does not move it. With no default yet it stays null and the next
    // read tries again.
    if (_currentCulture == nullptr) {
        _currentCulture = _defaultCulture;
    }
    return _currentCulture;
}

std::vector<Runtime::CulturePtr> InMemoryLocalizationProvider::SupportedCultures() const {
    std::vector<Runtime::CulturePtr> cultures;
    cultures.reserve(_data.size());
    for (const auto& entry : _data) {
        cultures.push_back(entry.first);
    }
    return cultures;
}

void InMemoryLocalizationProvider::AddCulture(const Runtime::CulturePtr& culture, bool isDefault) {
    // The new entry holds no table, and a duplicate leaves the existing entry and its texts as
    // they were.
    if (!_data.try_emplace(culture).second) {
        throw Runtime::ArgumentException("An item with the same key has already been added. Key: "
                                         + culture->Name());
    }
    // The size is read after the insertion, so 1 means this culture is the first.
    if (isDefault || _data.size() == 1) {
        _defaultCulture = culture;
    }
}

void InMemoryLocalizationProvider::AddCulture(const std::string& cultureName, bool isDefault) {
    AddCulture(Runtime::CultureInfo::GetCulture(cultureName), isDefault);
}

InMemoryLocalizationProvider::Strings&
InMemoryLocalizationProvider::GetLocalizedStrings(const Runtime::CulturePtr& culture) {
    auto found = _data.find(culture);
    if (found == _data.end()) {
        throw Runtime::KeyNotFoundException("The given key '"
                                            + (culture ? culture->Name() : std::string())
                                            + "' was not present in the dictionary.");
    }
    if (!found->second) {
        found->second.emplace();
    }
    // A reference into the map: texts written through it become the provider's own.
    return *found->second;
}

InMemoryLocalizationProvider::Strings&
InMemoryLocalizationProvider::GetLocalizedStrings(const std::string& cultureName) {
    return GetLocalizedStrings(Runtime::CultureInfo::GetCulture(cultureName));
}

void InMemoryLocalizationProvider::SetLocalizedStrings(const Runtime::CulturePtr& culture,
                                                       Strings strings) {
    // Must be tested before the insertion below, after which the map is no longer empty.
    if (_data.empty()) {
        _defaultCulture = culture;
    }
    // Replaces the whole table; old keys are not merged in.
    _data.insert_or_assign(culture, std::optional<Strings>(std::move(strings)));
}

void InMemoryLocalizationProvider::SetLocalizedStrings(const std::string& cultureName,
                                                       Strings strings) {
    SetLocalizedStrings(Runtime::CultureInfo::GetCulture(cultureName), std::move(strings));
}

bool InMemoryLocalizationProvider::TryChangeCurrentCulture(const Runtime::CulturePtr& culture) {
    if (!_data.contains(culture)) {
        return false;
    }
    _currentCulture = culture;
    return true;
}

// The result points into the stored table, so use it before the texts change.
const std::string* InMemoryLocalizationProvider::Find(const Runtime::CulturePtr& culture,
                                                      const std::string& key) const {
    auto table = _data.find(culture);
    if (table == _data.end() || !table->second) {
        return nullptr;
    }
    auto text = table->second->find(key);
    return text == table->second->end() ? nullptr : &text->second;
}

bool InMemoryLocalizationProvider::HasLocalizedString(const std::string& key) {
    // Asks the current culture alone, so it can be false for a key that GetLocalizedString answers
    // from the default culture.
    return Find(CurrentCulture(), key) != nullptr;
}

std::optional<LocalizedStringResult>
InMemoryLocalizationProvider::GetLocalizedString(const std::string& key) {
    Runtime::CulturePtr current = CurrentCulture();
    if (const std::string* text = Find(current, key)) {
        // The culture returned is the one the text was found in, which may differ from the current
        // one. An empty text still counts as found.
        return LocalizedStringResult{*text, current};
    }
    if (const std::string* text = Find(_defaultCulture, key)) {
        return LocalizedStringResult{*text, _defaultCulture};
    }
    return std::nullopt;
}

}  // namespace Loomwork::Localization
