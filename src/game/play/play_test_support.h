#pragma once

// For the play layer's tests: the "LevelCanvas" template in the test's data folder and its
// component types registered; settings authored by the test; the session's screens recorded.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/play/game_play_component_types.h"
#include "game/play/game_session.h"
#include "game/play/game_session_services.h"
#include "host/framework/loom_game_save_data.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "save/free_paid_session_data.h"
#include "save/game_save_data.h"
#include "settings/iap_store_bundle_type.h"
#include "testing/source_tree.h"

namespace Game::Testing {

inline void AddLevelCanvasTemplate(const Engine::ScopedTestFolders& folders) {
    Engine::UI::RegisterComponentTypes();
    RegisterGamePlayComponentTypes();
    std::filesystem::create_directories(folders.Data() / "prefabs");
    std::filesystem::copy_file(SourceTree::Assets() / "prefabs/LevelCanvas.json",
                               folders.Data() / "prefabs/LevelCanvas.json",
                               std::filesystem::copy_options::overwrite_existing);
}

// Settings of the test's own: empty until `Author` fills sections from JSON text. Install
// registers them (again after a process reset).
class TestGameSettings {
public:
    void Install() const {
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [settings = _settings] { return settings; });
    }

    void Author(const std::string& json) {
        Runtime::PopulateFromJsonText(json, _settings->AsRecord());
    }

private:
    std::shared_ptr<GameSettings> _settings = std::make_shared<GameSettings>();
};

// What a session test needs after each process reset: the "LevelCanvas" template, the test's
// settings, the tweens and a new player save.
inline void InstallSessionRun(const Engine::ScopedTestFolders& folders,
                              const TestGameSettings& settings) {
    AddLevelCanvasTemplate(folders);
    settings.Install();
    Engine::Tweens::Install();
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(GameSaveData::CreateDataProvider());
}

// Writes each screen asked for as one line and keeps its close callback for the test to call.
class RecordingSessionScreens : public GameSessionServices {
public:
    bool IsScreenOpen(SessionScreen screen) const override { return openScreens.contains(screen); }

    std::optional<std::string> FindBundleProductId(IAPStoreBundleType bundleType) const override {
        return FindBundleProductId(Name(bundleType));
    }

    std::optional<std::string> FindBundleProductId(const std::string& bundleId) const override {
        const auto bundle = bundleProducts.find(bundleId);
        return bundle == bundleProducts.end() ? std::nullopt
                                              : std::optional<std::string>(bundle->second);
    }

    bool HasOfferResourcesSettings(const std::string& offerId) const override {
        return resourceOffers.contains(offerId);
    }

    void ShowStoreBundleScreen(IAPStoreBundleType bundleType, const std::string& actionSource,
                               ActionInitiator actionInitiator,
                               std::function<void(int)> closed) override {
        ShowStoreBundleScreen(Name(bundleType), actionSource, actionInitiator, std::move(closed));
    }

    void ShowStoreBundleScreen(const std::string& bundleId, const std::string& actionSource,
                               ActionInitiator actionInitiator,
                               std::function<void(int)> closed) override {
        Open("bundle " + bundleId + " " + actionSource + " " + Initiator(actionInitiator),
             [this, closed = std::move(closed)] { closed(screenResult); });
    }

    void ShowResourceOfferScreen(const std::string& offerId, const std::string& actionSource,
                                 ActionInitiator actionInitiator,
                                 std::function<void(bool)> closed) override {
        Open("offer " + offerId + " " + actionSource + " " + Initiator(actionInitiator),
             [this, closed = std::move(closed)] { closed(screenResult == 1); });
    }

    void ShowFreePaidOfferScreen(const std::shared_ptr<FreePaidSessionData>& offer, bool isAutoShow,
                                 const std::string& source, Closed closed) override {
        Open("free-paid " + offer->OfferId() + " " + Flag(isAutoShow) + " " + source,
             std::move(closed));
    }

    void ShowStoreTicketsScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                Closed closed) override {
        Open("tickets " + actionSource + " " + Initiator(actionInitiator), std::move(closed));
    }

    void ShowOfferWallScreen(ResourceType resourceType, int amount, Closed closed) override {
        Open("offer wall " + Name(resourceType) + " " + std::to_string(amount), std::move(closed));
    }

    bool IsSeasonPassScreenOpen() const override { return seasonPassScreenOpen; }

    void ShowSeasonPassScreen(const GameSettings::BattlePassSet& set, BattlePassSeason&,
                              Closed closed) override {
        Open("season pass " + set.PassID(), std::move(closed));
    }

    bool IsFarmPassScreenOpen() const override { return farmPassScreenOpen; }

    void ShowFarmPassScreen(const FarmPassSet& set, FarmPassSeason&,
                            const std::optional<std::string>& focusRewardId,
                            Closed closed) override {
        Open("farm pass " + set.PassID() + (focusRewardId ? " at " + *focusRewardId : ""),
             std::move(closed));
    }

    void ShowGameUpdateInfoScreen(Closed closed) override {
        Open("update info", std::move(closed));
    }

    // Closes the oldest screen still open; a logic error when none is.
    void CloseOldest() {
        if (_open.empty()) {
            throw std::logic_error("No recorded screen is open.");
        }
        auto closed = std::move(_open.front());
        _open.erase(_open.begin());
        closed();
    }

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
    void Open(std::string line, Closed closed) {
        shown.push_back(std::move(line));
        _open.push_back(std::move(closed));
    }

private:
    template <class T>
    static std::string Name(T value) {
        return std::string(Runtime::EnumName(value));
    }

    static std::string Initiator(ActionInitiator initiator) {
        return initiator == ActionInitiator::User ? "user" : "game";
    }

    static std::string Flag(bool value) { return value ? "auto" : "tap"; }

    std::vector<Closed> _open;
};

// A new session whose island runs, the new-version notice its load queued closed through
// `screens`, and what they recorded cleared.
inline Engine::Ref<GameSession> StartRunningSession(RecordingSessionScreens& screens) {
    auto session = GameSession::Create();
    session->OnLevelLoaded({});
    session->RunLevel();
    Engine::Testing::SceneTest::StepFrames(3);
    screens.CloseOldest();
    Engine::Testing::SceneTest::StepFrames(2);
    screens.shown.clear();
    return session;
}

}  // namespace Game::Testing
