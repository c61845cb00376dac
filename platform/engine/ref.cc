/*
 * Throws out of line for Ref, whose checked access relies on this never returning.
 */
#include "platform/engine/ref.h"

#include "platform/runtime/exception.h"

namespace Engine::Detail {

void ThrowNullReference() {
    throw Runtime::NullReferenceException();
}

}  // namespace Engine::Detail
