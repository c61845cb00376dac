/*
 * Reads a whole CSV strings table into memory once, in the constructor, and answers lookups from
 * it. Both factories only fetch the text and pass it on. The current culture and its column index
 * change together in TryChangeCurrentCulture, and GetLocalizedString relies on the two agreeing.
 */
#include "ui/widgets/localization/quill_kit_csv_localization_provider.h"

#include <algorithm>

#include "platform/engine/file_stream.h"
#include "platform/engine/resources.h"
#include "platform/engine/stream.h"
#include "platform/runtime/csv_reader.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Localization {

std::shared_ptr<QuillKitCsvLocalizationProvider>
QuillKitCsvLocalizationProvider::CreateFromFile(const std::string& path) {
    std::unique_ptr<Engine::FileStream> file = Engine::FileStream::OpenRead(path);
    std::vector<std::uint8_t> bytes = Engine::ReadToEnd(*file);
    file->Close();
    // The view over bytes needs to last only for the constructor, which copies the cells into
    // strings of its own.
    return std::make_shared<QuillKitCsvLocalizationProvider>(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::shared_ptr<QuillKitCsvLocalizationProvider> QuillKitCsvLocalizationProvider::LoadBuiltIn() {
    std::optional<std::string> text = Engine::Resources::LoadText(BuiltInTableName);
    if (!text) {
        throw Runtime::FileNotFoundException(
            std::string("The built-in strings table was not found: ") + BuiltInTableName,
            BuiltInTableName);
    }
    return std::make_shared<QuillKitCsvLocalizationProvider>(*text);
}

QuillKitCsvLocalizationProvider::QuillKitCsvLocalizationProvider(std::string_view text) {
    Runtime::CsvReader reader(text);
    std::vector<std::string> fields;
    reader.ReadRow(fields);  // the header
    while (reader.ReadRow(fields)) {
        Cells cells;
        // A short row leaves its remaining cells empty and columns past the thirteenth are
        // ignored. Column 1 lands in cell 0, so cell indexes match LanguageColumns.
        std::size_t count = std::min<std::size_t>(fields.size(), CsvColumnsCount);
        for (std::size_t i = 1; i < count; ++i) {
            cells[i - 1] = std::move(fields[i]);
        }
        // fields[0] is still intact here, as the loop above moves cells from index 1 on.
        if (!_table.try_emplace(fields[0], std::move(cells)).second) {
            throw Runtime::ArgumentException(
                "An item with the same key has already been added. Key: " + fields[0]);
        }
    }

    _availableCultures.reserve(LanguageCount);
    auto enabled = _table.find(EnableLanguagesKey);
    for (int i = 0; i < LanguageCount; ++i) {
        // For the row "_enable_lang,+,,+,x" this keeps columns 0 and 2, en-US and de-DE; an "x"
        // does not count.
        if (enabled == _table.end() || enabled->second[static_cast<std::size_t>(i)] == "+") {
            _availableCultures.push_back(Runtime::CultureInfo::GetCulture(LanguageColumns[i]));
        }
    }
    // Column 0 is the starting culture even when its cell is not marked, and it agrees with the
    // initial index of 0.
    _defaultCulture = Runtime::CultureInfo::GetCulture(LanguageColumns[0]);
    _currentCulture = _defaultCulture;
}

bool QuillKitCsvLocalizationProvider::TryChangeCurrentCulture(const Runtime::CulturePtr& culture) {
    if (culture == _currentCulture) {
        return true;
    }
    // Refusing here comes before any state changes, and it keeps a null culture from reaching
    // Name() below.
    if (std::find(_availableCultures.begin(), _availableCultures.end(), culture)
        == _availableCultures.end()) {
        return false;
    }
    for (int i = 0; i < LanguageCount; ++i) {
        if (culture->Name() == LanguageColumns[i]) {
            _currentCultureIndex = i;
        }
    }
    _currentCulture = culture;
    return true;
}

std::optional<LocalizedStringResult>
QuillKitCsvLocalizationProvider::GetLocalizedString(const std::string& key) {
    auto row = _table.find(key);
    if (row == _table.end()) {
        return std::nullopt;
    }
    const std::string& cell = row->second[static_cast<std::size_t>(_currentCultureIndex)];
    if (!cell.empty()) {
        return LocalizedStringResult{cell, _currentCulture};
    }
    // The default culture goes with the text, so the caller can tell that an English text stands
    // in for a missing one.
    return LocalizedStringResult{row->second[0], _defaultCulture};
}

}  // namespace Loomwork::Localization
