/*
 * Keeps the console dependency out of the header, whose templated drop-down constructor calls this
 * when a type lacks the named method.
 */
#include "extensions/core/inspector_attributes.h"

#include "platform/runtime/console.h"

namespace Tarn::Inspector {

void DropdownListAttribute::LogMissingMethod(std::string_view methodName,
                                             const std::string& typeName) {
    Runtime::Console::LogError("Dropdown List: Can't find method " + std::string(methodName)
                               + " in " + typeName);
}

}  // namespace Tarn::Inspector
