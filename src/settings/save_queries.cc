/*
 * Turns a query's type name into the exception behind RegisteredSaveQuery::Current, which keeps
 * the exception header out of the template's header.
 */
#include "settings/save_queries.h"

#include <string>

#include "platform/runtime/exception.h"

namespace Game::Detail {

void FailUnregisteredSaveQuery(std::string_view queryName) {
    throw Runtime::InvalidOperationException("The player save was queried through "
                                             + std::string(queryName)
                                             + " before the save registered it.");
}

}  // namespace Game::Detail
