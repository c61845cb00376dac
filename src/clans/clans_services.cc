/*
 * Keeps the registered services object in one shared slot and hands it out by reference, with a
 * plain base object as the fallback while the slot is empty. The base answers defined here call
 * back before they return, so a caller waiting on them is not left hanging.
 */
#include "clans/clans_services.h"

#include <utility>

#include "clans/clan_user_info.h"
#include "platform/runtime/process_resets.h"

namespace Game::Clans {

namespace {

std::shared_ptr<ClansServices>& RegisteredClansServices() {
    static std::shared_ptr<ClansServices> services;
    return services;
}

}  // namespace

// Don't keep the reference: SetCurrent may drop the last owner of the object behind it.
ClansServices& ClansServices::Current() {
    static ClansServices none;
    return RegisteredClansServices() ? *RegisteredClansServices() : none;
}

void ClansServices::OpenClanUserInfoScreen(const ClanUserInfoInput& input,
                                           std::function<void(const ClanUserInfoResult&)> closed,
                                           std::function<void()> shown) {
    (void)input;
    (void)shown;
    if (closed) {
        closed({});
    }
}

void ClansServices::LoadUserData(const std::string& userId, int minimalLoadingMs,
                                 Runtime::CancellationToken token,
                                 std::function<void(std::shared_ptr<ClanUserData>)> done) {
    (void)userId;
    (void)minimalLoadingMs;
    (void)token;
    // `done` is called unchecked, so it must hold a function.
    done(nullptr);
}

void ClansServices::SetCurrent(std::shared_ptr<ClansServices> services) {
    RegisteredClansServices() = std::move(services);
}

}  // namespace Game::Clans
