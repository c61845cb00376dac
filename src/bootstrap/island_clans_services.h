#pragma once

// The clans' services of the island game: the player save and the story's missions, the account
// of the publisher's services client and the clans' server seam over it, the content helper's
// downloads, the downloading screen, the clans screen, the member profile screen and the clan chat
// screen, a player's account data, the profanity filter, the public profile's check and the story
// dialog.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/clans_services.h"

namespace Game {

// The clans' seam over the game server, with the clan settings' page sizes.
[[nodiscard]] std::shared_ptr<Clans::IClansDataProvider> MakeServerClansDataProvider();

class IslandClansServices : public Clans::ClansServices {
public:
    // A development build whose developer sets this preference gets the clans made up on the
    // device instead of the game server's.
    static constexpr const char* kTestProviderPreference = "bw_dev_clansProvider";

    bool IsGameReady() override;
    bool IsMissionCompleted(const std::string& missionId) override;
    std::optional<std::string> CurrentMissionId() override;
    bool HasServicesClient() override;
    bool IsChatScreenOpen() override;
    std::shared_ptr<Loomwork::Nakama::IAccount> SignedInAccount() override;
    Runtime::ScopedSubscription SubscribeAccountChanged(AccountHandler handler) override;
    std::shared_ptr<Clans::IClansDataProvider> CreateDataProvider() override;
    void DownloadContentInBackground(const std::string& content) override;
    void WaitForContent(const std::string& content, std::function<void(bool)> done) override;
    void OpenClansScreen(bool openChat, std::function<void()> shown) override;
    void OpenClanUserInfoScreen(const Clans::ClanUserInfoInput& input,
                                std::function<void(const Clans::ClanUserInfoResult&)> closed,
                                std::function<void()> shown) override;
    void LoadUserData(const std::string& userId, int minimalLoadingMs,
                      Runtime::CancellationToken token,
                      std::function<void(std::shared_ptr<Clans::ClanUserData>)> done) override;
    bool IsProfanityFilterReady() override;
    bool IsRegattaActive() override;
    bool IsClanCompetingInRegatta() override;
    bool IsParticipatingInRegatta() override;
    // The public profile's sync (island_profile_sync.cc).
    void ValidateMyCloudProfile() override;
    bool IsStoryDialogAvailable() override;
    void ShowStoryDialog(std::vector<StartReverieMessage> lines,
                         std::function<void()> closed) override;
};

}  // namespace Game
