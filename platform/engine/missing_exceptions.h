#pragma once

// The engine's errors for what a scene lacks: a reference that is missing or gone, a component
// that an object does not carry.

#include <string>
#include <utility>

#include "platform/runtime/exception.h"

namespace Engine {

class MissingReferenceException : public Runtime::SystemException {
public:
    explicit MissingReferenceException(std::string message) : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(MissingReferenceException, "Engine.MissingReferenceException")
};

class MissingComponentException : public Runtime::SystemException {
public:
    explicit MissingComponentException(std::string message) : SystemException(std::move(message)) {}
    RUNTIME_EXCEPTION_TYPE(MissingComponentException, "Engine.MissingComponentException")
};

}  // namespace Engine
