/*
 * Sets up what session tests run on and records the screens a session asks for. A test installs
 * the canvas template, settings, tweens and save, registers the recorder, and then starts a
 * session. The recorder turns each request into a line of text and queues its close callback, so a
 * screen stays open until the test closes it, oldest first. What the session can query, such as
 * products, offers and open screens, comes from fields the test fills in itself.
 */
#include "game/play/play_test_support.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/play/game_play_component_types.h"
#include "game/play/game_session.h"
#include "host/framework/loom_game_save_data.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/component_types.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/free_paid_session_data.h"
#include "save/pass_seasons.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/pass_settings.h"
#include "testing/source_tree.h"

namespace Game::Testing {

void AddLevelCanvasTemplate(const Engine::ScopedTestFolders& folders) {
    // Types must be registered before the loop below, which drops each component whose type cannot
    // be found.
    Engine::UI::RegisterComponentTypes();
    RegisterGamePlayComponentTypes();
    std::filesystem::create_directories(folders.Data() / "prefabs");
    std::ifstream shipped(SourceTree::Assets() / "prefabs/LevelCanvas.json");
    // The ordered variant keeps the keys in the order of the shipped file when the prefab is
    // written back.
    auto prefab = nlohmann::ordered_json::parse(shipped);
    // The HUD widgets of the areas above the play core are theirs to test.
    for (auto& object : prefab["objects"]) {
        auto& components = object["components"];
        for (auto component = components.begin(); component != components.end();) {
            // Erasing returns the iterator to the following element, so the loop advances either
            // way and has no step of its own.
            component = Engine::ComponentTypes::Find(component->at("type").get<std::string>())
                            ? component + 1
                            : components.erase(component);
        }
    }
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the function returns.
    std::ofstream(folders.Data() / "prefabs/LevelCanvas.json") << prefab.dump();
}

TestGameSettings::TestGameSettings() : _settings(std::make_shared<GameSettings>()) {}

TestGameSettings::~TestGameSettings() = default;

void TestGameSettings::Install() const {
    // The lambda holds its own share of the settings, so they stay alive after this object is
    // gone, and text authored after the install still reaches the registered object.
    Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                [settings = _settings] { return settings; });
}

void TestGameSettings::Author(const std::string& json) {
    Runtime::PopulateFromJsonText(json, _settings->AsRecord());
}

void InstallSessionRun(const Engine::ScopedTestFolders& folders, const TestGameSettings& settings) {
    AddLevelCanvasTemplate(folders);
    settings.Install();
    Engine::Tweens::Install();
    Testing::InstallFileSaveProvider();
}

RecordingSessionScreens::RecordingSessionScreens() = default;

RecordingSessionScreens::~RecordingSessionScreens() = default;

template <class T>
std::string RecordingSessionScreens::Name(T value) {
    return std::string(Runtime::EnumName(value));
}

bool RecordingSessionScreens::IsScreenOpen(SessionScreen screen) const {
    // Showing a screen does not add it here; a test that wants one reported as open inserts it
    // itself.
    return openScreens.contains(screen);
}

std::optional<std::string>
RecordingSessionScreens::FindBundleProductId(IAPStoreBundleType bundleType) const {
    // The enumerator's name is the key, so both overloads search the same map.
    return FindBundleProductId(Name(bundleType));
}

std::optional<std::string>
RecordingSessionScreens::FindBundleProductId(const std::string& bundleId) const {
    const auto bundle = bundleProducts.find(bundleId);
    return bundle == bundleProducts.end() ? std::nullopt
                                          : std::optional<std::string>(bundle->second);
}

bool RecordingSessionScreens::HasOfferResourcesSettings(const std::string& offerId) const {
    return resourceOffers.contains(offerId);
}

void RecordingSessionScreens::ShowStoreBundleScreen(IAPStoreBundleType bundleType,
                                                    const std::string& actionSource,
                                                    ActionInitiator actionInitiator,
                                                    std::function<void(int)> closed) {
    ShowStoreBundleScreen(Name(bundleType), actionSource, actionInitiator, std::move(closed));
}

void RecordingSessionScreens::ShowStoreBundleScreen(const std::string& bundleId,
                                                    const std::string& actionSource,
                                                    ActionInitiator actionInitiator,
                                                    std::function<void(int)> closed) {
    // The result is read when the screen closes, not when it opens: a test can let the screen
    // appear, set the result to 1 and then close it, and the caller receives 1. The callback
    // captures the recorder, which must therefore outlive it.
    Open("bundle " + bundleId + " " + actionSource + " " + Initiator(actionInitiator),
         [this, closed = std::move(closed)] { closed(screenResult); });
}

void RecordingSessionScreens::ShowResourceOfferScreen(const std::string& offerId,
                                                      const std::string& actionSource,
                                                      ActionInitiator actionInitiator,
                                                      std::function<void(bool)> closed) {
    // Only a result of 1 counts as bought; 0 or 2 both reach the caller as false.
    Open("offer " + offerId + " " + actionSource + " " + Initiator(actionInitiator),
         [this, closed = std::move(closed)] { closed(screenResult == 1); });
}

void RecordingSessionScreens::ShowFreePaidOfferScreen(
    const std::shared_ptr<FreePaidSessionData>& offer, bool isAutoShow, const std::string& source,
    Closed closed) {
    Open("free-paid " + offer->OfferId() + " " + Flag(isAutoShow) + " " + source,
         std::move(closed));
}

void RecordingSessionScreens::ShowStoreTicketsScreen(const std::string& actionSource,
                                                     ActionInitiator actionInitiator,
                                                     Closed closed) {
    Open("tickets " + actionSource + " " + Initiator(actionInitiator), std::move(closed));
}

void RecordingSessionScreens::ShowOfferWallScreen(ResourceType resourceType, int amount,
                                                  Closed closed) {
    Open("offer wall " + Name(resourceType) + " " + std::to_string(amount), std::move(closed));
}

bool RecordingSessionScreens::IsSeasonPassScreenOpen() const {
    // Set by the test alone; asking for the pass screen leaves it unchanged.
    return seasonPassScreenOpen;
}

void RecordingSessionScreens::ShowSeasonPassScreen(const GameSettings::BattlePassSet& set,
                                                   BattlePassSeason&, Closed closed) {
    Open("season pass " + set.PassID(), std::move(closed));
}

bool RecordingSessionScreens::IsFarmPassScreenOpen() const {
    return farmPassScreenOpen;
}

void RecordingSessionScreens::ShowFarmPassScreen(const FarmPassSet& set, FarmPassSeason&,
                                                 const std::optional<std::string>& focusRewardId,
                                                 Closed closed) {
    // The focused reward is appended only when there is one, so a line without " at " means the
    // pass was opened with no focus.
    Open("farm pass " + set.PassID() + (focusRewardId ? " at " + *focusRewardId : ""),
         std::move(closed));
}

void RecordingSessionScreens::ShowGameUpdateInfoScreen(Closed closed) {
    Open("update info", std::move(closed));
}

void RecordingSessionScreens::CloseOldest() {
    if (_open.empty()) {
        throw std::logic_error("No recorded screen is open.");
    }
    // The callback leaves the queue before it runs, because it may ask for another screen, and
    // that would change the queue during the call.
    auto closed = std::move(_open.front());
    _open.erase(_open.begin());
    closed();
}

void RecordingSessionScreens::Open(std::string line, Closed closed) {
    // The line stays after the screen is closed, while the callback is removed, so the two lists
    // can differ in length.
    shown.push_back(std::move(line));
    _open.push_back(std::move(closed));
}

std::string RecordingSessionScreens::Initiator(ActionInitiator initiator) {
    return initiator == ActionInitiator::User ? "user" : "game";
}

std::string RecordingSessionScreens::Flag(bool value) {
    return value ? "auto" : "tap";
}

void SetSessionScreens(const std::shared_ptr<RecordingSessionScreens>& screens) {
    // One object serves both seams, which puts screens and offers into a single ordered list; both
    // are set together so that neither keeps an earlier recorder.
    SessionScreenServices::SetCurrent(screens);
    SessionOfferServices::SetCurrent(screens);
}

// The recorder must already be registered, since this function does not do it. The first three
// frames let the session bring up its notice; if none is open by then, closing throws. Two more
// frames run after the close, and only then are the lines cleared, so a test starts with an empty
// list.
Engine::Ref<GameSession> StartRunningSession(RecordingSessionScreens& screens) {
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
