#include "missions/story/island_missions_set.h"

#include <algorithm>

#include "platform/engine/scene.h"
#include "save/game_save_data.h"
#include "settings/mission_settings.h"
#include "world/location.h"

namespace Game {

std::string IslandMissionsSet::LevelName() const {
    return !_missionLevelOverride.empty() ? _missionLevelOverride : SceneObject()->Scene().Name();
}

IslandMissionLink* IslandMissionsSet::GetLink(const std::string& id) {
    if (id.empty()) {
        return nullptr;
    }
    if (!_missionLinksCache) {
        _missionLinksCache.emplace();
        for (const auto& link : _missionLinks) {
            if (link) {
                _missionLinksCache->emplace(link->Id(), link);
            }
        }
    }
    const auto found = _missionLinksCache->find(id);
    return found != _missionLinksCache->end() && found->second ? found->second.Get() : nullptr;
}

void IslandMissionsSet::SetMissionLinks(std::vector<Engine::Ref<IslandMissionLink>> links) {
    _missionLinks = std::move(links);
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

void IslandMissionsSet::Merge(Requirements& requirements, ResourceType type, int amount) {
    auto [entry, added] = requirements.try_emplace(type, amount);
    if (!added) {
        entry->second = std::max(entry->second, amount);
    }
}

void IslandMissionsSet::AddOutstanding(const IslandReceiver& receiver, Requirements& requirements) {
    auto save = GameSaveData::Instance();
    for (const ResourceSet& asked : receiver.Price()) {
        const int delivered = save != nullptr ? save->GetResource(receiver.Id(), asked.Type()) : 0;
        const int outstanding = asked.Count() - delivered;
        if (outstanding > 0) {
            Merge(requirements, asked.Type(), outstanding);
        }
    }
}

void IslandMissionsSet::CalculatePurchaseBasedLevelProgress() {
    if (const auto set = Instance()) {
        set->CalculatePurchaseBasedLevelProgressInternal();
    }
}

void IslandMissionsSet::CalculatePurchaseBasedLevelProgressInternal() const {
    auto save = GameSaveData::Instance();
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
        if (!receiver || receiver->Id().empty()
            || receiver->Id().find("FruitTree") != std::string::npos
            || receiver->ProductId().find("GrowEmitter") != std::string::npos) {
            continue;
        }
        ++countable;
        if (save->IsProductPurchased(receiver->Id())) {
            ++purchased;
        }
    }
    const int progress = countable > 0 ? purchased * 100 / countable : 100;
    save->SetIslandProgressValue(level, progress);
    if (progress >= 100) {
        save->IslandWasCompleted(level);
    }
}

}  // namespace Game
