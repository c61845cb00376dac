/*
 * Checks the workers label against a real save record, covering its factor of three, its follow
 * switch and counts at the edges of the integer range. The fixture installs the save and records
 * the texts announced through Changed. Counter builds a label on demand, so a test can fill the
 * record before the first read.
 */
#include "hud/island/workers_counter.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"
#include "settings/resource_collector_settings.h"

namespace Game {
namespace workers_counter_test {

using Kind = AIResourceCollectorType;

class WorkersCounterTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    WorkersCounterTest() {
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        // Subscribed before a counter exists, so the text written on enabling is recorded too.
        _told = WorkersCounter::Changed().Subscribe(
            [this](const WorkersCounter& counter) { _texts.push_back(counter.Text()); });
    }

    // The save's record as a hostile file may hold it.
    static void Store(std::initializer_list<std::pair<Kind, std::int32_t>> counts) {
        SettlementWorkerContainer::Workers workers;
        for (const auto& [kind, count] : counts) {
            // A kind listed twice keeps its last count.
            workers.insert_or_assign(kind, count);
        }
        Workers().SetWorkers(workers);
    }

    static SettlementWorkerContainer& Workers() {
        return CurrentSaveArea<TradePortArea>()->GetSettlementWorkerContainer("Level");
    }

    // The label as a scene lays it out: a text and the follow switch.
    Engine::Ref<WorkersCounter> Counter(bool autoUpdate) {
        const auto object = Engine::SceneObject::Create("WorkersCounter");
        // Inactive until SetParts has run, because OnEnable reads both the label and the switch.
        object->SetActive(false);
        // Each call points _label at the newest counter's text; an earlier counter keeps its own.
        _label = object->AddComponent<Engine::UI::UIText>();
        const auto counter = object->AddComponent<WorkersCounter>();
        counter->SetParts(_label, autoUpdate);
        object->SetActive(true);
        return counter;
    }

    Engine::Ref<Engine::UI::UIText> _label;
    std::vector<std::string> _texts;
    // Declared after _texts, so the callback is dropped before the vector it fills.
    Runtime::ScopedSubscription _told;
};

// Three a worker: two show 6, a third follows while enabled and only with its switch on.
TEST_F(WorkersCounterTest, TheLabelShowsThreeAWorkerAndFollowsWhileSwitchedOn) {
    Workers().AddSettlementWorker(Kind::WoodCollector);
    Workers().AddSettlementWorker(Kind::StoneCollector);
    const auto counter = Counter(true);
    EXPECT_EQ(_label->Text(), "6");
    Workers().AddSettlementWorker(Kind::WoodCollector);
    EXPECT_EQ(_label->Text(), "9");
    counter->SceneObject()->SetActive(false);
    // Nobody listens now, so the label stays at 9; enabling reads four workers and writes 12.
    Workers().AddSettlementWorker(Kind::WoodCollector);
    EXPECT_EQ(_label->Text(), "9");
    counter->SceneObject()->SetActive(true);
    EXPECT_EQ(_label->Text(), "12");
    // The worker added while disabled left no entry of its own.
    EXPECT_EQ(_texts, (std::vector<std::string>{"6", "9", "12"}));

    _texts.clear();
    const auto fixed = Counter(false);
    EXPECT_EQ(_label->Text(), "12");
    Workers().AddSettlementWorker(Kind::StoneCollector);
    // A fifth worker would make 15, so 12 shows that this counter did not follow.
    EXPECT_EQ(_label->Text(), "12");
    EXPECT_EQ(fixed->Text(), "12");
}

// A hostile save's counts neither go negative nor wrap: the label and the event saturate.
TEST_F(WorkersCounterTest, HugeAndNegativeCountsSaturate) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    Store({{Kind::WoodCollector, kMax}, {Kind::StoneCollector, -4}});
    Counter(true);
    // The total is so large that three times it passes the int32 maximum, and the label stops
    // there.
    EXPECT_EQ(_label->Text(), std::to_string(kMax));
    Workers().AddSettlementWorker(Kind::IronOreCollector);
    EXPECT_EQ(_label->Text(), std::to_string(kMax));
    Store({{Kind::StoneCollector, -4}});
    Workers().AddSettlementWorker(Kind::WoodCollector);
    // The negative count adds nothing: one worker gives 3, where a plain sum of -4 and 1 would
    // give -9.
    EXPECT_EQ(_label->Text(), "3");
}

}  // namespace workers_counter_test
}  // namespace Game
