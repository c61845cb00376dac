#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Localization {

// A text and the culture it is written in.
struct LocalizedStringResult {
    std::string Value;
    Runtime::CulturePtr Culture;
};

// A source of translated texts by key, with the cultures it can answer in.
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;

    virtual bool IsReady() const = 0;
    virtual Runtime::CulturePtr DefaultCulture() const = 0;
    virtual Runtime::CulturePtr CurrentCulture() = 0;
    virtual std::vector<Runtime::CulturePtr> SupportedCultures() const = 0;
    virtual Runtime::Task<> InitializeAsync(Runtime::CancellationToken cancellationToken) = 0;
    virtual bool TryChangeCurrentCulture(const Runtime::CulturePtr& culture) = 0;
    virtual bool HasLocalizedString(const std::string& key) = 0;
    // None when the key is not found.
    virtual std::optional<LocalizedStringResult> GetLocalizedString(const std::string& key) = 0;

    // Raised when its texts change while its culture stays; none when they never do.
    virtual Runtime::Event<>* ChangedTexts() { return nullptr; }
};

RUNTIME_TYPE_NAME(ILocalizationProvider, "Loomwork.Localization.ILocalizationProvider")

}  // namespace Loomwork::Localization
