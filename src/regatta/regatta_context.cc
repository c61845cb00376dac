/*
 * Holds the one current race context and answers with a neutral base object while none is set.
 */
#include "regatta/regatta_context.h"

namespace Game::Regatta {
namespace {

std::shared_ptr<RegattaContext>& Slot() {
    static std::shared_ptr<RegattaContext> current;
    return current;
}

}  // namespace

RegattaContext& RegattaContext::Current() {
    static RegattaContext none;
    return Slot() ? *Slot() : none;
}

void RegattaContext::SetCurrent(std::shared_ptr<RegattaContext> context) {
    // A null context brings the fallback back.
    Slot() = std::move(context);
}

}  // namespace Game::Regatta
