/*
 * Prints the changes of the player's stored resources that come from a chosen list of placements.
 * A watch object owned by the frame callback checks the current save each frame and moves its
 * subscriptions when the save is another one; the updates themselves then arrive through its
 * handler, outside that check.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

// Follows the current save: a replaced save is subscribed to on the next frame.
class PlacementChangesWatch {
public:
    PlacementChangesWatch(FrontEnd& frontEnd, std::string topic,
                          std::vector<std::string> placements)
        : _frontEnd(frontEnd)
        , _topic(std::move(topic))
        , _placements(std::move(placements)) {}

    void Follow(GameSaveData* save) {
        if (save == _save) {
            return;
        }
        _save = save;
        // Drops the old save's subscriptions even when the new save is null, so no updates from a
        // replaced save are shown.
        _updates.clear();
        if (save != nullptr) {
            _updates = AreaOf<ResourceStorageArea>(*save).SubscribeResourceUpdates(
                std::string(PlayerStorage::kPlayerStorageId), this,
                &PlacementChangesWatch::OnUpdated);
        }
    }

private:
    void OnUpdated(ResourceType type, int count, int previous, const std::string& placement) {
        // Placements are compared exactly, and an empty list lets nothing through.
        if (std::ranges::find(_placements, placement) == _placements.end()) {
            return;
        }
        // Widened before subtracting so that two distant ints cannot overflow. From 200 to 150
        // gives "-50", whose sign comes from the number itself; 150 to 200 needs the added plus
        // and gives "+50".
        const long long change = static_cast<long long>(count) - previous;
        _frontEnd.Show(_topic, Runtime::EnumName(type) + " " + (change >= 0 ? "+" : "")
                                   + std::to_string(change) + " (" + placement + ")");
    }

    FrontEnd& _frontEnd;
    std::string _topic;
    std::vector<std::string> _placements;
    GameSaveData* _save = nullptr;
    // Declared last and so destroyed first, while the topic and placements that the handler reads
    // still exist.
    std::vector<Runtime::ScopedSubscription> _updates;
};

}  // namespace

void WatchPlacementChanges(FrontEnd& frontEnd, std::string topic,
                           std::vector<std::string> placements) {
    auto watch =
        std::make_shared<PlacementChangesWatch>(frontEnd, std::move(topic), std::move(placements));
    frontEnd.EachFrame([watch] { watch->Follow(CurrentSave().get()); });
}

}  // namespace Game
