/*
 * Checks the card keys and the order in which a record changes and tells its views. Journal views
 * write each call as a line of text into one shared list, so a single comparison at the end proves
 * the order, the number of calls and what the record held at each of them.
 */
#include "missions/story/task_card_data.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(TaskCardDataTest, KeysNameTheIdOnlyForSideAndClanRaceMissions) {
    // Quest appears with an id and with none to show that both give the same key.
    const struct {
        TaskCardType type;
        const char* id;
        const char* key;
    } cases[] = {
        {TaskCardType::SideMission, "m7", "SideMission.m7"},
        {TaskCardType::RegattaMission, "r1", "RegattaMission.r1"},
        {TaskCardType::None, "x", "None.x"},
        {TaskCardType::Quest, "Quest_Settler_1", "Quest"},
        {TaskCardType::Quest, "", "Quest"},
        {TaskCardType::Mission, "Level_Harvest_Wood", "Mission"},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(TaskCardData::GetTaskCardKey(c.type, c.id), c.key) << c.id;
    }
}

// Writes what it hears, with the record's field as it was then; it may leave the record, or
// take another view off it, while it is told.
struct Journal final : TaskCardListener {
    // Keeps references to the record and the lines, so both must be declared before the journal
    // and outlive it.
    Journal(TaskCardData& record, std::vector<std::string>& lines, std::string name)
        : record(record)
        , lines(lines)
        , name(std::move(name)) {}

    // Writes the value told and the field side by side: a record that told first and stored later
    // would give different numbers.
    void UpdateValue(int value) override {
        lines.push_back(name + " value " + std::to_string(value) + " field "
                        + std::to_string(record.CurrentValue));
    }

    void
    SetTimeContainer(const std::shared_ptr<const Loomwork::Timer::ITimeContainer>& c) override {
        lines.push_back(name + " timer " + (c == record.TimeContainer ? "set" : "stale"));
    }

    void UpdateState(float delay, TaskCardData& data) override {
        // The delay is written in whole tenths of a second, so 0.4 reads as 4.
        lines.push_back(name + " state " + Runtime::EnumName(data.TaskCardState) + " after "
                        + std::to_string(static_cast<int>(delay * 10)));
        if (leaveOnState != nullptr) {
            record.RemoveTaskCard(*leaveOnState);
        }
    }

    TaskCardData& record;
    std::vector<std::string>& lines;
    std::string name;
    TaskCardListener* leaveOnState = nullptr;
};

TEST(TaskCardDataTest, SettersChangeTheFieldThenTellEachViewOnce) {
    TaskCardData record;
    std::vector<std::string> lines;
    Journal first(record, lines, "first");
    Journal second(record, lines, "second");
    record.AddTaskCard(first);
    // The repeated add must not give "first" a second line for each change.
    record.AddTaskCard(first);
    record.AddTaskCard(second);

    record.UpdateValue(6);
    // Taking the timer away is a change too, and both views hear of it.
    record.SetTimeContainer(nullptr);
    first.leaveOnState = &second;  // the second is gone before its turn
    record.SetState(0.4f, TaskCardStateType::Performed);
    record.RemoveTaskCard(first);
    // No view is left by now, so the field becomes 7 and no line is added.
    record.UpdateValue(7);

    EXPECT_EQ(record.CurrentValue, 7);
    EXPECT_EQ(lines, (std::vector<std::string>{"first value 6 field 6", "second value 6 field 6",
                                               "first timer set", "second timer set",
                                               "first state Performed after 4"}));
}

}  // namespace
}  // namespace Game
