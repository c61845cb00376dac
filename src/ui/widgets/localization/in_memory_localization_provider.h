#pragma once

// A provider filled by code with one table of texts per culture. A key missing from the current
// culture's table is answered from the default culture's. Ready at construction.

#include <string>
#include <unordered_map>

#include "platform/runtime/ordered_map.h"
#include "ui/widgets/localization/i_localization_provider.h"

namespace Loomwork::Localization {

class InMemoryLocalizationProvider final : public ILocalizationProvider {
public:
    using Strings = std::unordered_map<std::string, std::string>;

    bool IsReady() const override { return true; }

    Runtime::CulturePtr DefaultCulture() const override { return _defaultCulture; }

    // A culture not added fails with KeyNotFoundException "Culture '<name>' not found.".
    void SetDefaultCulture(const Runtime::CulturePtr& culture);

    // The last culture changed to; the default one until then.
    Runtime::CulturePtr CurrentCulture() override;

    // In the order they were added.
    std::vector<Runtime::CulturePtr> SupportedCultures() const override;

    Runtime::Task<> InitializeAsync(Runtime::CancellationToken) override {
        return Runtime::Task<>::CompletedTask();
    }

    // Adds a culture without texts; it becomes the default when `isDefault` or when it is the only
    // one. A culture added already fails with the duplicate-key error.
    void AddCulture(const Runtime::CulturePtr& culture, bool isDefault = false);
    void AddCulture(const std::string& cultureName, bool isDefault = false);

    // The culture's table, made empty when it has none; a culture not added fails with
    // KeyNotFoundException.
    Strings& GetLocalizedStrings(const Runtime::CulturePtr& culture);
    Strings& GetLocalizedStrings(const std::string& cultureName);

    // Sets (or adds) the culture's table; the first culture ever set becomes the default.
    void SetLocalizedStrings(const Runtime::CulturePtr& culture, Strings strings);
    void SetLocalizedStrings(const std::string& cultureName, Strings strings);

    bool TryChangeCurrentCulture(const Runtime::CulturePtr& culture) override;
    bool HasLocalizedString(const std::string& key) override;
    std::optional<LocalizedStringResult> GetLocalizedString(const std::string& key) override;

private:
    const std::string* Find(const Runtime::CulturePtr& culture, const std::string& key) const;

    Runtime::CulturePtr _defaultCulture;
    Runtime::CulturePtr _currentCulture;
    // A culture without a table maps to none.
    Runtime::OrderedMap<Runtime::CulturePtr, std::optional<Strings>> _data;
};

RUNTIME_TYPE_NAME(InMemoryLocalizationProvider,
                  "Loomwork.Localization.InMemoryLocalizationProvider")

}  // namespace Loomwork::Localization
