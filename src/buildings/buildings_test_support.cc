/*
 * Stands in for what the building code reports to, asks and waits on, so a test can read what
 * happened as plain lines of text. Start builds a run: it creates one trace vector, gives it to
 * RecordingBuildingsServices and installs that object as the current services. Calls then add
 * lines to the vector in the order they happen, and the fixture reads the same vector. Callbacks
 * are mostly stored in public fields for the test to call when it chooses, while queries answer
 * from fields the test sets beforehand.
 */
#include "buildings/buildings_test_support.h"

#include <algorithm>

#include "host/app_host/app_host.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/enum_traits.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_collector.h"
#include "save/game_save_data.h"
#include "save/player_storage.h"
#include "save/save_test_support.h"
#include "ui/widgets/localization/localization_test_support.h"

namespace Game::Testing {

Engine::Ref<ResourceCollector> CreateZoneWalker() {
    auto hero = Engine::SceneObject::Create("Hero");
    // With a radius of 0.5 the sphere covers x from -10.5 to -9.5, so a zone around the origin is
    // not touched until the test moves the hero.
    hero->Transform().SetPosition({-10, 0, 0});
    // Kinematic, so that gravity and collisions don't move the hero between the positions a test
    // gives it.
    hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    hero->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    Engine::Ref<ResourceCollector> collector = hero->AddComponent<ResourceCollector>();
    collector->SetId("Player");
    return collector;
}

// The trace is shared with the fixture and must not be null, because Record writes through it
// unchecked.
RecordingBuildingsServices::RecordingBuildingsServices(
    std::shared_ptr<std::vector<std::string>> trace)
    : _trace(std::move(trace)) {}

RecordingBuildingsServices::~RecordingBuildingsServices() = default;

void RecordingBuildingsServices::SkillUpgrade(UpgradeType type, int level) {
    Record("skill_upgrade " + Runtime::EnumName(type) + " " + std::to_string(level));
}

void RecordingBuildingsServices::ConstructionUpgrade(UpgradeType type, int level) {
    Record("construction_upgrade " + Runtime::EnumName(type) + " " + std::to_string(level));
}

void RecordingBuildingsServices::TrackWorkerUpgrade(const std::string& id, UpgradeType type,
                                                    int level) {
    Record("worker_upgrade " + id + " " + Runtime::EnumName(type) + " " + std::to_string(level));
}

void RecordingBuildingsServices::TrackSkipTimeUse(ResourceType type, int amount,
                                                  const std::string& actionType, int timeLeft,
                                                  const std::string& target) {
    // An amount of 5 with action "build", 90 left and target "house" ends the line with "5 build
    // 90 house", after the resource's name.
    Record("skip_time_use " + Runtime::EnumName(type) + " " + std::to_string(amount) + " "
           + actionType + " " + std::to_string(timeLeft) + " " + target);
}

void RecordingBuildingsServices::TrackSkipTimeScreen(int timeLeft, const std::string& target) {
    Record("skip_time_screen " + std::to_string(timeLeft) + " " + target);
}

void RecordingBuildingsServices::NotEnoughSomething(ResourceType type, int missing,
                                                    const std::string& placement,
                                                    const NotEnoughCallback& shown,
                                                    const NotEnoughCallback& hidden) {
    Record("not enough " + Runtime::EnumName(type) + " " + std::to_string(missing) + " "
           + placement);
    // Both callbacks are copied and neither is called here. There is one slot for each, so a later
    // call replaces the pair.
    notEnoughShown = shown;
    notEnoughHidden = hidden;
}

void RecordingBuildingsServices::ShowInterstitial(const std::string& placement,
                                                  std::function<void()> finished) {
    Record("interstitial " + placement);
    // The trace line is already written at this point, so whatever `finished` records comes after
    // it. Without holding, `finished` runs before this call returns and must not be empty, since
    // calling an empty std::function throws.
    if (holdInterstitials) {
        // Held callbacks pile up in call order, unlike the single-slot callbacks of the other
        // methods.
        pendingInterstitials.push_back(std::move(finished));
    } else {
        finished();
    }
}

Engine::Transform* RecordingBuildingsServices::NearestUpgradeControlHandler(UpgradeType type,
                                                                            const std::string& id) {
    // The question itself is traced, even when the answer is null, which it is until a test sets
    // `nearestHandler`.
    Record("nearest handler " + Runtime::EnumName(type) + " " + id);
    return nearestHandler;
}

Engine::Transform* RecordingBuildingsServices::FallBackCameraTarget() {
    // Answered without a trace line, so asking for the fallback doesn't show up in an expected
    // trace.
    return fallBackTarget;
}

void RecordingBuildingsServices::QueueCameraFocus(Engine::Transform& target, float focusTime,
                                                  std::function<void()> finished) {
    // std::to_string gives a float six decimals: a focus time of 1.5 is written as "1.500000".
    Record("focus " + target.SceneObject()->Name() + " " + std::to_string(focusTime));
    // Kept until the test calls it, which is how a test decides when the camera arrives. A second
    // request replaces the first one's callback.
    focusFinished = std::move(finished);
}

MissionUpgradeCondition RecordingBuildingsServices::CurrentMissionUpgradeCondition() {
    return mission;
}

void RecordingBuildingsServices::ShowPurchaseUpgradeSlotScreen() {
    Record("slot screen");
}

void RecordingBuildingsServices::PlayMoneySpendFeedback() {
    Record("money spend feedback");
}

void RecordingBuildingsServices::PlayUpgradeCompletedFeedback() {
    Record("upgrade completed feedback");
}

void RecordingBuildingsServices::PlayResourceSpendFeedback(ResourceType type) {
    Record("spend feedback " + Runtime::EnumName(type));
}

void RecordingBuildingsServices::PlayButtonClickFeedback() {
    Record("click feedback");
}

void RecordingBuildingsServices::PlayItemFeedback(ItemFeedback kind) {
    // A value outside these three kinds records nothing.
    switch (kind) {
    case ItemFeedback::Equip:
        Record("item feedback Equip");
        return;
    case ItemFeedback::Upgrade:
        Record("item feedback Upgrade");
        return;
    case ItemFeedback::Downgrade:
        Record("item feedback Downgrade");
        return;
    }
}

bool RecordingBuildingsServices::IsNotEnoughScreenOpen() {
    return notEnoughScreenOpen;
}

void RecordingBuildingsServices::ShowSellerNotEnoughScreen(const SellerNotEnoughRequest& request,
                                                           NotEnoughClosedCallback closed) {
    // Fields are joined by single spaces, so an empty field shows as two spaces in a row in the
    // expected line.
    Record("seller not enough " + request.sellerId + " " + request.placement + " "
           + Runtime::EnumName(request.resource) + " " + request.sourceName + " "
           + request.rewardedAdPlacement + " " + request.ticketPlacement + " " + request.headerKey
           + " " + request.descriptionKey);
    sellerNotEnoughClosed = std::move(closed);
}

void RecordingBuildingsServices::ShowGameEventSellerScreen(const std::string& sellerId) {
    Record("seller screen " + sellerId);
}

void RecordingBuildingsServices::FlyCreditedPickupsToHero(ResourceType type, int count,
                                                          const std::string& placement) {
    Record("credited pickups " + Runtime::EnumName(type) + " " + std::to_string(count) + " "
           + placement);
}

void RecordingBuildingsServices::ConfirmExchange(ConfirmExchangeType,
                                                 std::function<void()> confirmed) {
    // The immediate path leaves no line, so a trace without "confirm exchange" shows that no
    // confirmation was asked for.
    if (dontShowConfirmation) {
        confirmed();
        return;
    }
    Record("confirm exchange");
    pendingConfirmation = std::move(confirmed);
}

// The position is ignored; expectations cover the text alone.
void RecordingBuildingsServices::ShowFlyingCounter(const std::string& text,
                                                   const Engine::Vector3&) {
    Record("flying counter " + text);
}

void RecordingBuildingsServices::ShowClickPointer(Engine::UI::RectTransform& target,
                                                  Engine::Transform* parent,
                                                  const Engine::Vector3& offset, float delay) {
    // Of the offset, just y is kept, cut toward zero, and the delay has six decimals. An offset y
    // of 120.7 and a delay of 0.5 with no parent end the line with "under none 120 0.500000".
    Record("click pointer " + target.SceneObject()->Name() + " under "
           + (parent != nullptr ? parent->SceneObject()->Name() : std::string("none")) + " "
           + std::to_string(static_cast<int>(offset.y)) + " " + std::to_string(delay));
}

void RecordingBuildingsServices::ShowSkipTimeStore(const std::string& placement) {
    Record("store skip_time " + placement);
}

void RecordingBuildingsServices::HideTutorial() {
    // Counted rather than traced, so repeated hides don't clutter the expected lines.
    ++tutorialHides;
}

void RecordingBuildingsServices::ShowClickTutorial(Engine::UI::RectTransform& target) {
    Record("tutorial hint " + target.SceneObject()->Name());
}

void RecordingBuildingsServices::ForceCompletePassMission(UpgradeType type) {
    Record("pass mission " + Runtime::EnumName(type));
}

std::vector<Engine::Ref<LimitedResourceReceiverBase>>
RecordingBuildingsServices::IslandReceiversSelling(const std::vector<std::string>& products) {
    std::vector<Engine::Ref<LimitedResourceReceiverBase>> selling;
    for (const Engine::Ref<LimitedResourceReceiverBase>& receiver : islandReceivers) {
        // Each receiver is tested once, so a product listed twice doesn't return its receiver
        // twice, and an empty product list returns nothing.
        if (std::ranges::find(products, receiver->ProductId()) != products.end()) {
            selling.push_back(receiver);
        }
    }
    return selling;
}

void RecordingBuildingsServices::Record(std::string line) {
    _trace->push_back(std::move(line));
}

BuildingsTest::BuildingsTest() = default;

// These settings are static and outlive the fixture, so they are cleared here; otherwise the next
// test would start with this test's services or culture.
BuildingsTest::~BuildingsTest() {
    BuildingsServices::SetCurrent(nullptr);
    GameSaveServices::SetCurrent(nullptr);
    Runtime::CultureInfo::SetEnvironmentCulture(nullptr);
}

void BuildingsTest::StartEnglishTexts(
    Loomwork::Localization::InMemoryLocalizationProvider::Strings strings,
    const std::function<void(Halden::IAppHostBuilder&)>& configure) {
    // The fixture lets go of the previous host before a new one is built, so it doesn't hold two
    // at once.
    _textsHost.reset();
    auto builder = Halden::AppHost::CreateDefault();
    Loomwork::Localization::Testing::AddEnglishTexts(*builder, std::move(strings));
    // The default argument is an empty function, and calling that would throw.
    if (configure) {
        configure(*builder);
    }
    _textsHost = builder->Build();
    Runtime::Task<> run = _textsHost->RunAsync({});
    // The run has to be complete when RunAsync returns; a task still pending fails here as well.
    // ASSERT_TRUE leaves just this function, so the calling test carries on after a failure.
    ASSERT_TRUE(run.IsCompletedSuccessfully());
}

Engine::Ref<Engine::SceneObject> BuildingsTest::Element(const std::string& name,
                                                        Engine::Transform& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    // Gives the object the component that ShowClickPointer and ShowClickTutorial take as their
    // target.
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
}

// May be called again within a test to play a second run. Services, trace, buildings and save are
// all replaced, so pointers copied from the fixture earlier still refer to the previous run.
void BuildingsTest::Start(const std::string& settingsJson, std::shared_ptr<GameSaveData> saved) {
    Restart();
    InstallSettings(settingsJson);
    auto next = std::make_shared<RecordingServices>();
    // The first call has no earlier services to copy from. On later calls a clock moved an hour
    // ahead stays an hour ahead, so time-based upgrades can be checked across a restart.
    if (services) {
        next->now = services->now;
        next->deviceNow = services->deviceNow;
    }
    services = std::move(next);
    GameSaveServices::SetCurrent(services);
    // A new vector, so lines of the previous run don't appear in this run's expectations.
    trace = std::make_shared<std::vector<std::string>>();
    buildings = std::make_shared<RecordingBuildingsServices>(trace);
    BuildingsServices::SetCurrent(buildings);
    auto provider = std::make_shared<RecordingProvider>();
    // Passing Reloaded() here continues from the save of the previous run.
    if (saved) {
        provider->SetData(std::move(saved));
    } else {
        provider->LoadOrCreate();
    }
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
    // Read back from the provider, so the field is filled the same way whether the save was passed
    // in or created.
    save = provider->Data();
}

void BuildingsTest::Give(ResourceType type, int count) {
    (void)save->AddResource(std::string(PlayerStorage::kPlayerStorageId), type, count, "test",
                            true);
}

// Reads the same storage that Give adds to.
int BuildingsTest::Held(ResourceType type) {
    return save->GetResource(std::string(PlayerStorage::kPlayerStorageId), type);
}

std::shared_ptr<GameSaveData> BuildingsTest::Reloaded() const {
    // Goes through BSON instead of copying, so a value left out of the record is missing from the
    // result. The result is a separate object and `save` stays as it was.
    return Read(Runtime::ToBson(save->AsRecord()));
}

}  // namespace Game::Testing
