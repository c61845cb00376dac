/*
 * Drives the locker and its zone trigger through a small scene with fake rewards, screens and live
 * events, and checks which holder shows, whether the camera flies and when the effect plays. The
 * fixture puts its fakes in place as the current services and locks the Dragon under one lock id,
 * leaving other kinds unlocked. A locker stays idle until a test hands the game manager its events
 * controller, so the tests choose whether that comes before or after the locker. From there they
 * raise the events themselves and read the holders' state, often without stepping a frame, since
 * the locker reacts inside the event.
 */
#include "level/pets/character_pet_event_pass_locker.h"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "level/pets/pets_test_support.h"
#include "platform/engine/physics/sphere_collider.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "world/view/camera_test_support.h"
#include "world/view/custom_vfx.h"
#include "world/view/world_view_component_types.h"

namespace Game {
namespace {

class FakeRewardSource final : public IRewardSource {
public:
    bool IsActive() const override { return active; }

    std::string SourceLocalizedName() const override { return "Winter pass"; }

    // Raises the event even when the value stays the same, which makes the locker judge its state
    // again.
    void SetActive(bool value) {
        active = value;
        StateChanged.Raise();
    }

    bool active = true;
};

// The rewards handler: its sources by reward id, once synced.
class FakeRewards final : public BuildingScreens {
public:
    // An unknown id gives null, which sends the locker down its path of waiting for the sync.
    // Filling the map raises nothing, so a test has to raise RewardsSynced itself.
    std::shared_ptr<IRewardSource> RewardSourceFor(const std::string& itemId) override {
        const auto found = sources.find(itemId);
        return found != sources.end() ? found->second : nullptr;
    }

    std::map<std::string, std::shared_ptr<IRewardSource>> sources;
};

class CharacterPetEventPassLockerTest : public Testing::PetsTest {
protected:
    CharacterPetEventPassLockerTest() {
        RegisterWorldViewComponentTypes();
        BuildingScreens::SetCurrent(rewards);
        PetServices::SetCurrent(screens);
        // The lock id here is the key the tests use both for the reward source and for the unlock
        // in the save. Pig has no entry, so its lock id comes back empty.
        ApplySettings(R"({"_missionSettings": {"_tutorialCameraFocusTime": 2},
          "_petSettings": {"_lockedPets": [
            {"_lockId": "dragon_pass", "_eventId": "xmas", "_type": "Dragon"}]}})");
        auto effects = Engine::SceneObject::Create("Effects");
        auto templates = Engine::SceneObject::Create("Templates", effects->Transform());
        // The template's parent is inactive, so the template itself does not play in the scene. It
        // sits outside the locker and is not counted by Effects.
        templates->SetActive(false);
        auto leaves = Engine::SceneObject::Create("Leaves", templates->Transform())
                          ->AddComponent<CustomVfx>();
        leaves->SetType(CustomVfxType::FxLeaves);
        effects->AddComponent<CustomVfxFactory>()->SetTemplates({leaves});
        // Made without an events controller, which holds lockers in their wait until a test sets
        // one.
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        camera = Testing::NewGameplayCamera();
        cameraTarget = Testing::NewCameraTarget({0, 0, 0});
        camera->SetTarget(cameraTarget.Get());
    }

    ~CharacterPetEventPassLockerTest() override {
        // The current services are shared beyond this fixture, so the fakes must not stay current
        // after the test.
        BuildingScreens::SetCurrent(nullptr);
        PetServices::SetCurrent(nullptr);
    }

    // A locker at x 20 of a spawn point of `type`, its pet 1 m up, enabled.
    Engine::Ref<CharacterPetEventPassLocker> NewLocker(CharacterPetType type) {
        auto object = Engine::SceneObject::Create("Locker");
        // The object is inactive while it is put together, so OnEnable runs at the end, once
        // SetParts has given the locker its holders and spawn point.
        object->SetActive(false);
        object->Transform().SetPosition({20, 0, 0});
        auto placeHolder = Engine::SceneObject::Create("PlaceHolder", object->Transform());
        auto holder = Engine::SceneObject::Create("SpawnPointHolder", object->Transform());
        auto pointObject = Engine::SceneObject::Create("Point", holder->Transform());
        // The point stays inactive because the locker needs nothing from it but its kind and
        // offset.
        pointObject->SetActive(false);
        auto point = pointObject->AddComponent<CharacterPetSpawnPoint>();
        point->SetParts(type, 0, false);
        // SetParts takes no offset, so it is filled in as a serialized field. The preview's local
        // position shows later that it arrived.
        Runtime::PopulateFromJsonText(R"({"_offset": {"x": 0, "y": 1, "z": 0}})",
                                      Runtime::RecordRef(*point));
        auto locker = object->AddComponent<CharacterPetEventPassLocker>();
        locker->SetParts(placeHolder, holder, point, CustomVfxType::FxLeaves, true);
        object->SetActive(true);
        return locker;
    }

    static bool Shown(const CharacterPetEventPassLocker& locker, const char* holder) {
        return locker.Transform().Find(holder)->SceneObject()->ActiveSelf();
    }

    // Gives an empty string when neither holder shows. If both did, the two names would run
    // together and match no expected value, so each comparison checks both holders.
    static std::string State(const CharacterPetEventPassLocker& locker) {
        return std::string(Shown(locker, "PlaceHolder") ? "placeholder" : "")
               + (Shown(locker, "SpawnPointHolder") ? "spawn point" : "");
    }

    // Counts effects below the locker, where PlayUnlockFx attaches them.
    static size_t Effects(const CharacterPetEventPassLocker& locker) {
        return locker.SceneObject()->GetComponentsInChildren<CustomVfx>().size();
    }

    std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
    std::shared_ptr<Testing::RecordingPetScreens> screens =
        std::make_shared<Testing::RecordingPetScreens>();
    std::shared_ptr<Testing::FakePetEventsController> events =
        std::make_shared<Testing::FakePetEventsController>();
    Engine::Ref<GameManager> manager;
    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<Testing::TestCameraTarget> cameraTarget;
};

TEST_F(CharacterPetEventPassLockerTest, TheLockerFollowsTheLockAndFocusesOnlyOnAnUnlockItSees) {
    const auto source = std::make_shared<FakeRewardSource>();
    const auto locker = NewLocker(CharacterPetType::Dragon);
    // The frames pass without a controller, to show that time alone does not set the locker up.
    StepFrames(3, 0.1f);
    EXPECT_FALSE(locker->IsInitialized());  // waiting for the live-events controller
    EXPECT_FALSE(locker->PreviewPet());

    // The controller comes; the source is not known before the rewards sync.
    manager->SetGameEventsController(events);
    StepFrame(0.1f);
    ASSERT_TRUE(locker->PreviewPet());
    EXPECT_EQ(locker->PreviewPet()->PetType(), CharacterPetType::Dragon);
    EXPECT_EQ(locker->PreviewPet()->Transform().LocalPosition(), (Engine::Vector3{0, 1, 0}));
    ASSERT_TRUE(locker->PreviewPet()->Trigger());
    EXPECT_FALSE(locker->PreviewPet()->Trigger()->Enabled());
    // The preview exists already, but with no source known both holders are hidden and the locker
    // is not yet initialized.
    EXPECT_EQ(State(*locker), "");
    EXPECT_FALSE(locker->IsInitialized());

    rewards->sources["dragon_pass"] = source;
    // The sync makes the locker look its source up again. It is active and the pet locked, so the
    // placeholder appears within this call.
    rewards->RewardsSynced.Raise();
    EXPECT_EQ(State(*locker), "placeholder");
    EXPECT_TRUE(locker->IsInitialized());
    source->SetActive(false);
    EXPECT_EQ(State(*locker), "");
    source->SetActive(true);
    EXPECT_EQ(State(*locker), "placeholder");
    // Changes between placeholder and nothing are not unlocks, so the camera has stayed where it
    // was.
    EXPECT_FALSE(camera->FocusActionActive());

    // Unlocked while the player watches: the spawn point shows, the camera flies here, and
    // once it is there the unlock effect plays under the locker.
    SaveArea<PetsAndBackpacksArea>(save)->UnlockPet("dragon_pass");
    EXPECT_EQ(State(*locker), "spawn point");
    EXPECT_TRUE(camera->FocusActionActive());
    EXPECT_EQ(Effects(*locker), 0u);
    // The holder changed at once, but the effect hangs on the camera's arrival. These 1.2 seconds
    // are enough for the flight, and the 6 seconds after them let the 2-second focus run out.
    StepFrames(12, 0.1f);
    EXPECT_EQ(Effects(*locker), 1u);
    StepFrames(60, 0.1f);
    EXPECT_FALSE(camera->FocusActionActive());

    // Set up again by the live events: the spawn point without a focus.
    for (int step = 0; step < 3; ++step) {
        // Each of the three events runs ForceInit, which clears the flag; the unlocked pet is then
        // treated as found at set-up. The step number in the message tells which event failed.
        if (step == 0) {
            events->EventsUpdated.Raise();
        } else if (step == 1) {
            events->EventStarted.Raise(*events, "xmas");
        } else {
            events->EventCompleted.Raise(*events, "xmas");
        }
        EXPECT_EQ(State(*locker), "spawn point") << step;
        EXPECT_FALSE(camera->FocusActionActive()) << step;
    }
}

// A locker waiting for the rewards' sync leaves those rewards when it goes, even once other
// rewards are current.
TEST_F(CharacterPetEventPassLockerTest, ALockerGoneAfterTheRewardsWereReplacedLeavesTheirSync) {
    const auto locker = NewLocker(CharacterPetType::Dragon);
    manager->SetGameEventsController(events);
    StepFrame(0.1f);
    // With no source known, the locker has subscribed to the rewards that are current now.
    ASSERT_EQ(rewards->RewardsSynced.Count(), 1u);

    // The locker's subscription must be tied to the old rewards object. Looking the current
    // rewards up again on the way out would leave the old subscription behind.
    BuildingScreens::SetCurrent(std::make_shared<FakeRewards>());
    Engine::Object::Destroy(locker->SceneObject().Get());
    StepFrame();
    EXPECT_EQ(rewards->RewardsSynced.Count(), 0u);
}

TEST_F(CharacterPetEventPassLockerTest, AnUnlockedLockSeenAtSetUpAndAnUnlockedPetNeverFocus) {
    manager->SetGameEventsController(events);
    rewards->sources["dragon_pass"] = std::make_shared<FakeRewardSource>();
    SaveArea<PetsAndBackpacksArea>(save)->UnlockPet("dragon_pass");
    // No frame is stepped: the controller is already set, so the waiting routine runs through the
    // set-up while the locker is being enabled.
    const auto unlocked = NewLocker(CharacterPetType::Dragon);
    EXPECT_EQ(State(*unlocked), "spawn point");
    // A pig no lock guards shows its spawn point, also after an update of the events.
    const auto open = NewLocker(CharacterPetType::Pig);
    EXPECT_EQ(State(*open), "spawn point");
    // With an empty lock id each state update passes as set-up, so a repeated one brings no focus
    // either.
    events->EventsUpdated.Raise();
    EXPECT_EQ(State(*open), "spawn point");
    EXPECT_FALSE(camera->FocusActionActive());
}

TEST_F(CharacterPetEventPassLockerTest, TheTriggerOpensOneLockedPetScreenForTheOfferTimeInMinutes) {
    // 31536000 seconds divided by 60 gives the 525600 minutes expected below.
    ApplySettings(R"({"_petSettings": {"_petOfferTime": 31536000}})");
    LoadLevel();
    hero->SceneObject()->AddComponent<PlayerCharacterTarget>();
    const auto locker = NewLocker(CharacterPetType::Dragon);
    auto zone = Engine::SceneObject::Create("Zone");
    zone->SetActive(false);
    // The zone reaches from x -12 to -8, well away from the locker at x 20. The screen depends on
    // the zone, not on where the locker stands.
    zone->Transform().SetPosition({-10, 0, 0});
    auto sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(2);
    zone->AddComponent<CharacterPetEventPassTrigger>()->SetLocker(locker);
    // Enabled after the locker is set, as a trigger without one opens no screen.
    zone->SetActive(true);

    hero->Transform().SetPosition({-10, 0, 0});
    StepFrame(0.05f);
    const PetEventLockedScreenInput expected{
        .petType = CharacterPetSpawnPointId::Create(CharacterPetType::Dragon, 0),
        .hasPet = true,
        .freePet = true,
        .requirements = "",
        .time = 525600};
    ASSERT_EQ(screens->lockedScreens.size(), 1u);
    EXPECT_EQ(screens->lockedScreens[0], expected);

    // Out, and in again while a screen is still open: no second screen.
    hero->Transform().SetPosition({10, 0, 0});
    StepFrame(0.05f);
    EXPECT_EQ(screens->lockedScreenCloses, 1);
    // The flag is set by hand to stand for a screen still open, so that the next entry meets the
    // trigger's early return.
    screens->lockedScreenOpen = true;
    hero->Transform().SetPosition({-10, 0, 0});
    StepFrame(0.05f);
    EXPECT_EQ(screens->lockedScreens.size(), 1u);
}

}  // namespace
}  // namespace Game
