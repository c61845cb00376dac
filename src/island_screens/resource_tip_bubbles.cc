/*
 * Picks a resource that a receiver still lacks and describes a bubble telling where to find it.
 * When a collector steps in, the handler goes through an ordered candidate list, keeps the first
 * resource that needs a tip in _resourceType, and starts the guidance or calls ShowMessage.
 * GetMessageInfoData then turns the kept resource into a text key, an icon and a camera target.
 * TipKey and TipTarget sort resources by the same lists but independently, so a change to one has
 * to be checked against the other.
 */
#include "island_screens/resource_tip_bubbles.h"

#include <algorithm>
#include <array>
#include <utility>

#include "island_screens/island_screens_component_types.h"
#include "missions/actions/focus_camera_info_action.h"
#include "missions/guidance/mission_target.h"
#include "missions/guidance/nearest.h"
#include "missions/guidance/not_enough.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/limited_resource_receiver.h"
#include "production/resource_emitter.h"
#include "production/resource_sets_receiver.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/offer_settings.h"
#include "settings/resource_view_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

// Compared exactly with the saved location name; another name, such as "Level_3", takes the
// fall-through branches below.
constexpr const char* kTipMainLevel = "Level";
constexpr const char* kTipUndergroundLevel = "UndergroundLevel";
constexpr float kTipIconScale = 0.7f;

// Decides text and target only. The candidates come from the _fishResources field, so a fish added
// there but not here is described by the settings lists instead.
constexpr std::array kTipFish = {ResourceType::Fish, ResourceType::Fish2, ResourceType::Fish3};
constexpr std::array kTipSpecialFish = {
    ResourceType::Crab,  ResourceType::Octopus, ResourceType::Salmon,   ResourceType::Shrims,
    ResourceType::Squid, ResourceType::Tuna,    ResourceType::FireFish, ResourceType::Herring};
// Gold and Scroll are candidates on each level; Map and Energy get here only if the fish field or
// a settings list names them.
constexpr std::array kTipGuided = {ResourceType::Gold, ResourceType::Scroll, ResourceType::Map,
                                   ResourceType::Energy};

template <class List>
bool TipListHas(const List& list, ResourceType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Gives an empty string without a location save, which matches neither level name.
std::string TipLevel() {
    const std::shared_ptr<LocationArea> location = CurrentSaveArea<LocationArea>();
    return location ? location->CurrentLocation() : std::string();
}

std::string TipKey(ResourceType type, const std::string& level) {
    if (TipListHas(kTipFish, type)) {
        return "fish_collect_tip_key";
    }
    if (TipListHas(kTipSpecialFish, type)) {
        return level == kTipMainLevel ? "distant_island_collect_tip_key"
                                      : "special_fish_collect_tip_key";
    }
    const GameSettings& settings = GameSettings::Get();
    // The checks below overwrite each other, so the last match wins: a resource listed as both
    // distant and underground gets the underground key. With no match the key stays empty.
    std::string key;
    if (TipListHas(settings.DistantResources(), type)) {
        key = "distant_island_collect_tip_key";
    }
    if (TipListHas(settings.LevelResources(), type)) {
        key = level == kTipMainLevel ? "local_island_collect_tip_key" : "island_collect_tip_key";
    }
    if (TipListHas(settings.UndergroundLevelResources(), type)) {
        key = "underground_collect_tip_key";
    }
    return key;
}

// Where the camera looks for the resource, from the handler's place.
Engine::Transform* TipTarget(ResourceType type, const std::string& level,
                             const Engine::Transform& from) {
    const GameSettings& settings = GameSettings::Get();
    const bool distant = TipListHas(settings.DistantResources(), type);
    const bool underground = TipListHas(settings.UndergroundLevelResources(), type);
    const bool main = level == kTipMainLevel;
    const bool below = level == kTipUndergroundLevel;
    // Gold and Scroll are settled before the level is looked at, so they lead to a cave on any
    // island.
    if (type == ResourceType::Gold || type == ResourceType::Scroll) {
        return MissionTarget::GetNearestCave(from);
    }
    if (TipListHas(kTipFish, type)) {
        // A list of one, so the search is for a place with this very fish and not with another
        // kind.
        const std::array fish{type};
        return main    ? MissionServices::Current().NearestFishingPlace(fish)
               : below ? MissionTarget::GetLevelPortal()
                       : nullptr;
    }
    if (TipListHas(kTipSpecialFish, type)) {
        if (main) {
            return distant       ? MissionTarget::GetShip()
                   : underground ? MissionTarget::GetLevelPortal()
                                 : nullptr;
        }
        // Underground, only fish listed as underground are caught on the spot; the others lead
        // back through the portal.
        if (below) {
            return underground ? MissionServices::Current().NearestSpecialFishingPlace()
                               : MissionTarget::GetLevelPortal();
        }
        return nullptr;
    }
    // Off the main level the lists no longer matter, because the hero has to leave first: Wood on
    // "Level_3" leads to the ship, on "UndergroundLevel" to the portal.
    if (!main) {
        return below ? MissionTarget::GetLevelPortal() : MissionTarget::GetShip();
    }
    if (distant) {
        return MissionTarget::GetShip();
    }
    if (underground) {
        return MissionTarget::GetLevelPortal();
    }
    if (TipListHas(settings.LevelResources(), type)) {
        // The search may find no emitter, so the pointer is tested before its transform is taken.
        ResourceEmitter* source = Nearest::ResourceEmitter(type, false);
        return source != nullptr ? &source->Transform() : nullptr;
    }
    return nullptr;
}

// The bubble's button: the handler's camera focus, while it is there.
class TipFocusAction final : public IMessageFocusAction {
public:
    explicit TipFocusAction(Engine::Ref<FocusCameraInfoAction> action)
        : _action(std::move(action)) {}

    // The wrapper can outlive the action it refers to, so both methods test the reference first.
    bool InProgress() const override { return _action && _action->IsActive(); }

    void Execute() override {
        if (_action) {
            _action->Execute();
        }
    }

private:
    Engine::Ref<FocusCameraInfoAction> _action;
};

}  // namespace

std::shared_ptr<IMessageFocusAction> MakeTipFocusAction(Engine::Ref<FocusCameraInfoAction> action) {
    return std::make_shared<TipFocusAction>(std::move(action));
}

// The pointer is not owned and is null when no receiver is set, so callers test it. Converting to
// the base needs the full receiver types, which the header only forward declares.
LimitedResourceReceiverBase* MessageInfoHandlerResources::Receiver() const {
    if (_limitedResourceReceiver) {
        return _limitedResourceReceiver.Get();
    }
    if (_endlessResourceReceiver) {
        return _endlessResourceReceiver.Get();
    }
    return _multipurposeResourceReceiver ? _multipurposeResourceReceiver.Get() : nullptr;
}

bool MessageInfoHandlerResources::TipShouldBeShown(ResourceType type) const {
    const LimitedResourceReceiverBase* receiver = Receiver();
    // Holding a single piece is enough to silence the tip: with 5 Wood left to bring, 0 held gives
    // a tip and 1 held gives none.
    if (receiver == nullptr || receiver->GetLeftAmount(type) < 1) {
        return false;
    }
    const std::shared_ptr<ResourceStorageArea> storages = CurrentSaveArea<ResourceStorageArea>();
    return storages && storages->GetResourceForPlayer(type) == 0;
}

ResourceType MessageInfoHandlerResources::ChooseResource(const std::string& level) const {
    // The order is the priority. On "Level" with both Wood and Fish missing, Fish is returned,
    // since the fish go in before the distant list. A resource listed twice does no harm, as the
    // first hit returns.
    std::vector<ResourceType> candidates{ResourceType::Gold, ResourceType::Scroll};
    candidates.insert(candidates.end(), _fishResources.begin(), _fishResources.end());
    const GameSettings& settings = GameSettings::Get();
    const auto add = [&candidates](const std::vector<ResourceType>& list) {
        candidates.insert(candidates.end(), list.begin(), list.end());
    };
    if (level == kTipMainLevel) {
        add(settings.DistantResources());
        add(settings.UndergroundLevelResources());
        add(settings.SpecialLevelResources());
    } else if (level == kTipUndergroundLevel) {
        add(settings.LevelResources());
        add(settings.DistantResources());
    }
    for (const ResourceType type : candidates) {
        if (TipShouldBeShown(type)) {
            return type;
        }
    }
    return ResourceType::None;
}

void MessageInfoHandlerResources::OnBeginInteraction(ResourceCollector& /*collector*/) {
    if (!GameSettings::Get().ResourceOfferSettings().ShowResourceCollectTip()) {
        return;
    }
    const LimitedResourceReceiverBase* receiver = Receiver();
    if (receiver != nullptr && receiver->SceneObject()->ActiveInHierarchy()) {
        _resourceType = ChooseResource(TipLevel());
    }
    if (_resourceType == ResourceType::None) {
        return;
    }
    if (TipListHas(kTipGuided, _resourceType)) {
        // Asks for 1 piece, not for the amount the receiver still needs, and returns so that no
        // bubble opens as well.
        NotEnough::Something(_resourceType, 1);
        return;
    }
    ShowMessage(MessageInfoType::BaseButton);
}

std::optional<MessageInfoData> MessageInfoHandlerResources::GetMessageInfoData() {
    // Only the limited receiver is asked about a lock; the other two kinds do not stop the bubble
    // here.
    if (_limitedResourceReceiver && _limitedResourceReceiver->IsLocked()) {
        return std::nullopt;
    }
    const std::string level = TipLevel();
    MessageInfoData data;
    data.DescriptionKey = TipKey(_resourceType, level);
    if (const SpriteReference* icon = GameSettings::Get().GetResourceIcon(_resourceType);
        icon != nullptr && icon->Asset()) {
        data.Icon = Engine::Ref<Engine::Sprite>(icon->Asset());
    }
    data.IconScale = kTipIconScale;
    if (_focusCameraInfoAction) {
        // Type and level are copied, so the target keeps matching this bubble's text even if
        // _resourceType changes later. The search itself runs when the action calls the function.
        const ResourceType type = _resourceType;
        const Engine::Transform* from = &Transform();
        _focusCameraInfoAction->SetTarget(
            [type, level, from] { return TipTarget(type, level, *from); });
        // The member keeps the action alive after this method returns; a local pointer would leave
        // the bubble's weak one empty.
        _focus = MakeTipFocusAction(_focusCameraInfoAction);
        data.FocusCameraInfoAction = _focus;
    }
    return data;
}

RUNTIME_RECORD_CONVERSIONS(MessageInfoHandlerResources)

void RegisterResourceTipBubblesComponentTypes() {
    Engine::ComponentTypes::Register<MessageInfoHandlerResources>();
}

}  // namespace Game
