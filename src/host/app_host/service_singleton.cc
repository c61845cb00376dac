/*
 * Keeps a process-wide list of reset functions and runs them in the order of registration; running
 * them leaves the list as it is.
 */
#include "host/app_host/service_singleton.h"

#include <vector>

namespace Halden::Ioc {

namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void ServiceSingletonCaches::ResetAll() {
    for (auto reset : Resets()) {
        reset();
    }
}

void ServiceSingletonCaches::Register(void (*reset)()) {
    Resets().push_back(reset);
}

}  // namespace Halden::Ioc
