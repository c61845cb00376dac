/*
 * Expands the enum's single member list into a compile-time table of names, values and marks, and
 * registers it for lookup.
 */
#include "resources/resource_type.h"

namespace Game {
namespace {

#define GAME_DETAIL_MEMBER(name, value) {#name, ResourceType::name, Runtime::kEnumNoMarks},
#define GAME_DETAIL_OBSOLETE(name, value) {#name, ResourceType::name, Runtime::kEnumObsolete},
// The table's name is `text`, so the enumerator's own spelling can't be looked up.
#define GAME_DETAIL_SPELLED(name, value, text) {text, ResourceType::name, Runtime::kEnumObsolete},
constexpr auto kResourceTypeMembers = std::to_array<Runtime::EnumMember<ResourceType>>(
    {GAME_RESOURCE_TYPES(GAME_DETAIL_MEMBER, GAME_DETAIL_OBSOLETE, GAME_DETAIL_SPELLED)});
#undef GAME_DETAIL_MEMBER
#undef GAME_DETAIL_OBSOLETE
#undef GAME_DETAIL_SPELLED

}  // namespace

RUNTIME_ENUM_TABLE_OF(ResourceType, kResourceTypeMembers)

RUNTIME_TYPE_KEY(ResourceType)

}  // namespace Game
