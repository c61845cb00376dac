#pragma once

#include "ui/widgets/localization/i_localization_provider.h"

namespace Loomwork::Localization {

// The placeholder provider of a service that found no real one: ready, in the thread's culture
// of the moment it was made, knowing no key and refusing every culture change.
class LocalizationProviderStub final : public ILocalizationProvider {
public:
    LocalizationProviderStub() : _culture(Runtime::CultureInfo::CurrentCulture()) {}

    bool IsReady() const override { return true; }

    Runtime::CulturePtr DefaultCulture() const override { return _culture; }

    Runtime::CulturePtr CurrentCulture() override { return _culture; }

    std::vector<Runtime::CulturePtr> SupportedCultures() const override { return {}; }

    Runtime::Task<> InitializeAsync(Runtime::CancellationToken) override {
        return Runtime::Task<>::CompletedTask();
    }

    bool TryChangeCurrentCulture(const Runtime::CulturePtr&) override { return false; }

    bool HasLocalizedString(const std::string&) override { return false; }

    std::optional<LocalizedStringResult> GetLocalizedString(const std::string&) override {
        return std::nullopt;
    }

private:
    Runtime::CulturePtr _culture;
};

}  // namespace Loomwork::Localization
