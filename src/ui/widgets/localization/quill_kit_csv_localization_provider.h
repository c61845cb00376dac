#pragma once

// A provider over a strings table in CSV form: a header row (skipped), then one row per key with
// the texts of twelve fixed language columns. The optional row "_enable_lang" enables the
// columns whose cell is exactly "+" (without it all twelve are enabled); it stays in the table
// like any other key. A repeated key fails the load. Lookups answer the current column's cell,
// else the "en-US" cell (even when empty) in the default culture. Ready at construction.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/i_localization_provider.h"

namespace Loomwork::Localization {

class QuillKitCsvLocalizationProvider final : public ILocalizationProvider {
public:
    // One key column and twelve language columns.
    static constexpr int CsvColumnsCount = 13;
    static constexpr int LanguageCount = CsvColumnsCount - 1;
    static constexpr std::array<const char*, LanguageCount> LanguageColumns = {
        "en-US", "ru-RU", "de-DE", "fr-FR", "es-ES", "it-IT",
        "pt-PT", "ja-JP", "zh-CN", "ko-KR", "hi",    "ar"};
    static constexpr const char* EnableLanguagesKey = "_enable_lang";

    // The built-in strings table: the text asset "Localization/Strings".
    static constexpr const char* BuiltInTableName = "Localization/Strings";

    // The provider over the built-in strings table; FileNotFoundException when it is missing.
    static std::shared_ptr<QuillKitCsvLocalizationProvider> LoadBuiltIn();

    // The table in the UTF-8 file at `path`; an unreadable or missing file or a repeated key fails.
    static std::shared_ptr<QuillKitCsvLocalizationProvider> CreateFromFile(const std::string& path);

    // The table in `text`; a repeated key fails with the duplicate-key error.
    explicit QuillKitCsvLocalizationProvider(std::string_view text);

    bool IsReady() const override { return true; }

    Runtime::CulturePtr DefaultCulture() const override { return _defaultCulture; }

    Runtime::CulturePtr CurrentCulture() override { return _currentCulture; }

    // The enabled languages, in column order.
    std::vector<Runtime::CulturePtr> SupportedCultures() const override {
        return _availableCultures;
    }

    Runtime::Task<> InitializeAsync(Runtime::CancellationToken) override {
        return Runtime::Task<>::CompletedTask();
    }

    // True for the current culture and for enabled languages; anything else changes nothing.
    bool TryChangeCurrentCulture(const Runtime::CulturePtr& culture) override;

    // Any row counts, whatever its cells hold.
    bool HasLocalizedString(const std::string& key) override { return _table.contains(key); }

    std::optional<LocalizedStringResult> GetLocalizedString(const std::string& key) override;

private:
    using Cells = std::array<std::string, LanguageCount>;

    std::unordered_map<std::string, Cells> _table;
    std::vector<Runtime::CulturePtr> _availableCultures;
    int _currentCultureIndex = 0;
    Runtime::CulturePtr _defaultCulture;
    Runtime::CulturePtr _currentCulture;
};

RUNTIME_TYPE_NAME(QuillKitCsvLocalizationProvider,
                  "Loomwork.Localization.QuillKitCsvLocalizationProvider")

}  // namespace Loomwork::Localization
