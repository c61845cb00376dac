/*
 * Builds the type descriptors behind the keys and derives each short name from the full one.
 */
#include "platform/runtime/type_info.h"

namespace Runtime {

namespace {

std::string_view ShortName(std::string_view fullName) {
    // Generic arguments are cut off before the search for the last dot, since they may contain
    // dots themselves: "A.List<B.Item>" gives "List", not "Item>".
    std::string_view bare = fullName.substr(0, fullName.find('<'));
    std::size_t dot = bare.rfind('.');
    return dot == std::string_view::npos ? bare : bare.substr(dot + 1);
}

}  // namespace

TypeInfo::TypeInfo(std::string_view fullName) : TypeInfo(std::string(fullName), nullptr, {}) {}

// _name is a view into _fullName, so _fullName must be declared, and thus initialised, before it.
TypeInfo::TypeInfo(std::string fullName, TypeKey genericDefinition,
                   std::vector<TypeKey> genericArguments)
    : _fullName(std::move(fullName))
    , _name(ShortName(_fullName))
    , _genericDefinition(genericDefinition)
    , _genericArguments(std::move(genericArguments)) {}

TypeInfo::~TypeInfo() = default;

}  // namespace Runtime
