/*
 * Holds the registered MedalsServices in a function-local static; while none is set, or after
 * SetCurrent is given null, Current returns a shared base object with the do-nothing answers.
 */
#include "social/medals_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<MedalsServices>& RegisteredMedalsServices() {
    static std::shared_ptr<MedalsServices> services;
    return services;
}

}  // namespace

MedalsServices& MedalsServices::Current() {
    static MedalsServices none;
    return RegisteredMedalsServices() ? *RegisteredMedalsServices() : none;
}

void MedalsServices::SetCurrent(std::shared_ptr<MedalsServices> services) {
    RegisteredMedalsServices() = std::move(services);
}

}  // namespace Game
