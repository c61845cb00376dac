#pragma once

// What the clans ask of the rest of the game: whether the save and the missions are ready, the
// clans' unlock mission, the signed-in account of the publisher's services client, the server
// seam, the downloadable content of the clan screens, the clan screens themselves (the member
// profile among them), a player's account data, the profanity filter, the public profile's check
// and the story dialog. The base answers "not there": nothing is ready, no account, no provider,
// no content, no screen, no player, no filter, no check, a dialog closed at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "settings/start_reverie_message.h"

namespace Loomwork::Nakama {
class IAccount;
}

namespace Game::Clans {

class IClansDataProvider;
struct ClanUserData;
struct ClanUserInfoInput;
struct ClanUserInfoResult;

class ClansServices {
public:
    using AccountHandler = std::function<void(const std::shared_ptr<Loomwork::Nakama::IAccount>&)>;

    virtual ~ClansServices() = default;

    static ClansServices& Current();
    static void SetCurrent(std::shared_ptr<ClansServices> services);

    // The player save is loaded and the missions manager has its missions.
    virtual bool IsGameReady() { return false; }

    virtual bool IsMissionCompleted(const std::string& missionId) {
        (void)missionId;
        return false;
    }

    // The story's current mission, none without one.
    virtual std::optional<std::string> CurrentMissionId() { return std::nullopt; }

    // The publisher's services client is registered.
    virtual bool HasServicesClient() { return false; }

    // A clan chat screen shows.
    virtual bool IsChatScreenOpen() { return false; }

    // The services client's signed-in account, none without client or account.
    virtual std::shared_ptr<Loomwork::Nakama::IAccount> SignedInAccount() { return nullptr; }

    // `handler` hears every account change of the services client while the subscription lives.
    virtual Runtime::ScopedSubscription SubscribeAccountChanged(AccountHandler handler) {
        (void)handler;
        return {};
    }

    // The clans' server seam over the services client.
    virtual std::shared_ptr<IClansDataProvider> CreateDataProvider() { return nullptr; }

    // Starts the content's download without waiting for it.
    virtual void DownloadContentInBackground(const std::string& content) { (void)content; }

    // `done(present)` once the content is present or could not be downloaded.
    virtual void WaitForContent(const std::string& content, std::function<void(bool)> done) {
        (void)content;
        done(false);
    }

    // Opens the clans screen, or the clan chat screen; `shown` runs once the clans screen shows.
    virtual void OpenClansScreen(bool openChat, std::function<void()> shown) {
        (void)openChat;
        (void)shown;
    }

    // Opens the member profile screen; `shown` runs once it shows, `closed` once with its result
    // when it has closed, or at once with an empty result when it cannot open.
    virtual void OpenClanUserInfoScreen(const ClanUserInfoInput& input,
                                        std::function<void(const ClanUserInfoResult&)> closed,
                                        std::function<void()> shown);

    // The player's account data from the game server, answered no sooner than `minimalLoadingMs`
    // (none when not above 0); none when the load fails or the server knows no such player.
    virtual void LoadUserData(const std::string& userId, int minimalLoadingMs,
                              Runtime::CancellationToken token,
                              std::function<void(std::shared_ptr<ClanUserData>)> done);

    // The profanity filter has read its word lists.
    virtual bool IsProfanityFilterReady() { return false; }

    // The player's clan races in the clan race now.
    virtual bool IsRegattaActive() { return false; }

    // The clan race's last known status counts the player's clan among its competitors.
    virtual bool IsClanCompetingInRegatta() { return false; }

    // The clan race's last known status has its season running with the player among its
    // competitors; it still holds while the clan just left is let go.
    virtual bool IsParticipatingInRegatta() { return false; }

    // Checks the player's published profile and flag on the server, uploading them when they
    // differ from the local ones.
    virtual void ValidateMyCloudProfile() {}

    // Whether the story dialog can open: without one the clan house's introduction is not begun.
    virtual bool IsStoryDialogAvailable() { return false; }

    // Shows the lines in the story dialog; `closed` runs once it has closed. Without a dialog
    // nothing shows and `closed` never runs.
    virtual void ShowStoryDialog(std::vector<StartReverieMessage> lines,
                                 std::function<void()> closed) {
        (void)lines;
        (void)closed;
    }
};

}  // namespace Game::Clans
