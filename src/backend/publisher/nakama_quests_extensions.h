#pragma once

// The publisher's quests, taken by a subject (a user or a group) under a quest profile: the
// profiles, the subject's quests (plain, or typed with their task, reward and custom data read
// into given types), taking, resetting the timer, declining and completing a quest, the subject's
// limits, and two development calls. Ids go into queries as escaped values and into bodies as
// JSON strings.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gameserver/i_client.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/task.h"

namespace Quillbay::Services::Quests {

enum class QuestSubjectType : int {
    Undefined = 0,
    Group = 1,
    User = 2,
};

struct QuestBaseModel {
    std::string Id;
    std::string TemplateId;
    std::string SlotId;
    std::string OwnerId;
    std::string SubjectId;
    std::string ProfileId;
    Runtime::DateTime StartTime;
    Runtime::DateTime TakenTime;
    std::string Name;
    int Duration = 0;
    int Status = 0;
    bool WasReset = false;
};

// The three parts as JSON object texts (empty when absent).
struct QuestModel : QuestBaseModel {
    std::string Task;
    std::string Reward;
    std::string CustomData;
};

template <class TTask, class TReward, class TCustomData>
struct TypedQuestModel : QuestBaseModel {
    TTask Task{};
    TReward Reward{};
    TCustomData CustomData{};
};

struct CommonQuestTask {
    int Target = 0;
    std::string Parameter;
    // Every other member of the task, as JSON text by name.
    std::map<std::string, std::string> Extra;
};

template <class T>
struct CommonQuestReward {
    int Scores = 0;
    T Resources{};
};

struct QuestsInfoModel {
    int QuestsLeft = 0;
    int PaidQuestsTaken = 0;
};

struct QuestsProfileSettings {
    std::string MainLeaderboardId;
    std::vector<std::string> SecondaryLeaderboardIds;
    std::string TimeToResetDailyLimits;
    int AnchorLevelLimit = 0;
    int QuestsCooldown = 0;
    std::map<int, int> QuestsRestrictions;
};

struct QuestsProfile {
    std::string Id;
    std::string Name;
    QuestSubjectType Subject = QuestSubjectType::Undefined;
    QuestsProfileSettings Settings;
};

struct ResetQuestTimerResponseModel {
    bool Success = false;
};

// A typed part read from its JSON text: overloads for the common task, the common reward, plain
// JSON text, texts and numbers; a caller's own type adds an overload of its own.
void ReadQuestPart(const std::string& json, CommonQuestTask& value);
void ReadQuestPart(const std::string& json, std::string& value);
void ReadQuestPart(const std::string& json, int& value);
// The reward's "scores" and its "resources" as JSON text.
std::pair<int, std::string> SplitQuestReward(const std::string& json);

template <class T>
void ReadQuestPart(const std::string& json, CommonQuestReward<T>& value) {
    auto [scores, resources] = SplitQuestReward(json);
    value.Scores = scores;
    ReadQuestPart(resources, value.Resources);
}

template <class TTask, class TReward, class TCustomData>
TypedQuestModel<TTask, TReward, TCustomData> ToTyped(QuestModel quest) {
    TypedQuestModel<TTask, TReward, TCustomData> typed;
    static_cast<QuestBaseModel&>(typed) = std::move(static_cast<QuestBaseModel&>(quest));
    ReadQuestPart(quest.Task, typed.Task);
    ReadQuestPart(quest.Reward, typed.Reward);
    ReadQuestPart(quest.CustomData, typed.CustomData);
    return typed;
}

}  // namespace Quillbay::Services::Quests

namespace Quillbay::Services {

class NakamaQuestsExtensions {
public:
    using ClientPtr = std::shared_ptr<::Nakama::IClient>;
    using SessionPtr = ::Nakama::SessionPtr;
    using Token = Runtime::CancellationToken;
    using QuestModel = Quests::QuestModel;

    static Runtime::Task<std::vector<Quests::QuestsProfile>>
    ListQuestsProfilesAsync(ClientPtr client, SessionPtr session, Token token = {});
    static Runtime::Task<std::vector<QuestModel>>
    ListQuestsAsync(ClientPtr client, SessionPtr session, std::string subjectId,
                    std::string profileId, Token token = {});

    template <class TTask, class TReward, class TCustomData>
    static Runtime::Task<std::vector<Quests::TypedQuestModel<TTask, TReward, TCustomData>>>
    ListQuestsAsync(ClientPtr client, SessionPtr session, std::string subjectId,
                    std::string profileId, Token token = {}) {
        co_return Typed<TTask, TReward, TCustomData>(
            co_await ListQuestsAsync(std::move(client), std::move(session), std::move(subjectId),
                                     std::move(profileId), token));
    }

    static Runtime::Task<std::vector<QuestModel>>
    TakeQuestAsync(ClientPtr client, SessionPtr session, std::string questId, std::string subjectId,
                   std::string profileId, bool force, Token token = {});

    // Checks only "questId" and "subjectId" before the request.
    template <class TTask, class TReward, class TCustomData>
    static Runtime::Task<std::vector<Quests::TypedQuestModel<TTask, TReward, TCustomData>>>
    TakeQuestAsync(ClientPtr client, SessionPtr session, std::string questId, std::string subjectId,
                   std::string profileId, bool force, Token token = {}) {
        co_return Typed<TTask, TReward, TCustomData>(co_await TakeQuestCoreAsync(
            std::move(client), std::move(session), std::move(questId), std::move(subjectId),
            std::move(profileId), force, false, token));
    }

    static Runtime::Task<Quests::ResetQuestTimerResponseModel>
    ResetQuestTimerAsync(ClientPtr client, SessionPtr session, std::string questId,
                         std::string subjectId, std::string profileId, Token token = {});
    static Runtime::Task<> DeclineQuestAsync(ClientPtr client, SessionPtr session,
                                             std::string questId, std::string subjectId,
                                             std::string profileId, Token token = {});
    static Runtime::Task<> CompleteQuestAsync(ClientPtr client, SessionPtr session,
                                              std::string questId, std::string subjectId,
                                              std::string profileId, Token token = {});
    static Runtime::Task<Quests::QuestsInfoModel>
    GetQuestsInfoAsync(ClientPtr client, SessionPtr session, std::string subjectId,
                       std::string profileId, Token token = {});
    static Runtime::Task<> Dev_RemoveAllQuestsSinceLastReset(ClientPtr client, SessionPtr session,
                                                             std::string subjectId,
                                                             std::string profileId,
                                                             Token token = {});
    static Runtime::Task<> Dev_MoveAllQuestsToPast(ClientPtr client, SessionPtr session,
                                                   int periodHours, Token token = {});

private:
    template <class TTask, class TReward, class TCustomData>
    static std::vector<Quests::TypedQuestModel<TTask, TReward, TCustomData>>
    Typed(std::vector<QuestModel> quests) {
        std::vector<Quests::TypedQuestModel<TTask, TReward, TCustomData>> typed;
        typed.reserve(quests.size());
        for (QuestModel& quest : quests) {
            typed.push_back(Quests::ToTyped<TTask, TReward, TCustomData>(std::move(quest)));
        }
        return typed;
    }

    static Runtime::Task<std::vector<QuestModel>>
    TakeQuestCoreAsync(ClientPtr client, SessionPtr session, std::string questId,
                       std::string subjectId, std::string profileId, bool force, bool checkProfile,
                       Token token);
};

}  // namespace Quillbay::Services
