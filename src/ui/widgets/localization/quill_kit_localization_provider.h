#pragma once

// The publisher SDK as the localization service's provider: the SDK decides the device language
// and holds the texts (its message tables), the provider maps the SDK's language onto the
// cultures the game supports and tells in which culture each text is. Nothing is stored here:
// a language choice persists in the SDK.

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/i_localization_provider.h"

namespace Loomwork::Localization {

class QuillKitLocalizationProvider final : public ILocalizationProvider {
public:
    static constexpr const char* AlreadyInitializedMessage =
        "Provider is already initialized or in initialization process.";

    // The cultures named in `supportedLanguages`, in their order; a name that is no culture is
    // logged and skipped, a repeated one adds nothing, and without any the provider supports
    // "en" only. `capacity` reserves room for the set (0 or less: the default). None fails with
    // an argument-null error naming "supportedLanguages".
    explicit QuillKitLocalizationProvider(const std::vector<std::string>* supportedLanguages,
                                          int capacity = 0);

    explicit QuillKitLocalizationProvider(const std::vector<std::string>& supportedLanguages,
                                          int capacity = 0)
        : QuillKitLocalizationProvider(&supportedLanguages, capacity) {}

    bool IsReady() const override { return _state == 2; }

    Runtime::CulturePtr DefaultCulture() const override { return _defaultCulture; }

    Runtime::CulturePtr CurrentCulture() override { return _currentCulture; }

    std::vector<Runtime::CulturePtr> SupportedCultures() const override {
        return _supportedCultures;
    }

    // Once: the SDK's current language, matched onto the supported cultures (the default when
    // none matches). A second call fails with AlreadyInitializedMessage.
    Runtime::Task<> InitializeAsync(Runtime::CancellationToken cancellationToken) override;

    // False without a supported match, when the match is already the SDK's language, or when
    // the SDK refuses the override; else the culture asked for (not its match) becomes current.
    bool TryChangeCurrentCulture(const Runtime::CulturePtr& culture) override;

    bool HasLocalizedString(const std::string& key) override;

    // The SDK's text, in the default culture when the SDK answers it in English, else in the
    // current culture; none for a key the SDK does not hold.
    std::optional<LocalizedStringResult> GetLocalizedString(const std::string& key) override;

    // The SDK's texts of a new language arrive after the language changed.
    Runtime::Event<>* ChangedTexts() override;

    // The supported entry equal to `culture`, else the first with its two-letter language code.
    [[nodiscard]] Runtime::CulturePtr GetSupportedCulture(const Runtime::CulturePtr& culture) const;

private:
    int _state = 0;
    Runtime::CulturePtr _defaultCulture;
    Runtime::CulturePtr _currentCulture;
    std::vector<Runtime::CulturePtr> _supportedCultures;
};

RUNTIME_TYPE_NAME(QuillKitLocalizationProvider,
                  "Loomwork.Localization.QuillKitLocalizationProvider")

}  // namespace Loomwork::Localization
