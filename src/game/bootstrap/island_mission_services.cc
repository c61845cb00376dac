/*
 * Keeps the story's task cards and claims their rewards without a card on screen. Adding a card
 * subscribes to its data's changes; once it is performed, a main thread timer runs its reward
 * action. Story dialogs are written to the console and closed at once.
 */
#include "game/bootstrap/island_mission_services.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/main_thread_context.h"

namespace Game {

// The change handlers capture this object and its cards, so they must go first. Clearing the kept
// flag makes timers still pending do nothing.
IslandMissionServices::~IslandMissionServices() {
    for (const std::unique_ptr<Card>& card : _cards) {
        card->data->Changed.Remove(card->changed);
        *card->kept = false;
    }
}

void IslandMissionServices::AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool) {
    // The same data added twice would get a second subscription and a second claim.
    if (!data || std::any_of(_cards.begin(), _cards.end(),
                             [&](const std::unique_ptr<Card>& card) { return card->data == data; })) {
        return;
    }
    // Cards are held by pointer so that the reference captured below stays valid when the vector
    // grows.
    Card& card = *_cards.emplace_back(std::make_unique<Card>());
    card.data = data;
    card.changed = data->Changed.Add([this, &card](float delay) { OnChanged(card, delay); });
    // A card that arrives performed (its mission was done before it started) claims as well.
    OnChanged(card, 0);
}

void IslandMissionServices::RemoveTaskCardData(TaskCardType type, const std::string& missionId) {
    std::erase_if(_cards, [&](const std::unique_ptr<Card>& card) {
        if (card->data->Type != type || card->data->MissionId != missionId) {
            return false;
        }
        card->data->Changed.Remove(card->changed);
        *card->kept = false;
        return true;
    });
}

void IslandMissionServices::ShowDialog(std::vector<StartReverieMessage> lines,
                                       std::function<void()> closed) {
    for (const StartReverieMessage& line : lines) {
        Runtime::Console::Log("Story dialog: " + Runtime::EnumName(line.NpcType()) + ": "
                              + line.Text());
    }
    closed();
}

void IslandMissionServices::OnChanged(Card& card, float delay) {
    const TaskCardData& data = *card.data;
    // The flag is never reset, so a card schedules one claim however often its data changes.
    if (card.claimScheduled || data.TaskCardState != TaskCardStateType::Performed
        || !data.IsAutoGetReward || !data.GetRewardAction) {
        return;
    }
    card.claimScheduled = true;
    // Seconds become nanoseconds: 1.5 adds 1500000000, while a negative delay counts as 0.
    const auto due = Runtime::Clock::MonotonicNanoseconds()
                     + static_cast<std::int64_t>(std::llround(std::max(delay, 0.0f) * 1e9));
    // Captures no pointer to this object, so the timer may fire after it is gone.
    Runtime::MainThreadContext::AddTimer(
        due, [weak = std::weak_ptr<TaskCardData>(card.data), kept = card.kept] {
            const std::shared_ptr<TaskCardData> claimed = weak.lock();
            if (claimed && *kept) {
                claimed->GetRewardAction([] {});
            }
        });
}

}  // namespace Game
