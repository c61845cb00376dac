/*
 * Answers lookups over an island scene's links, receivers, gates and quest points, and works out
 * from the save what the current mission asks for and how much of the island is bought. Single
 * receiver and gate lookups take the first match in list order and give null when nothing fits.
 * Requirements pass through one merge rule that keeps the largest amount per resource, not the
 * sum. A mission's cost is read off a temporary copy that is destroyed before the method returns.
 * Purchase progress is written back to the save and can mark the island completed.
 */
#include "missions/story/island_missions_set.h"

#include <algorithm>

#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/conditions/collect_resource_set_mission_condition.h"
#include "missions/story/mission.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/islands_area.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/products_settings.h"
#include "settings/resource_extensions.h"
#include "world/location.h"

namespace Game {

std::string IslandMissionsSet::LevelName() const {
    return !_missionLevelOverride.empty() ? _missionLevelOverride : SceneObject()->Scene().Name();
}

IslandMissionLink* IslandMissionsSet::GetLink(const std::string& id) {
    if (id.empty()) {
        return nullptr;
    }
    // The map is built on the first lookup from the ids the links have at that moment, so a link
    // renamed later is still found under its old id until SetMissionLinks drops the map.
    if (!_missionLinksCache) {
        _missionLinksCache.emplace();
        for (const auto& link : _missionLinks) {
            if (link) {
                // When two links share an id, emplace keeps the one that comes first in the list.
                _missionLinksCache->emplace(link->Id(), link);
            }
        }
    }
    const auto found = _missionLinksCache->find(id);
    // The reference is tested again because a link can be destroyed after the map was built.
    return found != _missionLinksCache->end() && found->second ? found->second.Get() : nullptr;
}

void IslandMissionsSet::SetMissionLinks(std::vector<Engine::Ref<IslandMissionLink>> links) {
    _missionLinks = std::move(links);
    // Without this reset, GetLink would go on answering from the previous list.
    _missionLinksCache.reset();
}

namespace {

template <class Predicate>
std::vector<IslandReceiver*> ReceiversWhere(const IslandMissionsSet::ReceiverList& receivers,
                                            Predicate&& predicate) {
    std::vector<IslandReceiver*> found;
    for (const auto& receiver : receivers) {
        if (receiver && predicate(*receiver)) {
            found.push_back(receiver.Get());
        }
    }
    return found;
}

template <class Predicate>
IslandReceiver* FirstReceiverWhere(const IslandMissionsSet::ReceiverList& receivers,
                                   Predicate&& predicate) {
    for (const auto& receiver : receivers) {
        if (receiver && predicate(*receiver)) {
            return receiver.Get();
        }
    }
    return nullptr;
}

}  // namespace

std::vector<IslandReceiver*>
IslandMissionsSet::GetResourceReceiversByMask(std::string_view mask) const {
    // The mask is a plain substring of the product id, not a pattern; an empty mask matches every
    // receiver still present.
    return ReceiversWhere(_receivers, [mask](const IslandReceiver& receiver) {
        return receiver.ProductId().find(mask) != std::string::npos;
    });
}

IslandReceiver* IslandMissionsSet::GetResourceReceiverByMask(std::string_view mask) const {
    return FirstReceiverWhere(_receivers, [mask](const IslandReceiver& receiver) {
        return receiver.ProductId().find(mask) != std::string::npos;
    });
}

std::vector<IslandReceiver*>
IslandMissionsSet::GetResourceReceiversByName(std::string_view name) const {
    return ReceiversWhere(_receivers, [name](const IslandReceiver& receiver) {
        return receiver.ProductId() == name;
    });
}

IslandReceiver* IslandMissionsSet::GetResourceReceiverByName(std::string_view name) const {
    return FirstReceiverWhere(_receivers, [name](const IslandReceiver& receiver) {
        return receiver.ProductId() == name;
    });
}

IslandReceiver* IslandMissionsSet::GetResourceReceiverById(std::string_view receiverId) const {
    return FirstReceiverWhere(_receivers, [receiverId](const IslandReceiver& receiver) {
        return receiver.Id() == receiverId;
    });
}

// Picks the receivers that still want at least one of the given resources. A receiver asking for
// 20 wood with 20 delivered is left out, with 19 it is included. Without a save nothing counts as
// delivered, so asking for the resource is enough.
std::vector<IslandReceiver*> IslandMissionsSet::EnumerateResourceReceiversResourcesToSpend(
    std::span<const ResourceType> resources) const {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    return ReceiversWhere(_receivers, [&](const IslandReceiver& receiver) {
        for (const ResourceSet& asked : receiver.Price()) {
            if (std::ranges::find(resources, asked.Type()) != resources.end()
                && (save == nullptr
                    || save->GetResource(receiver.Id(), asked.Type()) < asked.Count())) {
                return true;
            }
        }
        return false;
    });
}

IslandGate* IslandMissionsSet::GetBaseGateByTargetLevel(std::string_view targetLevel) const {
    for (const auto& gate : _gates) {
        if (gate && gate->TargetLevel() == targetLevel) {
            return gate.Get();
        }
    }
    return nullptr;
}

QuestNPCPoint* IslandMissionsSet::GetQuestNPCPoint(std::string_view id) const {
    const auto found = std::ranges::find_if(
        _questNPCPoints, [id](const auto& point) { return point && point->Id() == id; });
    return found != _questNPCPoints.end() ? found->Get() : nullptr;
}

// Searches in two passes: first the active points already held by this owner, then the active
// points nobody holds. A held point therefore wins over a free one however far away it is, and a
// point held by someone else is never returned.
QuestNPCPoint* IslandMissionsSet::GetNearestQuestNPCPoint(const std::string& owner,
                                                          const Engine::Vector3& position) const {
    const auto nearest = [&](bool held) {
        QuestNPCPoint* best = nullptr;
        float bestDistance = 0;
        for (const auto& point : _questNPCPoints) {
            if (!point || !point->Active()) {
                continue;
            }
            const std::string pointOwner = point->Owner();
            // In the first pass points of other owners are passed over, in the second all points
            // that have an owner.
            if (held ? pointOwner != owner : !pointOwner.empty()) {
                continue;
            }
            const float distance = (point->Transform().Position() - position).SqrMagnitude();
            // Squared distances order the points the same way as real ones and need no root. The
            // null test lets the first candidate in, since bestDistance starts at 0; on a tie the
            // earlier point stays.
            if (!best || distance < bestDistance) {
                best = point.Get();
                bestDistance = distance;
            }
        }
        return best;
    };
    // An empty owner would match the unowned points in the held pass, so it goes straight to the
    // search for a free one.
    QuestNPCPoint* held = owner.empty() ? nullptr : nearest(true);
    return held ? held : nearest(false);
}

// Leaves each owner with one point, the first in list order, and frees the rest: owners A, B, A
// become A, B and none. Points without an owner are skipped, as they are not duplicates of each
// other.
void IslandMissionsSet::RemoveQuestNPCPointsDuplicates() const {
    std::set<std::string, std::less<>> seen;
    for (const auto& point : _questNPCPoints) {
        if (!point) {
            continue;
        }
        std::string owner = point->Owner();
        if (owner.empty()) {
            continue;
        }
        if (!seen.insert(std::move(owner)).second) {
            point->SetOwner({});
        }
    }
}

// Frees the points whose owner is not in the priority set; an empty set frees all of them.
void IslandMissionsSet::ClearNPCPoints(const std::set<std::string>& priority) const {
    for (const auto& point : _questNPCPoints) {
        if (point && point->HasOwner() && !priority.contains(point->Owner())) {
            point->SetOwner({});
        }
    }
}

// Keeps the larger of two demands for the same resource: 10 wood merged with 15 wood gives 15, not
// 25.
void IslandMissionsSet::Merge(Requirements& requirements, ResourceType type, int amount) {
    auto [entry, added] = requirements.try_emplace(type, amount);
    if (!added) {
        entry->second = std::max(entry->second, amount);
    }
}

// Merges in what the receiver still lacks, such as 15 when 20 are asked and 5 delivered. Resources
// delivered in full add no entry, and without a save the whole price is outstanding.
void IslandMissionsSet::AddOutstanding(const IslandReceiver& receiver, Requirements& requirements) {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    for (const ResourceSet& asked : receiver.Price()) {
        const int delivered = save != nullptr ? save->GetResource(receiver.Id(), asked.Type()) : 0;
        const int outstanding = asked.Count() - delivered;
        if (outstanding > 0) {
            Merge(requirements, asked.Type(), outstanding);
        }
    }
}

IslandMissionsSet::Requirements IslandMissionsSet::CalculateMissionResourceRequirements() const {
    Requirements requirements;
    auto save = CurrentSaveArea<MissionsArea>();
    if (save == nullptr) {
        return requirements;
    }
    // The cost list can name a resource twice, once from the condition and once from the settings;
    // merging reduces that to the larger amount.
    for (const ResourceSet& cost : CalculateMissionCost(LevelName(), save->CurrentMission())) {
        if (cost.Count() > 0) {
            Merge(requirements, cost.Type(), cost.Count());
        }
    }
    return requirements;
}

// Collects gems from two sources, the price of the product that locks XP, if there is one, and the
// settings' requirements for the current mission. Other resources are dropped, and a gem named by
// both keeps the larger amount.
IslandMissionsSet::Requirements IslandMissionsSet::CalculateGemRequirements() const {
    Requirements requirements;
    auto experience = CurrentSaveArea<ExperienceArea>();
    auto missions = CurrentSaveArea<MissionsArea>();
    if (experience == nullptr) {
        return requirements;
    }
    const auto addGems = [&requirements](const std::vector<ResourceSet>& sets) {
        for (const ResourceSet& set : sets) {
            const ResourceType type = set.Type();
            if (ResourceExtensions::IsGem(type)) {
                Merge(requirements, type, set.Count());
            }
        }
    };
    const GameSettings& settings = GameSettings::Get();
    if (const std::optional<std::string>& product = experience->LockXPProduct()) {
        if (const auto* price = settings.ProductsSettings().GetProductPrice(*product, true)) {
            addGems(*price);
        }
    }
    addGems(settings.GetMissionResourceRequirements(missions->CurrentMission()));
    return requirements;
}

// Lists what the mission's condition collects, followed by the settings' extra requirements for
// its name. Entries are not merged here, and a mission that cannot be created costs nothing,
// whatever the settings say.
std::vector<ResourceSet> IslandMissionsSet::CalculateMissionCost(const std::string& level,
                                                                 const std::string& name) {
    // A copy of the mission as it would start, dynamic ones with the values of their id.
    const Engine::Ref<Mission> mission = Mission::Create(level, name, nullptr);
    if (!mission) {
        Runtime::Console::LogWarning("Can't find mission " + level + ":" + name);
        return {};
    }
    std::vector<ResourceSet> cost;
    // Other kinds of condition, or none at all, match neither cast and add nothing.
    if (const auto* collect =
            dynamic_cast<const CollectResourceMissionCondition*>(mission->Condition())) {
        cost.push_back(ResourceSet::Create(collect->ResourceType(), collect->TargetValue()));
    } else if (const auto* set = dynamic_cast<const BaseCollectResourceSetMissionCondition*>(
                   mission->Condition());
               set != nullptr && !set->ResourceTypes().empty()) {
        // A set of resources shares one target, which is charged in full to its first type: wood
        // and stone with a target of 20 count as 20 wood.
        cost.push_back(ResourceSet::Create(set->ResourceTypes().front(), set->TargetValue()));
    }
    // The copy exists only to be read, so it must go before returning. The condition belongs to
    // it, so read whatever is needed from it above this line.
    Engine::Object::Destroy(mission->SceneObject().Get());
    for (const ResourceSet& required : GameSettings::Get().GetMissionResourceRequirements(name)) {
        cost.push_back(required);
    }
    return cost;
}

void IslandMissionsSet::CalculatePurchaseBasedLevelProgress() {
    if (const auto set = Instance()) {
        set->CalculatePurchaseBasedLevelProgressInternal();
    }
}

// Rates the island by the share of its receivers that are bought and stores it as a percentage.
// Nothing is written without a save or a location, for an island already completed, or when its
// missions list turns purchase based progress off; a level without a list is still rated.
void IslandMissionsSet::CalculatePurchaseBasedLevelProgressInternal() const {
    auto save = CurrentSaveArea<IslandsArea>();
    auto purchases = CurrentSaveArea<PurchasesArea>();
    const auto location = Location::Instance();
    if (save == nullptr || !location) {
        return;
    }
    const std::string level = location->LevelName();
    if (save->WasIslandCompleted(level)) {
        return;
    }
    const auto* list = GameSettings::Get().GetMissionsListFor(level);
    if (list != nullptr && !list->PurchaseBasedProgress()) {
        return;
    }
    int countable = 0;
    int purchased = 0;
    for (const auto& receiver : _receivers) {
        // Receivers left out here count neither as bought nor as still to buy, so they cannot hold
        // the island below 100.
        if (!receiver || receiver->Id().empty()
            || receiver->Id().find("FruitTree") != std::string::npos
            || receiver->ProductId().find("GrowEmitter") != std::string::npos) {
            continue;
        }
        ++countable;
        if (purchases->IsProductPurchased(receiver->Id())) {
            ++purchased;
        }
    }
    // Multiplying before the integer division keeps the percentage: 2 of 3 gives 200 / 3 = 66,
    // where dividing first would give 0. Rounding down means 100 is reached only when all
    // countable receivers are bought. With none to count the result is 100, which also avoids a
    // division by zero.
    const int progress = countable > 0 ? purchased * 100 / countable : 100;
    save->SetIslandProgressValue(level, progress);
    // Once marked completed, the island takes the early return above on later calls, so its stored
    // progress is no longer recalculated here.
    if (progress >= 100) {
        save->IslandWasCompleted(level);
    }
}

RUNTIME_RECORD_CONVERSIONS(IslandMissionsSet)

void RegisterIslandMissionsSetComponentTypes() {
    Engine::ComponentTypes::Register<IslandMissionsSet>();
}

}  // namespace Game
