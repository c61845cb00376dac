/*
 * Runs the manager in a test scene over a save, with services that write each request into one
 * log, so a test can check the order of presenting, tracking and syncing. The `busy` and `shows`
 * switches decide whether a grant is queued and whether its screen stays open. Start can be called
 * again to replace the manager over the same save, which shows what survives a restart.
 */
#include "social/medals_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "save/save_test_support.h"
#include "settings/medals_settings.h"
#include "social/medal.h"
#include "social/medals_services.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ten one-grade medals m0..m9 and "up" with three grades.
std::string ManagerSettings() {
    std::string sets;
    std::string art;
    // One medal more than there are featured slots, so the last one finds no room.
    for (int i = 0; i < 10; ++i) {
        const std::string id = "m" + std::to_string(i);
        sets +=
            R"({"_id": ")" + id + R"(", "_gradeDescriptors": [{"_nameKey": ")" + id + R"("}]},)";
        art += R"({"Id": ")" + id + R"(", "MedalTemplates": [{"Template": "T", "Icon": "I"}]},)";
    }
    // Each generated piece ends in a comma, so the "up" entry has to come last in both lists to
    // keep the JSON valid.
    return R"({"_maxPendingMedals": 2, "_medalDescriptors": [)" + sets
           + R"({"_id": "up", "_gradeDescriptors": [{"_nameKey": "up0"}, {"_nameKey": "up1"},
                                                    {"_nameKey": "up2"}]}],
        "_medalArtDescriptors": [)"
           + art + R"({"Id": "up", "MedalTemplates": [{"Template": "U0", "Icon": "u0"},
                {"Template": "U1", "Icon": "u1"}, {"Template": "U2", "Icon": "u2"}]}]})";
}

// Records what the manager asks; busy while `busy`, and a presentation shows when `shows`.
class RecordingMedalsServices : public MedalsServices {
public:
    bool IsGrantingPossible() override { return !busy; }

    bool ShowGrantScreen(const std::shared_ptr<Medal>& medal,
                         std::function<void()> closed) override {
        log.push_back("show " + medal->Id() + "/" + std::to_string(medal->Level()));
        // The callback is kept only for a screen that shows. With `shows` off, the manager is told
        // so and can present the next medal immediately.
        if (shows) {
            close = std::move(closed);
        }
        return shows;
    }

    void SyncProfile() override { log.push_back("sync"); }

    void TrackMedalEvent(const std::string& event, const std::string& parameters) override {
        const auto slot = parameters.find("\"slot\":");
        // The searched key is 7 characters long, so the offset lands on the slot's first
        // character; one is enough for slots 0 to 8.
        log.push_back(event
                      + (slot == std::string::npos ? "" : " " + parameters.substr(slot + 7, 1)));
    }

    void TrackMedalWindowOpen(const std::string& event, int openCount,
                              const std::string& shown) override {
        log.push_back(event + " " + std::to_string(openCount) + " " + shown);
    }

    bool busy = false;
    bool shows = false;
    std::function<void()> close;
    std::vector<std::string> log;
};

class MedalsManagerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    MedalsManagerTest() {
        EXPECT_TRUE(Runtime::PopulateFromJsonText(ManagerSettings(), Runtime::RecordRef(settings)));
        // Installed before Start, so the manager meets these services from its first call.
        MedalsServices::SetCurrent(services);
        Start();
    }

    // The current services are global, so they are cleared to keep this test's recorder out of the
    // next one.
    ~MedalsManagerTest() override { MedalsServices::SetCurrent(nullptr); }

    // The manager as a new run starts it over the same save.
    void Start() {
        if (manager) {
            Engine::Object::Destroy(manager->SceneObject().Get());
            // A frame of zero length lets the engine process the destruction without adding game
            // time.
            StepFrame(0);
        }
        manager = Engine::SceneObject::Create("MedalsManager")->AddComponent<MedalsManager>();
        // This shared_ptr points to the area but shares ownership of the whole save, so the area
        // stays valid for as long as the manager holds it.
        manager->Init(
            std::shared_ptr<LotteryAndMedalsArea>(save, &AreaOf<LotteryAndMedalsArea>(*save)),
            settings);
        area = &AreaOf<LotteryAndMedalsArea>(*save);
    }

    std::shared_ptr<Medal> Owned(const std::string& id) const {
        for (const auto& medal : manager->PlayerMedals()) {
            if (medal->Id() == id) {
                return medal;
            }
        }
        return nullptr;
    }

    // The queue in its saved order, as "id/level".
    std::vector<std::string> Pending() const {
        std::vector<std::string> pending;
        for (const MedalSaveData& record : area->PendingMedals()) {
            pending.push_back(record.Id + "/" + std::to_string(record.Level));
        }
        return pending;
    }

    MedalsSettings settings;
    std::shared_ptr<GameSaveData> save = Testing::NewSave();
    LotteryAndMedalsArea* area = nullptr;
    std::shared_ptr<RecordingMedalsServices> services = std::make_shared<RecordingMedalsServices>();
    Engine::Ref<MedalsManager> manager;
    Runtime::ConsoleCapture console;
};

TEST_F(MedalsManagerTest, TheFirstMedalIsPresentedThenFeaturedInSlotZero) {
    int updates = 0;
    std::vector<int> unseen;
    auto a = manager->EquippedCollectionUpdated.Subscribe([&] { ++updates; });
    auto b =
        manager->UnseenMedalsCountChanged.Subscribe([&](int count) { unseen.push_back(count); });
    manager->GrantMedal("m0", 0);
    // The sync stands before "medal_equip" because TryEquipMedal saves and syncs before it tracks.
    EXPECT_THAT(services->log, ElementsAre("show m0/0", "medal_get", "sync", "medal_equip 0"));
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(unseen, ElementsAre(1));
    EXPECT_EQ(manager->GetMedalAtSlot(0), Owned("m0"));
    const MedalSaveData& record = area->GetSavedMedals().at("m0");
    EXPECT_EQ(record.SlotId, 0);
    EXPECT_FALSE(record.WasSeen);
    EXPECT_THAT(manager->GetEncodedEquippedMedals(), ElementsAre("m0 0 0"));
    // The same grade again changes nothing.
    services->log.clear();
    // The first screen did not show, so nothing is outstanding and this grant reaches the test for
    // an owned grade instead of the queue.
    manager->GrantMedal("m0", 0);
    EXPECT_THAT(services->log, IsEmpty());
    EXPECT_EQ(manager->PlayerMedals().size(), 1u);
    EXPECT_EQ(updates, 1);
}

// The windows' openings carry their count as a number of its own, beside what they showed.
TEST_F(MedalsManagerTest, TheWindowsOpeningsAreCountedBesideWhatTheyShowed) {
    // Counted although nothing is owned yet, which is why the opening after the grant reports 2.
    manager->TrackCollectionOpened();
    manager->GrantMedal("m0", 0);
    services->log.clear();
    manager->TrackCollectionOpened();
    manager->TrackPreviewOpened(*Owned("m0"));
    EXPECT_THAT(services->log,
                ElementsAre("medal_collection_window_open 2 "
                            R"([{"medal_id":"m0","medal_name":"m0",)"
                            R"("medal_grade":0,"slot":0}])",
                            "medal_window_open 1 "
                            R"({"medal_id":"m0","medal_name":"m0","medal_grade":0})"));
    EXPECT_EQ(area->MedalCollectionOpenCount(), 2);
    EXPECT_EQ(area->MedalPreviewOpenCount(), 1);
}

TEST_F(MedalsManagerTest, AnEmptyCollectionsOpeningShowsAnEmptyList) {
    manager->TrackCollectionOpened();
    EXPECT_THAT(services->log, ElementsAre("medal_collection_window_open 1 []"));
}

TEST_F(MedalsManagerTest, ATenthMedalIsOwnedButNotFeatured) {
    for (int i = 0; i < 10; ++i) {
        manager->GrantMedal("m" + std::to_string(i), 0);
    }
    // The medals m0 to m8 took slots 0 to 8, so m9 joined the collection without one.
    EXPECT_EQ(Owned("m9")->SlotId(), -1);
    EXPECT_EQ(manager->TryEquipMedal(Owned("m9"), -1), MedalEquipResult::CollectionFull);
    // A featured medal with all slots full: full, not already equipped.
    EXPECT_EQ(manager->TryEquipMedal(Owned("m3"), -1), MedalEquipResult::CollectionFull);
    // With a slot free, the test for a full row no longer answers first, and m3 is recognised as
    // featured.
    manager->UnEquipMedal(Owned("m8"));
    EXPECT_EQ(manager->TryEquipMedal(Owned("m3"), -1), MedalEquipResult::AlreadyEquipped);
    EXPECT_EQ(manager->TryEquipMedal(Owned("m9"), -1), MedalEquipResult::Success);
    // Slot 8 was the only free one, left by m8.
    EXPECT_EQ(Owned("m9")->SlotId(), 8);
}

TEST_F(MedalsManagerTest, GradesReplaceLowerOnesAndArchiveThem) {
    for (int i = 0; i < 4; ++i) {
        manager->GrantMedal("m" + std::to_string(i), 0);
    }
    manager->GrantMedal("up", 1);
    // The four medals before it hold slots 0 to 3.
    ASSERT_EQ(Owned("up")->SlotId(), 4);
    services->log.clear();
    manager->GrantMedal("up", 2);
    // The old grade leaves slot 4 with a sync of its own before the new one is presented, and the
    // new one then returns to slot 4.
    EXPECT_THAT(services->log, ElementsAre("medal_remove 4", "sync", "show up/2", "medal_get",
                                           "sync", "medal_equip 4"));
    EXPECT_EQ(Owned("up")->Level(), 2);
    // Four single medals and one "up": the higher grade replaced the lower one and did not join
    // it.
    EXPECT_EQ(manager->PlayerMedals().size(), 5u);
    EXPECT_EQ(area->GetSavedMedals().at("up").Level, 2);
    EXPECT_EQ(area->GetSavedMedals().at("up").SlotId, 4);
    // A lower grade while a higher one is owned goes to the archive, its queued entry too.
    services->busy = true;
    // Queued directly in the save, since GrantMedal would archive grade 1 while grade 2 is owned.
    area->AddPendingMedal("up", 1);
    services->log.clear();
    manager->GrantMedal("up", 1);
    EXPECT_THAT(services->log, IsEmpty());
    EXPECT_THAT(Pending(), IsEmpty());
    // Grade 1 was already archived by the upgrade; archiving it a second time leaves one record.
    ASSERT_EQ(area->LowerGradeMedals().size(), 1u);
    EXPECT_EQ(area->LowerGradeMedals()[0].Level, 1);
    EXPECT_EQ(Owned("up")->Level(), 2);
}

TEST_F(MedalsManagerTest, BusyGrantsQueueThenArePresentedOneAtATimeAfterARestart) {
    services->busy = true;
    manager->GrantMedal("m0", 0);
    manager->GrantMedal("m1", 0);
    // Already waiting, so it neither takes a second place nor counts as a grant to a full queue.
    manager->GrantMedal("m1", 0);
    EXPECT_THAT(Pending(), ElementsAre("m0/0", "m1/0"));
    EXPECT_THAT(services->log, IsEmpty());
    // The queue is full: the third is granted at once, silently.
    manager->GrantMedal("m2", 0);
    // No "show" entry, yet the medal is tracked and featured. It takes slot 0, so m0 goes to slot
    // 1 later.
    EXPECT_THAT(services->log, ElementsAre("medal_get", "sync", "medal_equip 0"));
    EXPECT_THAT(Pending(), ElementsAre("m0/0", "m1/0"));

    Start();
    services->log.clear();
    services->shows = true;
    // Two seconds of game time, so two checks run and find the game busy; the timer is back at
    // zero afterwards.
    StepFrames(8, 0.25f);
    EXPECT_THAT(services->log, IsEmpty()) << "still busy";
    services->busy = false;
    // Only 0.75 seconds since the last check. The next frame makes it exactly 1, as 0.25 adds up
    // without rounding.
    StepFrames(3, 0.25f);
    EXPECT_THAT(services->log, IsEmpty()) << "within the second";
    StepFrames(1, 0.25f);
    EXPECT_THAT(services->log, ElementsAre("show m0/0", "medal_get", "sync", "medal_equip 1"));
    EXPECT_TRUE(manager->DisplayRequested());
    // Two more checks pass while the screen is open, and neither may start m1.
    StepFrames(8, 0.25f);
    EXPECT_THAT(Pending(), ElementsAre("m1/0")) << "one at a time";
    services->log.clear();
    // Moved out before the call, because closing presents m1 and stores a new callback in the same
    // member.
    std::function<void()> close = std::move(services->close);
    close();
    // No frame has been stepped: the closing itself starts the next grant.
    EXPECT_THAT(services->log, ElementsAre("show m1/0", "medal_get", "sync", "medal_equip 2"));
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_TRUE(manager->DisplayRequested()) << "the second presentation";
    // One that cannot show leaves nothing outstanding.
    services->shows = false;
    std::function<void()> second = std::move(services->close);
    second();
    // Nothing is queued and the last screen is closed, so m5 is offered to a screen that refuses,
    // and the flag must be off again.
    manager->GrantMedal("m5", 0);
    EXPECT_FALSE(manager->DisplayRequested());
}

TEST_F(MedalsManagerTest, AQueuedGradeTheSettingsLostIsDroppedForTheNext) {
    area->AddPendingMedal("gone", 0);
    area->AddPendingMedal("m4", 0);
    // Called directly, without the timer. One call both drops "gone" and grants m4.
    manager->CheckPendingMedals();
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_EQ(Owned("m4")->SlotId(), 0);
}

TEST_F(MedalsManagerTest, TheSavedCollectionLoadsWithBadSlotsUnfeatured) {
    const Runtime::DateTime time{2026, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc};
    // Four records with different fates: m0 and m1 claim slot 3, m2 lies outside the slots, and
    // "gone" is unknown to the settings.
    area->SaveMedal("m0", 0, 3, true, time);
    area->SaveMedal("gone", 0, 1, true, time);
    area->SaveMedal("m1", 0, 3, false, time);
    area->SaveMedal("m2", 0, 12, false, time);
    Start();
    EXPECT_EQ(manager->PlayerMedals().size(), 3u);
    // The save yields m1 after m0, so m1 keeps the slot.
    EXPECT_EQ(manager->GetMedalAtSlot(3), Owned("m1"));
    EXPECT_EQ(manager->GetMedalAtSlot(1), nullptr);
    // The displaced and the out-of-range ones are not featured, and say so.
    EXPECT_EQ(Owned("m0")->SlotId(), -1);
    EXPECT_EQ(Owned("m2")->SlotId(), -1);
    EXPECT_EQ(manager->TryEquipMedal(Owned("m0"), -1), MedalEquipResult::Success);
    // Slot 0 is the lowest free one, as only slot 3 is taken.
    EXPECT_EQ(Owned("m0")->SlotId(), 0);
    // Loading skips the unknown medal but does not erase its record.
    EXPECT_TRUE(area->GetSavedMedals().contains("gone"));
}

TEST_F(MedalsManagerTest, UnseenMajorMedalsCompareWithTheLowestFeaturedGrade) {
    manager->GrantMedal("up", 1);
    // Leaves "up" owned and unseen with no medal featured, so there is no grade to compare with.
    manager->UnEquipMedal(Owned("up"));
    EXPECT_TRUE(manager->HasUnseenMedals());
    EXPECT_FALSE(manager->HasUnseenMajorMedals()) << "nothing featured";
    manager->GrantMedal("m0", 0);
    manager->MarkMedalAsSeen(Owned("m0"));
    // The unseen "up" of grade 1 is compared with the featured m0 of grade 0. Marking m0 as seen
    // does not stop it from counting as featured.
    EXPECT_TRUE(manager->HasUnseenMajorMedals());
    manager->MarkMedalAsSeen(Owned("up"));
    EXPECT_FALSE(manager->HasUnseenMedals());
    EXPECT_FALSE(manager->HasUnseenMajorMedals());
    // The seen flag reaches the save for an owned medal that is not featured, too.
    EXPECT_TRUE(area->GetSavedMedals().at("up").WasSeen);
    EXPECT_FALSE(manager->TutorialCompleted());
    // Succeeds because medals are owned; with an empty collection the call would change nothing.
    manager->TryCompleteTutorial();
    EXPECT_TRUE(manager->TutorialCompleted());
}

}  // namespace
}  // namespace Game
