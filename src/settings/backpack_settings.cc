/*
 * Answers what the backpacks data leaves to be worked out: whether a backpack can be got, and
 * which rank, picture, text key or next offer belongs to an id. The descriptor's methods look
 * beyond their own record, to the loaded settings' ads order and the current mission progress,
 * while the section's methods search its own lists. The sorted catalogue is kept after its first
 * use; the other answers are computed from the lists on each call and so follow later changes of
 * the data.
 */
#include "settings/backpack_settings.h"

#include <algorithm>
#include <climits>

#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/string_utils.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"
#include "settings/sprite_reference.h"

namespace Game {

bool GameSettings::BackpackDescriptor::IsAvailableForPurchase() const {
    // One way is enough. A price of 0 counts as empty, so a backpack with just that is not for
    // sale.
    return !_iap.empty() || AvailableForVideo() || !_price.IsEmpty();
}

bool GameSettings::BackpackDescriptor::FromADsRotation() const {
    // Asks the globally loaded settings, not the section that holds this descriptor, so the
    // settings must be available before purchase rules are queried.
    return ListContains(GameSettings::Get().Backpacks().AdsOrder(), _id);
}

bool GameSettings::BackpackDescriptor::IsMissionLocked() const {
    // The empty test comes first, so a backpack without a lock mission does not reach the progress
    // query.
    return !_missionLock.empty()
           && !IMissionProgressQuery::Current().IsMissionCompleted(_missionLock);
}

std::string GameSettings::BackpackDescriptor::NameKey() const {
    const std::string lower = Runtime::ToLowerAscii(_id);
    // The prefix is tested on the id as written, not on its lower-cased form: "bag_blue" gives
    // "bag_blue_name_key", but "Bag_Red" gives "bag_bag_red_name_key".
    return (_id.starts_with("bag_") ? lower : "bag_" + lower) + "_name_key";
}

const std::vector<GameSettings::BackpackDescriptor>&
GameSettings::BackpackSettings::Descriptors() const {
    if (!_sortedBackpacks) {
        std::vector<BackpackDescriptor> sorted = _backpacks;
        // Unlisted ids all rank INT_MAX, and the stable sort keeps such ties in authored order
        // behind the listed ones.
        std::stable_sort(sorted.begin(), sorted.end(), [this](const auto& a, const auto& b) {
            return GetBackpackOrder(a.Id()) < GetBackpackOrder(b.Id());
        });
        _sortedBackpacks = std::move(sorted);
    }
    return *_sortedBackpacks;
}

int GameSettings::BackpackSettings::GetBackpackOrder(std::string_view id) const {
    auto found = std::find(_collectionOrder.begin(), _collectionOrder.end(), id);
    return found == _collectionOrder.end() ? INT_MAX
                                           : static_cast<int>(found - _collectionOrder.begin());
}

const GameSettings::BackpackDescriptor*
GameSettings::BackpackSettings::GetDescriptor(std::string_view id) const {
    return FirstMatch(_backpacks, [id](const auto& backpack) { return backpack.Id() == id; });
}

bool GameSettings::BackpackSettings::CantBeOwned(std::string_view id) const {
    return ListContains(_cantBeOwned, id);
}

int GameSettings::BackpackSettings::GetExtendedCapacityStep(int level) const {
    int capacity = 0;
    // There is no early exit and the last match wins, so the entries must ascend by level. With 0
    // giving 10, 3 giving 30 and 5 giving 50, level 4 gives 30.
    for (const BagLevelExtendedCapacity& entry : _extendedCapacityLevels) {
        if (entry.Level() <= level) {
            capacity = entry.Capacity();
        }
    }
    return capacity;
}

std::optional<SpriteReference> GameSettings::BackpackSettings::GetIcon(std::string_view id) const {
    if (_iconsAtlas.empty()) {
        return std::nullopt;
    }
    // The atlas's sprites are the built-in pictures under its path, one per backpack id.
    const std::string path = _iconsAtlas + "/" + std::string(id);
    SpriteReference icon(path);
    // Without a registered picture the reference is still returned, carrying its path but no
    // asset.
    if (Engine::Resources::IsRegistered(path)) {
        if (const auto sprite = Engine::Resources::Load<Engine::Sprite>(path)) {
            icon.Resolve(sprite.Shared());
        }
    }
    return icon;
}

const std::string*
GameSettings::BackpackSettings::GetNextOfferAfter(std::string_view current) const {
    if (_adsOrder.empty()) {
        return nullptr;
    }
    auto found = std::find(_adsOrder.begin(), _adsOrder.end(), current);
    // The end test must come first, because found + 1 may not be formed from the end iterator.
    if (found == _adsOrder.end() || found + 1 == _adsOrder.end()) {
        return &_adsOrder.front();
    }
    return &*(found + 1);
}

// The flattening forwarder of GameSettings.

const GameSettings::BackpackSettings& GameSettings::Backpacks() const {
    return Section(_backpackSettings, "_backpackSettings");
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::BackpackSettings)

}  // namespace Game
