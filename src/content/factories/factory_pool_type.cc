/*
 * Supplies the pool type's member list, declared in the header as elsewhere.
 */
#include "content/factories/factory_pool_type.h"

RUNTIME_ENUM_MEMBERS(FactoryPoolType, Default, Unloadable, Disabled)
