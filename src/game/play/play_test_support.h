#pragma once

// For the play layer's tests: the "LevelCanvas" template in the test's data folder and its
// component types registered; settings authored by the test; the session's screens recorded.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/play/session_offer_services.h"
#include "game/play/session_screen_services.h"
#include "platform/engine/ref.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/iap_store_bundle_type.h"

namespace Engine {
class ScopedTestFolders;
}

namespace Game {
class GameSession;
class GameSettings;
}  // namespace Game

namespace Game::Testing {

// The shipped session canvas prefab in the test's data folder, without the components of the
// types not registered (the HUD widgets of the areas above the play core).
void AddLevelCanvasTemplate(const Engine::ScopedTestFolders& folders);

// Settings of the test's own: empty until `Author` fills sections from JSON text. Install
// registers them (again after a process reset).
class TestGameSettings {
public:
    TestGameSettings();
    ~TestGameSettings();

    void Install() const;

    void Author(const std::string& json);

private:
    std::shared_ptr<GameSettings> _settings;
};

// What a session test needs after each process reset: the "LevelCanvas" template, the test's
// settings, the tweens and a new player save.
void InstallSessionRun(const Engine::ScopedTestFolders& folders, const TestGameSettings& settings);

// Writes each screen and offer screen asked for as one line and keeps its close callback for
// the test to call; registered as both seams, so that one list holds them in the order asked.
class RecordingSessionScreens : public SessionScreenServices, public SessionOfferServices {
public:
    using Closed = SessionScreenServices::Closed;

    RecordingSessionScreens();
    ~RecordingSessionScreens() override;

    bool IsScreenOpen(SessionScreen screen) const override;

    std::optional<std::string> FindBundleProductId(IAPStoreBundleType bundleType) const override;

    std::optional<std::string> FindBundleProductId(const std::string& bundleId) const override;

    bool HasOfferResourcesSettings(const std::string& offerId) const override;

    void ShowStoreBundleScreen(IAPStoreBundleType bundleType, const std::string& actionSource,
                               ActionInitiator actionInitiator,
                               std::function<void(int)> closed) override;

    void ShowStoreBundleScreen(const std::string& bundleId, const std::string& actionSource,
                               ActionInitiator actionInitiator,
                               std::function<void(int)> closed) override;

    void ShowResourceOfferScreen(const std::string& offerId, const std::string& actionSource,
                                 ActionInitiator actionInitiator,
                                 std::function<void(bool)> closed) override;

    void ShowFreePaidOfferScreen(const std::shared_ptr<FreePaidSessionData>& offer, bool isAutoShow,
                                 const std::string& source, Closed closed) override;

    void ShowStoreTicketsScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                Closed closed) override;

    void ShowOfferWallScreen(ResourceType resourceType, int amount, Closed closed) override;

    bool IsSeasonPassScreenOpen() const override;

    void ShowSeasonPassScreen(const SettingsRecords::BattlePassSet& set, BattlePassSeason&,
                              Closed closed) override;

    bool IsFarmPassScreenOpen() const override;

    void ShowFarmPassScreen(const FarmPassSet& set, FarmPassSeason&,
                            const std::optional<std::string>& focusRewardId,
                            Closed closed) override;

    void ShowGameUpdateInfoScreen(Closed closed) override;

    // Closes the oldest screen still open; a logic error when none is.
    void CloseOldest();

    std::size_t OpenCount() const { return _open.size(); }

    std::vector<std::string> shown;
    // What the store's catalogue holds: bundle kind names or ids with their products, and the
    // offers with resource-offer settings; the result the offer screens close with (1: bought).
    std::map<std::string, std::string> bundleProducts;
    std::set<std::string> resourceOffers;
    int screenResult = 0;
    std::set<SessionScreen> openScreens;
    bool seasonPassScreenOpen = false;
    bool farmPassScreenOpen = false;

protected:
    // Records the screen and keeps its close callback.
    void Open(std::string line, Closed closed);

private:
    template <class T>
    static std::string Name(T value);

    static std::string Initiator(ActionInitiator initiator);

    static std::string Flag(bool value);

    std::vector<Closed> _open;
};

// Registers `screens` as the session's screens and offers (nothing: back to the base answers).
void SetSessionScreens(const std::shared_ptr<RecordingSessionScreens>& screens);

// A new session whose island runs, the new-version notice its load queued closed through
// `screens`, and what they recorded cleared.
Engine::Ref<GameSession> StartRunningSession(RecordingSessionScreens& screens);

}  // namespace Game::Testing
