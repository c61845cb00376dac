/*
 * Derives the path that Resources::Load is given from a list type's declared file path, and logs
 * lists that did not load.
 */
#include "extensions/core/serialized_list_asset.h"

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Tarn::Inspector {

std::string SerializedListAsset::ResourcePathOf(std::string_view filePath) {
    constexpr std::string_view folder = "Resources/";
    constexpr std::string_view extension = ".asset";
    const std::size_t at = filePath.find("Resources");
    // This guarantees room for both fixed parts, so the unsigned count below cannot wrap. For
    // "Project/Resources/Lists/BackpacksList.asset", 43 characters long, start is 18 and 43 - 6 -
    // 18 = 19 characters remain: "Lists/BackpacksList".
    if (at == std::string_view::npos || filePath.size() < at + folder.size() + extension.size()) {
        throw Runtime::InvalidOperationException("The list file path '" + std::string(filePath)
                                                 + "' is not of the form '.../Resources/"
                                                   "<path>.asset'.");
    }
    const std::size_t start = at + folder.size();
    return std::string(filePath.substr(start, filePath.size() - extension.size() - start));
}

void SerializedListAsset::LogMissing(std::string_view typeName) {
    Runtime::Console::LogError("List " + std::string(typeName)
                               + " not found! Place it in Resources folder for runtime usage!");
}

}  // namespace Tarn::Inspector
