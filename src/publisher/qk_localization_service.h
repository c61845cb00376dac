#pragma once

// The publisher SDK's message tables, highest priority first, and the lookup of its texts.
// At the start the built-in tables ("QuillKit/Localizations/quillkit_localization_" + code) of
// the native side's prioritized languages are loaded, then English; a remote update
// ("onLocalizationsUpdated": a JSON object of language code to {key: text}, in priority order)
// replaces them and raises TablesReplaced.

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/event.h"

namespace QuillKitInternal {

class QKLocalizationService {
public:
    static constexpr const char* kTablePrefix = "QuillKit/Localizations/quillkit_localization_";

    using Values = std::array<std::optional<std::string>, 5>;

    static void LoadBuiltInTables();
    // A text that is no such object is logged and changes nothing.
    static void OnLocalizationsUpdated(const std::string& data);

    static Runtime::Event<>& TablesReplaced();

    [[nodiscard]] static bool HasLocalizedMessage(const std::string& key);
    // The first non-empty text of the key, its "{1}" to "{5}" replaced in one pass by the values
    // given (a missing value keeps its placeholder), and whether it is English; (key, false)
    // for a key no table holds; (key, true) when every table's text is empty.
    [[nodiscard]] static std::pair<std::string, bool> GetLocalizedTuple(const std::string& key,
                                                                        const Values& values);
};

}  // namespace QuillKitInternal
