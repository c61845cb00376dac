#pragma once

// The two failure kinds of the storage reads and the cloud save.

#include <string>

#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

class StorageObjectNotFoundException : public Runtime::Exception {
public:
    StorageObjectNotFoundException(const std::string& collection, const std::string& key)
        : Runtime::Exception("There is no object with key '" + key + "' in collection '"
                             + collection + "'.") {}

    RUNTIME_EXCEPTION_TYPE(StorageObjectNotFoundException,
                           "Loomwork.Nakama.StorageObjectNotFoundException")
};

// A stored save that does not hang together.
class DataConsistencyException : public Runtime::Exception {
public:
    using Runtime::Exception::Exception;
    RUNTIME_EXCEPTION_TYPE(DataConsistencyException, "Loomwork.Nakama.DataConsistencyException")
};

}  // namespace Loomwork::Nakama
