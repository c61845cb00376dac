/*
 * Keeps one provider pointer for the whole process, without owning it, and refuses reads while it
 * is null.
 */
#include "resources/resource_amount_provider.h"

#include "platform/runtime/exception.h"

namespace Game {

namespace {

// Returns the pointer by reference, so that the setter can assign through it and the reader sees
// the change.
const IResourceAmountProvider*& Held() {
    static const IResourceAmountProvider* provider = nullptr;
    return provider;
}

}  // namespace

const IResourceAmountProvider& IResourceAmountProvider::Current() {
    const IResourceAmountProvider* provider = Held();
    if (provider == nullptr) {
        throw Runtime::InvalidOperationException(
            "Resource amounts were read before the player save was loaded.");
    }
    return *provider;
}

void IResourceAmountProvider::SetCurrent(const IResourceAmountProvider* provider) {
    Held() = provider;
}

}  // namespace Game
