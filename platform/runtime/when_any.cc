/*
 * Throws the empty-list error for WhenAny, keeping the exception header out of the template.
 */
#include "platform/runtime/when_any.h"

#include "platform/runtime/exception.h"

namespace Runtime::Detail {

void ThrowNoTasks() {
    throw ArgumentException("The tasks argument contains no tasks.", "tasks");
}

}  // namespace Runtime::Detail
