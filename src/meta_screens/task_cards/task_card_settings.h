/*
 * Declares a plain record of colours and the asset class that owns a vector of them. Both describe
 * their members in a static `Fields` tuple that pairs a string key with a member pointer. The
 * vector is filled through that field or by `SetColorSets`, and `GetColorSet` reads it directly,
 * with no index beside it to keep in step.
 */
#pragma once

// The task cards' colour sets, one per colour set type (a mission, a quest, a hub quest, a side
// and a clan-race mission), a data asset of the built-in resources ("TaskCardSettings"). Each
// set colours a card in its three states (open, reward waiting, failed), expanded and collapsed;
// an unauthored colour is white.

#include <tuple>
#include <vector>

#include "missions/story/task_card_data.h"
#include "platform/engine/color.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

struct TaskCardColorset {
    // A set whose type is left unset counts as a Mission set, so a lookup for Mission can find it.
    TaskCardColorSetType ColorSet = TaskCardColorSetType::Mission;
    Engine::Color ProgressBarColor = Engine::Color::White();
    Engine::Color IconBackgroudColor = Engine::Color::White();
    Engine::Color BackgroundColor = Engine::Color::White();
    Engine::Color SideBackgroundColor = Engine::Color::White();
    Engine::Color CollapsedBackgroundColor = Engine::Color::White();
    Engine::Color CollapsedSideBackgroundColor = Engine::Color::White();
    Engine::Color RewardIconBackgroundColor = Engine::Color::White();
    Engine::Color RewardBackgroundColor = Engine::Color::White();
    Engine::Color RewardSideBackgroundColor = Engine::Color::White();
    Engine::Color CollapsedRewardBackgroundColor = Engine::Color::White();
    Engine::Color CollapsedRewardSideBackgroundColor = Engine::Color::White();
    Engine::Color FailedIconBackgroudColor = Engine::Color::White();
    Engine::Color FailedBackgroundColor = Engine::Color::White();
    Engine::Color FailedSideBackgroundColor = Engine::Color::White();
    Engine::Color CollapsedFailedBackgroundColor = Engine::Color::White();
    Engine::Color CollapsedFailedSideBackgroundColor = Engine::Color::White();

    // As a template on `Self`, the body is instantiated only when used, by which time the struct
    // is complete and its member pointers can be formed.
    template <class Self = TaskCardColorset>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The keys are spelled separately from the members, so renaming a member leaves its key as
        // it was. A new colour needs an entry here as well as a member, or it stays out of the
        // tuple.
        return std::tuple{
            Field("_colorSet", &Self::ColorSet),
            Field("_progressBarColor", &Self::ProgressBarColor),
            Field("_iconBackgroudColor", &Self::IconBackgroudColor),
            Field("_backgroundColor", &Self::BackgroundColor),
            Field("_sideBackgroundColor", &Self::SideBackgroundColor),
            Field("_collapsedBackgroundColor", &Self::CollapsedBackgroundColor),
            Field("_collapsedSideBackgroundColor", &Self::CollapsedSideBackgroundColor),
            Field("_rewardIconBackgroundColor", &Self::RewardIconBackgroundColor),
            Field("_rewardBackgroundColor", &Self::RewardBackgroundColor),
            Field("_rewardSideBackgroundColor", &Self::RewardSideBackgroundColor),
            Field("_collapsedRewardBackgroundColor", &Self::CollapsedRewardBackgroundColor),
            Field("_collapsedRewardSideBackgroundColor", &Self::CollapsedRewardSideBackgroundColor),
            Field("_failedIconBackgroudColor", &Self::FailedIconBackgroudColor),
            Field("_failedBackgroundColor", &Self::FailedBackgroundColor),
            Field("_failedSideBackgroundColor", &Self::FailedSideBackgroundColor),
            Field("_collapsedFailedBackgroundColor", &Self::CollapsedFailedBackgroundColor),
            Field("_collapsedFailedSideBackgroundColor",
                  &Self::CollapsedFailedSideBackgroundColor)};
    }
};

class TaskCardSettings final : public Engine::ScriptableObject {
public:
    static constexpr const char* AssetPath = "TaskCardSettings";

    // The first set of `type`, or none.
    [[nodiscard]] const TaskCardColorset* GetColorSet(TaskCardColorSetType type) const;

    // Replaces the whole list. Pointers handed out earlier by `GetColorSet` aim into the old
    // contents and must not be used afterwards.
    void SetColorSets(std::vector<TaskCardColorset> sets) { _colorSets = std::move(sets); }

    template <class Self = TaskCardSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_colorSets", &Self::_colorSets)};
    }

private:
    // Order matters when a type occurs twice: with two Quest sets, the one nearer the front is
    // found and the other is never returned.
    std::vector<TaskCardColorset> _colorSets;
};

// The runtime name nests the set under the settings class, although the C++ struct stands directly
// in the namespace.
RUNTIME_TYPE_NAME(TaskCardColorset, "Game.TaskCardSettings.Colorset")
RUNTIME_TYPE_NAME(TaskCardSettings, "Game.TaskCardSettings")

// The conversions of the asset's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TaskCardColorset);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TaskCardSettings);

}  // namespace Game
