/*
 * Builds and throws the exception for a failed name lookup, putting the type name before the value
 * text.
 */
#include "extensions/core/loomwork_enum_utils.h"

#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Loomwork {

void EnumUtils::ThrowNoElement(std::string_view typeName, const std::string& value) {
    throw Runtime::Exception(
        Runtime::Format("Enum '{0}' has no element with value '{1}'.", typeName, value));
}

}  // namespace Loomwork
