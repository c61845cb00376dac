#pragma once

// The providers' records in an inbox's data file: one raw JSON object per provider id under
// "ProvidersData", read into the provider's own record type when the provider first asks.

#include <exception>
#include <memory>
#include <string>

#include "host/framework/json_raw_dictionary.h"
#include "host/framework/logger.h"
#include "host/framework/logger_extensions.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Inbox {

// The provider's record: the one resolved before, or its raw JSON object read into a new T that
// takes the raw value's place; absent, a new T when `create` (else null). A stored value that is
// not an object, or an object that does not read as a T (a damaged file), is logged at Error with
// the cast or data error and replaced by a new T, so the provider starts empty and the other
// records stay.
template <Runtime::Record T>
std::shared_ptr<T> ResolveProviderRecord(JsonRawDictionary& records, Loggers::ILogger* logger,
                                         const std::string& id, bool create) {
    std::shared_ptr<T> value;
    try {
        if (records.TryResolveValue(id, value)) {
            return value;
        }
    } catch (const Runtime::InvalidCastException&) {
        if (logger != nullptr) {
            Loggers::LogError(*logger, std::current_exception());
        }
        create = true;
    } catch (const Runtime::InvalidDataException&) {
        if (logger != nullptr) {
            Loggers::LogError(*logger, std::current_exception());
        }
        create = true;
    }
    if (!create) {
        return nullptr;
    }
    value = std::make_shared<T>();
    records.SetValue(id, value);
    return value;
}

}  // namespace Loomwork::Inbox
