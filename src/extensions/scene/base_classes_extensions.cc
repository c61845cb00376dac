/*
 * Turns the parsed parts of a version text into a version value, and a text the parser rejects
 * into a FormatException.
 */
#include "extensions/scene/base_classes_extensions.h"

#include "platform/runtime/exception.h"

namespace Tarn::Extensions {

Loomwork::Version BaseClassesExtensions::ToVersion(std::string_view v) {
    const auto parts = Loomwork::ParseVersionText(v);
    if (!parts) {
        throw Runtime::FormatException("Input string was not in a correct format.");
    }
    return {parts->major, parts->minor, parts->build, parts->revision};
}

}  // namespace Tarn::Extensions
