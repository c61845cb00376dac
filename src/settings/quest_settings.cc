/*
 * Answers lookups over the authored quests, quest sequences and quest NPCs, and checks that data
 * for the editor. The lookups are linear scans of the section's lists, some returning pointers
 * into them and others copies. The GameSettings methods forward to the section, so game code and
 * the tools read the same data. Building a quest's messages goes back through the global
 * GameSettings to find the speaker, so the settings have to be available by then. The tools
 * collect their text over all entries and write it to the console at the end.
 */
#include "settings/quest_settings.h"

#include <algorithm>
#include <map>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

using Quests = GameSettings::QuestSettings;
using Quest = GameSettings::QuestMissionDescriptor;
using Sequence = GameSettings::QuestSequenceDescriptor;

namespace {

// Works on any list whose entries have Id(): quests, sequences, sequence icons and NPCs. The first
// entry with the id wins, and the result is null when there is none.
template <class List>
auto FirstQuestWithId(List& list, std::string_view id) {
    return FirstMatch(list, [id](const auto& entry) { return entry.Id() == id; });
}

// Whether the products section has an icon for the blueprint.
bool HasBlueprintIcon(const GameSettings& settings, std::string_view blueprint) {
    // The blueprint's id is looked up among the product icons. An entry whose icon reference has
    // an empty name counts as having no icon.
    const SpriteReference* icon = settings.ProductsSettings().GetProductIcon(blueprint);
    return icon != nullptr && !icon->Name().empty();
}

}  // namespace

// Resources or equipment make a reward valid in either mode; a blueprint counts only when
// `skipBlueprint` is false. A reward holding just a blueprint is therefore invalid for
// IsValid(true) and valid for IsValid(false), and CheckQuestSequinces relies on that difference.
bool GameSettings::QuestReward::IsValid(bool skipBlueprint) const {
    if (!_resources.empty() || !_equipmentItems.empty()) {
        return true;
    }
    return !skipBlueprint && !_blueprint.empty();
}

// The key stem comes from the quest task: with the task "build_hut" and a count of 2, the texts
// are build_hut_start_message_0_key and build_hut_start_message_1_key.
std::vector<StartReverieMessage> Quest::GetStartMessages(std::string_view owner) const {
    return GetMessages(owner, _questTask + "_start_message", _startMessageCount);
}

// Same scheme as the start messages, with its own stem and its own count.
std::vector<StartReverieMessage> Quest::GetCompleteMessages(std::string_view owner) const {
    return GetMessages(owner, _questTask + "_complete_message", _completeMessageCount);
}

// The owner decides only who speaks; the text keys depend on the template and the index alone. A
// count of zero or less gives an empty list.
std::vector<StartReverieMessage> Quest::GetMessages(std::string_view owner,
                                                    std::string_view keyTemplate, int count) {
    const NPCQuestDescriptor* npc =
        GameSettings::Get().GetQuestSettings().GetQuestQuestNPCDescriptor(owner);
    // An owner without an NPC entry is not an error: the Princess speaks instead.
    const AINPCType speaker = npc == nullptr ? AINPCType::Princess : npc->NpcType();
    std::vector<StartReverieMessage> messages;
    for (int i = 0; i < count; ++i) {
        messages.emplace_back(Runtime::Format("{0}_{1}_key", keyTemplate, i), speaker,
                              ChatMessageOrientation::Right);
    }
    return messages;
}

// Compares the position of the first match with the size: in a sequence of three, the quest at
// index 2 gives 2 + 1 == 3. An id that is not found counts as position -1, so the sum is 0 and
// equals the size only for a sequence without quests.
bool Sequence::IsLastQuestInSequence(std::string_view questId) const {
    const auto found = std::find(_quests.begin(), _quests.end(), questId);
    const auto position = found == _quests.end() ? -1 : found - _quests.begin();
    return position + 1 == static_cast<std::ptrdiff_t>(_quests.size());
}

bool Sequence::IsFirstQuestInSequence(std::string_view questId) const {
    // The emptiness test has to come first, since front() on an empty vector is undefined.
    return !_quests.empty() && _quests.front() == questId;
}

const std::string& GameSettings::NPCQuestDescriptor::QuestRewardMessageKey() const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string fallback = "quest_reward_message_key";
    return _questRewardMessageKey.empty() ? fallback : _questRewardMessageKey;
}

std::string_view GameSettings::NPCQuestDescriptor::Location() const {
    // Takes the id up to the first underscore. Without one, find() gives npos and substr() keeps
    // the whole id, so "Princess" and "Level_3" both map to "Level", and "UL_2" maps to
    // "UndergroundLevel". Any other prefix gives an empty location. The results are views of
    // literals, so they do not depend on the descriptor's lifetime.
    const std::string_view first = std::string_view(_id).substr(0, _id.find('_'));
    if (first == "Level" || first == "Princess") {
        return "Level";
    }
    return first == "UL" ? "UndergroundLevel" : "";
}

// While quests are disabled no id is found. `descriptor` is overwritten in either case, with a
// default one when there is no match, and the result is the validity of what was written. An entry
// that exists but is not valid thus gives false too.
bool Quests::TryGetQuest(std::string_view id, QuestMissionDescriptor& descriptor) const {
    const QuestMissionDescriptor* quest = _questsEnabled ? FirstQuestWithId(_quests, id) : nullptr;
    descriptor = quest == nullptr ? QuestMissionDescriptor() : *quest;
    return descriptor.IsValid();
}

// Success here means that an entry matched. Unlike TryGetQuest, neither the enabled switch nor the
// quest's validity is consulted.
bool Quests::TryGetQuestWithBlueprint(std::string_view blueprint,
                                      QuestMissionDescriptor& descriptor) const {
    const QuestMissionDescriptor* quest = FirstMatch(
        _quests, [blueprint](const auto& entry) { return entry.Blueprint() == blueprint; });
    descriptor = quest == nullptr ? QuestMissionDescriptor() : *quest;
    return quest != nullptr;
}

// The result follows the order of the settings, not of `questIds`: asking for B, A where A is
// authored first gives A, B. Ids without a quest are left out silently, and repeating an id in
// `questIds` does not repeat its quest.
std::vector<Quest> Quests::GetQuests(const std::vector<std::string>& questIds) const {
    std::vector<QuestMissionDescriptor> quests;
    for (const QuestMissionDescriptor& quest : _quests) {
        if (ListContains(questIds, quest.Id())) {
            quests.push_back(quest);
        }
    }
    return quests;
}

// If a quest is listed in several sequences, the first sequence in authored order is returned.
const Sequence* Quests::GetQuestSequenceOfQuest(std::string_view questId) const {
    return FirstMatch(_questSequences, [questId](const auto& sequence) {
        return ListContains(sequence.QuestsIds(), questId);
    });
}

const Sequence* Quests::GetQuestSequence(std::string_view sequenceId) const {
    return FirstQuestWithId(_questSequences, sequenceId);
}

// Icons live in a content list apart from the sequences, so a sequence may exist and still give
// null here.
const SpriteReference* Quests::GetQuestSequenceIcon(std::string_view sequenceId) const {
    const QuestSequenceContentDescriptor* content =
        FirstQuestWithId(_questSequenceContent, sequenceId);
    return content == nullptr ? nullptr : &content->Icon();
}

const GameSettings::NPCQuestDescriptor*
Quests::GetQuestQuestNPCDescriptor(std::string_view owner) const {
    return FirstQuestWithId(_npcs, owner);
}

bool Quests::IsLocationWithQuestTaskCardPriority(std::string_view location) const {
    return ListContains(_locationsWithQuestTaskCardPriority, location);
}

// Returns copies; changing them leaves the settings as they are.
std::vector<Sequence> Quests::GeneratedQuestSequences() const {
    std::vector<QuestSequenceDescriptor> generated;
    for (const QuestSequenceDescriptor& sequence : _questSequences) {
        if (sequence.IsGeneratedQuest()) {
            generated.push_back(sequence);
        }
    }
    return generated;
}

// The flattening forwarders of GameSettings.

bool GameSettings::QuestsEnabled() const {
    return GetQuestSettings().QuestsEnabled();
}

bool GameSettings::IgnoreQuestsInfo() const {
    return GetQuestSettings().IgnoreQuestsInfo();
}

const std::string& GameSettings::QuestStartAfterMission() const {
    return GetQuestSettings().QuestStartAfterMission();
}

const std::string& GameSettings::TradePortStartingQuest() const {
    return GetQuestSettings().TradePortStartingQuest();
}

const std::string& GameSettings::KeeperQuestStartAfterMission() const {
    return GetQuestSettings().KeeperQuestStartAfterMission();
}

const std::string& GameSettings::KeeperQuestStartAfterQuestSequence() const {
    return GetQuestSettings().KeeperQuestStartAfterQuestSequence();
}

// This and the other list getters return references into the section, so they show later changes
// to it and must not outlive it.
const std::vector<Quest>& GameSettings::Quests() const {
    return GetQuestSettings().Quests();
}

const std::vector<Sequence>& GameSettings::QuestSequences() const {
    return GetQuestSettings().QuestSequences();
}

const std::vector<std::string>& GameSettings::QuestNpcs() const {
    return GetQuestSettings().QuestNpcs();
}

int GameSettings::MaxAwailableQuests() const {
    return GetQuestSettings().MaxAwailableQuests();
}

bool GameSettings::EnableQuestValidation() const {
    return GetQuestSettings().EnableQuestValidation();
}

bool GameSettings::QuestHintInAllLocations() const {
    return GetQuestSettings().QuestHintInAllLocations();
}

bool GameSettings::AllowGeneratedQuestRestart() const {
    return GetQuestSettings().AllowGeneratedQuestRestart();
}

// As in the section's method, `descriptor` is overwritten even when the result is false.
bool GameSettings::TryGetQuest(std::string_view id, QuestMissionDescriptor& descriptor) const {
    return GetQuestSettings().TryGetQuest(id, descriptor);
}

std::optional<Quest> GameSettings::TryGetQuestWithBlueprint(std::string_view blueprintId) const {
    // Turns the section's flag and output parameter into an optional, so a caller cannot read the
    // default quest of a failed lookup by mistake.
    QuestMissionDescriptor quest;
    if (!GetQuestSettings().TryGetQuestWithBlueprint(blueprintId, quest)) {
        return std::nullopt;
    }
    return quest;
}

std::vector<Quest> GameSettings::GetQuests(const std::vector<std::string>& questIds) const {
    return GetQuestSettings().GetQuests(questIds);
}

const Sequence* GameSettings::GetQuestSequenceOfQuest(std::string_view questId) const {
    return GetQuestSettings().GetQuestSequenceOfQuest(questId);
}

const Sequence* GameSettings::GetQuestSequence(std::string_view sequenceId) const {
    return GetQuestSettings().GetQuestSequence(sequenceId);
}

const SpriteReference* GameSettings::GetQuestSequenceIcon(std::string_view sequenceId) const {
    return GetQuestSettings().GetQuestSequenceIcon(sequenceId);
}

const GameSettings::NPCQuestDescriptor*
GameSettings::GetQuestQuestNPCDescriptor(std::string_view owner) const {
    return GetQuestSettings().GetQuestQuestNPCDescriptor(owner);
}

bool GameSettings::IsLocationWithQuestTaskCardPriority(std::string_view location) const {
    return GetQuestSettings().IsLocationWithQuestTaskCardPriority(location);
}

std::vector<Sequence> GameSettings::GeneratedQuestSequences() const {
    return GetQuestSettings().GeneratedQuestSequences();
}

// The editor tools over the quests; they only log.

void GameSettings::CreateQuestLocalizationList() const {
    std::string text;
    // One key per line. For each sequence the order is its name, its description, then for each
    // quest the task, the start messages and the complete messages.
    const auto addKey = [&text](std::string_view key) {
        text.append(key);
        text.push_back('\n');
    };
    for (const QuestSequenceDescriptor& sequence : QuestSequences()) {
        addKey(sequence.SequenceNameKey());
        addKey(sequence.SequenceDescriptionKey());
        for (const std::string& id : sequence.QuestsIds()) {
            QuestMissionDescriptor quest;
            // The lookup also fails for a quest that is not valid, and for every quest while
            // quests are disabled, so those are logged here as well. The quest is skipped and the
            // list goes on.
            if (!TryGetQuest(id, quest)) {
                Runtime::Console::LogError("Quest " + id + " was not found.");
                continue;
            }
            addKey(quest.QuestTaskKey());
            // No owner is needed, because only the text keys are used and the owner affects just
            // the speaker.
            for (const StartReverieMessage& line : quest.GetStartMessages({})) {
                addKey(line.Text());
            }
            for (const StartReverieMessage& line : quest.GetCompleteMessages({})) {
                addKey(line.Text());
            }
        }
    }
    Runtime::Console::Log(text);
}

void GameSettings::CheckPurchaseQuests() const {
    std::string text;
    for (const QuestMissionDescriptor& quest : Quests()) {
        if (quest.Type() != QuestMissionType::Purchase) {
            continue;
        }
        // The blueprint is checked first, since the icon is looked up by its id. A quest gets at
        // most one line.
        if (quest.Blueprint().empty()) {
            text += quest.Id() + " has no blueprint\n";
        } else if (!HasBlueprintIcon(*this, quest.Blueprint())) {
            text += quest.Id() + " has no icon\n";
        }
    }
    Runtime::Console::Log(text.empty() ? "All purchase quests have blueprints and icons." : text);
}

namespace {

// The findings about the type of one quest, the last checks of a sequence's quest.
std::vector<const char*> TypeFindings(const GameSettings& settings, const Quest& quest) {
    // Each text starts with a space because the caller appends it directly to the quest id. An
    // empty list means that the type has nothing to report.
    switch (quest.Type()) {
    case QuestMissionType::CollectResources:
        if (quest.ResourceType() == ResourceType::None || quest.ResourceCount() < 1) {
            return {" error: Resource set is incorrect"};
        }
        return {};
    case QuestMissionType::BringResources:
        // Reported whatever the quest contains, as the type itself is not accepted in a sequence.
        return {" error: BringResources is bad quest type"};
    case QuestMissionType::Purchase:
        if (quest.Blueprint().empty()) {
            return {" error: Has no blueprint"};
        }
        if (!HasBlueprintIcon(settings, quest.Blueprint())) {
            return {" error: Has no icon"};
        }
        return {};
    case QuestMissionType::UpgradeAnyDedicatedFactory:
        if (quest.UpgradeType() == UpgradeType::None) {
            return {" error: Upgrade type is incorrect"};
        }
        return {};
    // Both kill types need a count, and KillEnemyType also needs an enemy type. The two checks are
    // independent, so a KillEnemyType quest with count 0 and no enemy type yields two findings.
    case QuestMissionType::KillEnemies:
    case QuestMissionType::KillEnemyType: {
        std::vector<const char*> findings;
        // For the kill types the resource count holds the number of enemies.
        if (quest.ResourceCount() < 1) {
            findings.push_back(" error: Enemy count is incorrect");
        }
        if (quest.Type() == QuestMissionType::KillEnemyType
            && quest.EnemyType() == AIEnemyType::None) {
            findings.push_back(" error: Enemy type is incorrect");
        }
        return findings;
    }
    case QuestMissionType::RescueNPC:
    case QuestMissionType::UpgradeTradePortProduction:
        return {};
    // Empty ends up here. A type added to the enum is also reported here until it gets a case of
    // its own.
    default:
        return {" error: Quest type not specified or unknown quest type"};
    }
}

}  // namespace

void GameSettings::CheckQuestSequinces() const {
    // Holds pointers into the quest list, which stays unchanged during the check. With duplicate
    // ids the last quest is the one checked, whereas TryGetQuest returns the first.
    std::map<std::string, const QuestMissionDescriptor*, std::less<>> byId;
    for (const QuestMissionDescriptor& quest : Quests()) {
        byId[quest.Id()] = &quest;  // a later duplicate replaces an earlier one
    }
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // address taken for `next` below needs the stored quest. An id without a quest throws, which
    // ends the whole check before anything is logged.
    const auto quest = [&byId](const std::string& id) -> const QuestMissionDescriptor& {
        const auto found = byId.find(id);
        if (found == byId.end()) {
            throw Runtime::KeyNotFoundException("The given key '" + id
                                                + "' was not present in the dictionary.");
        }
        return *found->second;
    };

    std::string text;
    for (const QuestSequenceDescriptor& sequence : QuestSequences()) {
        const std::vector<std::string>& ids = sequence.QuestsIds();
        const bool generated = sequence.IsGeneratedQuest();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const QuestMissionDescriptor& current = quest(ids[i]);
            // Null marks the last quest of the sequence. `addPair` dereferences it, so each use of
            // `addPair` is guarded by a null check.
            const QuestMissionDescriptor* next = i + 1 < ids.size() ? &quest(ids[i + 1]) : nullptr;
            const auto add = [&](const char* message) {
                text += sequence.Id() + ": " + current.Id() + message + "\n";
            };
            const auto addPair = [&](const char* message) {
                text += sequence.Id() + ": " + current.Id() + " --> " + next->Id() + message + "\n";
            };
            const bool completesItself = current.Autocomplete();
            // Within a sequence the first quest has to be started from outside and the later ones
            // start by themselves; this check and the next one cover the two halves of that rule.
            if (i > 0 && !current.Autostart()) {
                add(" error: Not first quest should autostart");
            }
            if (i == 0 && current.Autostart()) {
                add(" error: First in sequence autostart");
            }
            // The blueprint is left out of this test, so an autocomplete quest may carry a
            // blueprint but no resources or equipment.
            if (completesItself && current.Reward().IsValid(true)) {
                add(" error: Autocomplete quest has reward");
            }
            // An autocomplete quest leads straight on to the next one, so both have to be in the
            // same location. The last quest has no successor and is exempt.
            if (completesItself && next != nullptr && current.Location() != next->Location()) {
                addPair(" error: Autocomplete with next quest in other location");
            }
            if (completesItself && current.CompleteMessageCount() > 0) {
                add(" error: Autocomplete quest has complete messages");
                // When a quest follows, the same finding is written a second time as a pair,
                // naming both quests.
                if (next != nullptr) {
                    addPair(" error: Possibly autocomplete quest has complete messages");
                }
            }
            // Here a blueprint alone is enough of a reward.
            if (!completesItself && !current.Reward().IsValid(false)) {
                add(" error: Not autocomplete quest has no reward");
            }
            // Generated sequences are excused from start messages, and further down from final
            // complete messages. The other checks apply to them too.
            if (!generated && i == 0 && current.StartMessageCount() <= 0) {
                add(" error: First quest has no start messages.");
            }
            // The following quest is also reported on its own in the next pass of the loop, so one
            // missing autostart after an autocomplete quest gives two lines.
            if (next != nullptr && completesItself && !next->Autostart()) {
                addPair(" error: Autocomplete mismatch");
            }
            if (next == nullptr) {
                if (!generated && current.CompleteMessageCount() <= 0) {
                    add(" error: Final quest has no complete messages.");
                }
                // A sequence of one quest that autostarts gets this line in addition to the one
                // for a first quest that autostarts.
                if (i == 0 && current.Autostart()) {
                    add(" error: Single in sequence autocomplete");
                }
                // Together with the autocomplete check above, a last quest that completes itself
                // passes only if its reward is a blueprint and nothing else. A last quest that
                // does not complete itself and has no reward gets two lines.
                if (!current.Reward().IsValid(false)) {
                    add(" error: Final quest has no reward");
                }
            }
            // The type checks come last, so the findings of one quest stay together in the log.
            for (const char* finding : TypeFindings(*this, current)) {
                add(finding);
            }
        }
    }
    // All findings go out as one error entry; an ordinary message confirms that the check ran and
    // found nothing.
    if (text.empty()) {
        Runtime::Console::Log("Sequences has been checked.");
    } else {
        Runtime::Console::LogError(text);
    }
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::QuestSettings)

RUNTIME_ENUM_MEMBERS(QuestMissionType, Empty, CollectResources, BringResources, RescueNPC, Purchase,
                     UpgradeTradePortProduction, UpgradeAnyDedicatedFactory, KillEnemies,
                     KillEnemyType, TravelToLocation)

RUNTIME_ENUM_MEMBERS(QuestOwnerType, Princess, Adult, Child, Keeper)

}  // namespace Game
