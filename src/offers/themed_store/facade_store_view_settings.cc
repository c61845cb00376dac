/*
 * Answers what a store's look shows for a given chest or reward type, and registers the looks that
 * are built in as prefabs. A registered loader instantiates its prefab on demand and hands out the
 * settings component found on it; the lookups then read that component's data. Missing pictures
 * and chests come back as null, while a reward type without colours gets the look's default.
 */
#include "offers/themed_store/facade_store_view_settings.h"

#include <algorithm>
#include <memory>

#include "hud/resource_button_module.h"
#include "platform/content/addressables.h"
#include "platform/engine/prefab.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// On duplicate ids the first entry wins. The pointer leads into the look's own list, so it is
// valid only while that list is unchanged.
const StoreChestViewSettings* FacadeStoreViewSettings::FindChest(const std::string& chestId) const {
    const auto found =
        std::ranges::find_if(_settings.chestsViewSettings,
                             [&chestId](const auto& chest) { return chest.chestId == chestId; });
    return found == _settings.chestsViewSettings.end() ? nullptr : &*found;
}

namespace {

// A look names its pictures; only those built in are shown (a name is never opened as a file).
Engine::Ref<Engine::Sprite> BuiltInSprite(const SpriteReference& sprite) {
    if (sprite.Name().empty() || !Engine::Resources::IsRegistered(sprite.Name())) {
        return {};
    }
    return Engine::Resources::Load<Engine::Sprite>(sprite.Name());
}

}  // namespace

// Null both for an unknown chest and for a known one whose picture is not built in; a caller
// cannot tell the two apart.
Engine::Ref<Engine::Sprite> FacadeStoreViewSettings::ChestIcon(const std::string& chestId) const {
    const StoreChestViewSettings* chest = FindChest(chestId);
    return chest == nullptr ? Engine::Ref<Engine::Sprite>{} : BuiltInSprite(chest->icon);
}

Engine::Ref<Engine::SceneObject> FacadeStoreViewSettings::RewardScreenLogo() const {
    return _settings.isLogoInRewardScreen ? _settings.logoObject
                                          : Engine::Ref<Engine::SceneObject>{};
}

std::shared_ptr<ChestLootScreenColorScheme> FacadeStoreViewSettings::LootChestColorScheme() const {
    return ChestLootScreenColorScheme::Find(_settings.lootChestColorScheme);
}

const GameEventProductRewardColorSchemeData&
FacadeStoreViewSettings::RewardColorScheme(RewardType rewardType) const {
    // The index is built on the first call and holds pointers into `productRewardColorSchemes`, so
    // that list must not change afterwards. try_emplace keeps the first of several entries for one
    // reward type. The separate flag stops an empty list from being scanned again on each call.
    if (!_colorsIndexed) {
        for (const GameEventProductRewardColorSchemeData& scheme :
             _settings.productRewardColorSchemes) {
            _productRewardColorDataByScheme.try_emplace(scheme.rewardType, &scheme);
        }
        _colorsIndexed = true;
    }
    const auto found = _productRewardColorDataByScheme.find(rewardType);
    return found == _productRewardColorDataByScheme.end() ? _settings.defaultRewardColorSheme
                                                          : *found->second;
}

void RegisterBuiltInFacadeStoreLook(const std::string& visualBundleId) {
    Content::Addressables::Register(
        visualBundleId,
        [name = "FacadeStoreLooks/" + visualBundleId]() -> std::shared_ptr<Engine::Object> {
            const std::shared_ptr<const Engine::Prefab> prefab = Engine::Prefab::Find(name);
            if (prefab == nullptr) {
                return nullptr;
            }
            // Kept for the run, as loaded content is, and inactive: its decorations are only
            // ever copied.
            const Engine::Ref<Engine::SceneObject> root = prefab->Instantiate();
            root->SetActive(false);
            Engine::Object::DontDestroyOnLoad(root.Get());
            const auto look = root->GetComponent<FacadeStoreViewSettings>();
            if (!look) {
                // The instance already outlives scene changes at this point, so without this a
                // prefab lacking the component would leave its copy behind.
                Engine::Object::Destroy(root.Get());
                return nullptr;
            }
            return look.Shared();
        });
}

RUNTIME_RECORD_CONVERSIONS(FacadeStoreViewSettings)

}  // namespace Game
