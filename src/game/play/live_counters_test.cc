/*
 * Runs both counters on scene objects, with the game clock set from a known timestamp and a test
 * session providing the save. The countdown tests call Init with offsets from the clock's now and
 * read the text, the interval and the object's active state. The resource test changes the storage
 * and expects the text to follow by itself.
 */
#include "game/play/live_counters.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/clock/time_manager.h"
#include "game/play/play_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// `_text` is the text of the counter built last, so a test reads it after its own call to Counter.
class LiveCountersTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    LiveCountersTest() {
        Restart();
        Testing::InstallSessionRun(_folders, _settings);
        TimeManager::SetUnixTimestamp(1'780'000'000);
        TimeManager::LoadSavedTime();
    }

    template <class T>
    Engine::Ref<T> Counter(bool active) {
        auto object = Engine::SceneObject::Create("Counter");
        // Kept inactive while it is put together, so that the counter has its text before the
        // first OnEnable draws into it.
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        _text = object->AddComponent<Engine::UI::UIText>();
        auto counter = object->AddComponent<T>();
        counter->SetText(_text);
        object->SetActive(active);
        return counter;
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    Engine::Ref<Engine::UI::UIText> _text;
};

TEST_F(LiveCountersTest, TheCountdownShowsItsLargestUnitRoundedUpUntilItChanges) {
    struct Case {
        double secondsLeft;
        const char* text;
        float interval;
    };

    // Each interval is what is left over from the whole units: 61 s is one minute and 1 s, so the
    // text says 2 and changes after 1 s.
    const Case cases[] = {
        {2 * 3600 + 600, "3", 600},        // 2 h 10 min: hours, next in 10 min
        {59, "60", 0},                     // seconds
        {9.5, "10", 0.5f},                 // redrawn after half a second
        {61, "2", 1},                      // minutes
        {1.6 * 86400, "3", 0.6f * 86400},  // 1.6 days show 3
    };
    // Starts inactive, so the check of ActiveSelf below proves that Init activates the object.
    const auto counter = Counter<ShortTimerLiveCounter>(false);
    for (const Case& c : cases) {
        counter->Init(TimeManager::UTCNow().AddSeconds(c.secondsLeft));
        EXPECT_EQ(_text->Text(), c.text) << c.secondsLeft;
        EXPECT_NEAR(counter->UpdateInterval(), c.interval, 0.01f) << c.secondsLeft;
        EXPECT_TRUE(counter->SceneObject()->ActiveSelf());
    }
}

TEST_F(LiveCountersTest, ACountdownThatEndedStopsOnceAndOneWithoutAnEndStopsSilently) {
    const auto counter = Counter<ShortTimerLiveCounter>(false);
    int ended = 0;
    counter->OnTimerEnded.Add([&ended] { ++ended; });
    // Init does not look at whether the end has passed; it draws and activates, and the first
    // Update finds the end.
    counter->Init(TimeManager::UTCNow().AddSeconds(-5));
    EXPECT_TRUE(counter->SceneObject()->ActiveSelf());  // drawn once
    // One frame is enough to end it; the others show that the event is not raised again.
    StepFrames(3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(counter->SceneObject()->ActiveSelf());
    EXPECT_EQ(_text->Text(), "");

    // Enabling redraws, and a redraw without an end time calls Disable directly, which raises no
    // event.
    counter->SceneObject()->SetActive(true);  // no end time: off again at once
    EXPECT_FALSE(counter->SceneObject()->ActiveSelf());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(counter->GetNormalizedTimeLeft(), 0);
}

TEST_F(LiveCountersTest, TheResourceCounterFollowsItsResourceOnly) {
    const auto counter = Counter<ResourceLiveCounter>(true);
    counter->Init(ResourceType::Wood);
    EXPECT_EQ(_text->Text(), "0");
    CurrentSaveArea<ResourceStorageArea>()->AddResource("PlayerStorage", ResourceType::Wood, 4,
                                                        "test");
    // The stone update reaches the same listener and must leave the wood count in the text.
    CurrentSaveArea<ResourceStorageArea>()->AddResource("PlayerStorage", ResourceType::Stone, 9,
                                                        "test");
    EXPECT_EQ(_text->Text(), "4");
}

}  // namespace
}  // namespace Game
