/*
 * Tells the player about something found for the first time, with a bubble or, for the first
 * glyph, with two screens one after the other. While enabled, the handler listens to the player
 * storage for newly collected types and to the purchases area for bought blueprints; disabling it
 * drops both subscriptions and stops screens still waiting to open. Fossils, shells and glyphs
 * each count as one family, so only the first member of a family is announced.
 */
#include "island_screens/first_find_bubbles.h"

#include <algorithm>
#include <array>
#include <string>

#include "buildings/building_screens.h"
#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/resource_storage_container.h"
#include "settings/game_settings.h"
#include "settings/resource_view_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

// A type added here joins the shell family: it shares the first-find announcement and is described
// as Shell.
constexpr std::array kShells = {ResourceType::Shell, ResourceType::ShellConch,
                                ResourceType::ShellCoral, ResourceType::ShellStar};
constexpr std::array kGlyphs = {ResourceType::GlyphCommon, ResourceType::GlyphSpecial};

// The first glyph's screens: the backpack on its special tab after a moment of real time, the
// glyph screen a second of game time later.
constexpr float kFirstGlyphBackpackSeconds = 1.5f;
constexpr float kFirstGlyphScreenSeconds = 1;

// Takes one type and returns bool, like IsGlyph and the storage's IsFossil, so that
// FirstOfItsFamily can choose among them by pointer.
bool IsShell(ResourceType type) {
    return std::find(kShells.begin(), kShells.end(), type) != kShells.end();
}

bool IsGlyph(ResourceType type) {
    return std::find(kGlyphs.begin(), kGlyphs.end(), type) != kGlyphs.end();
}

// Whether exactly one type of `type`'s family has been collected; true outside the families.
bool FirstOfItsFamily(ResourceType type, const ResourceStorageContainer& storage) {
    bool (*family)(ResourceType) = nullptr;
    if (ResourceStorageContainer::IsFossil(type)) {
        family = &ResourceStorageContainer::IsFossil;
    } else if (IsShell(type)) {
        family = &IsShell;
    } else if (IsGlyph(type)) {
        family = &IsGlyph;
    } else {
        // Outside the families nothing is counted; the storage's event alone decides that the find
        // is new.
        return true;
    }
    // Counts the collected types of the family, with the new one expected to be in the list
    // already. A first Shell gives 1 and is announced; a ShellStar after it gives 2 and is not.
    int collected = 0;
    for (ResourceType each : storage.UniqueCollectedResources()) {
        collected += family(each) ? 1 : 0;
    }
    return collected == 1;
}

// Gives an empty sprite both for a missing reference and for one without an asset, so callers need
// no check of their own.
Engine::Ref<Engine::Sprite> Sprite(const SpriteReference* reference) {
    return reference != nullptr && reference->Asset()
               ? Engine::Ref<Engine::Sprite>(reference->Asset())
               : Engine::Ref<Engine::Sprite>{};
}

// Null without a storage area in the current save. The pointer leads into that area, so it is
// fetched again for each event and not kept.
ResourceStorageContainer* PlayerStorageContainer() {
    const auto storages = CurrentSaveArea<ResourceStorageArea>();
    return storages ? &storages->GetStorage(std::string(PlayerStorage::kPlayerStorageId)) : nullptr;
}

}  // namespace

// Each subscription is made only if its save area exists, so the handler can run with one of them
// or neither.
void MessageInfoHandlerFirstTimeFoundResource::OnEnable() {
    MessageInfoHandler::OnEnable();
    if (ResourceStorageContainer* storage = PlayerStorageContainer()) {
        _collected = storage->UniqueResourceCollected.Subscribe(
            [this](ResourceType type) { OnResourceCollected(type); });
    }
    if (const auto purchases = CurrentSaveArea<PurchasesArea>()) {
        _purchased = purchases->BlueprintPurchased.Subscribe(
            [this](const std::string&) { OnBlueprintPurchased(); });
    }
}

// Stops the glyph sequences, which carry this object as their id, and ends the subscriptions,
// whose callbacks hold a plain `this`, before the base class is disabled.
void MessageInfoHandlerFirstTimeFoundResource::OnDisable() {
    Engine::Tweens::Kill(this);
    _collected.Reset();
    _purchased.Reset();
    MessageInfoHandler::OnDisable();
}

// Both zone callbacks are empty on purpose of the override: finds come from the save's events, not
// from the hero walking in or out.
void MessageInfoHandlerFirstTimeFoundResource::OnBeginInteraction(ResourceCollector&) {}

void MessageInfoHandlerFirstTimeFoundResource::OnEndInteraction(ResourceCollector&) {}

void MessageInfoHandlerFirstTimeFoundResource::OnResourceCollected(ResourceType type) {
    const ResourceStorageContainer* storage = PlayerStorageContainer();
    if (storage == nullptr || !FirstOfItsFamily(type, *storage)) {
        return;
    }
    // Glyphs leave before the description lookup, so they never get a bubble.
    if (IsGlyph(type)) {
        ShowFirstGlyphScreens();
        return;
    }
    // Fossils and shells borrow the text of one common type, so a first ShellStar is described as
    // Shell.
    const ResourceType described = ResourceStorageContainer::IsFossil(type)
                                       ? ResourceType::FossilCommon
                                   : IsShell(type) ? ResourceType::Shell
                                                   : type;
    const GameSettings& settings = GameSettings::Get();
    const GameSettings::ResourceDescription* description =
        settings.GetResourceDescription(described);
    // A type without a first-find text is passed over silently.
    if (description == nullptr || description->FirstTimeFoundInfoKey().empty()) {
        return;
    }
    MessageInfoData data;
    data.NameKey = description->NameKey();
    data.DescriptionKey = description->FirstTimeFoundInfoKey();
    // The icon follows a different rule from the text: fossils share the common icon, but a shell
    // keeps its own, so a first ShellStar shows the star's icon over Shell's text.
    data.Icon = Sprite(settings.GetResourceIcon(
        ResourceStorageContainer::IsFossil(type) ? ResourceType::FossilCommon : type));
    ShowMessage(MessageInfoType::Base, data);
}

void MessageInfoHandlerFirstTimeFoundResource::ShowFirstGlyphScreens() {
    // A checked reference, because the handler may be destroyed during the 1.5 second wait.
    const auto self = Engine::Ref<MessageInfoHandlerFirstTimeFoundResource>::From(this);
    Engine::Tweens::Sequence()
        .AppendInterval(kFirstGlyphBackpackSeconds)
        .AppendCallback([self] {
            if (!self) {
                return;
            }
            // Either screen may be missing from the game; the other still opens.
            (void)BuildingScreens::Current().ShowScreen(
                {std::string(BackpackResourcesScreenName), {{"SwitchToTab", "Special"}}}, {});
            // A second sequence is started here, not appended, because the unscaled time mode is
            // set for the whole outer one. It gets the same id, so OnDisable stops it as well.
            Engine::Tweens::Sequence()
                .AppendInterval(kFirstGlyphScreenSeconds)
                .AppendCallback([] {
                    (void)BuildingScreens::Current().ShowScreen(
                        {std::string(GlyphScreenName), {{"IsHintsAvailable", "false"}}}, {});
                })
                .SetId(self.Get());
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Unlike a resource, a blueprint is announced by how many have been bought, whichever product it
// belongs to. A count equal to FirstBlueprintsShown still shows the bubble; one more does not.
void MessageInfoHandlerFirstTimeFoundResource::OnBlueprintPurchased() {
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    if (!purchases || purchases->GetPurchasedBlueprintsCount() > FirstBlueprintsShown) {
        return;
    }
    MessageInfoData data;
    data.NameKey = "blueprint_resource_name_key";
    data.DescriptionKey = "blueprint_resource_first_time_found_key";
    // Without an icon entry the bubble is still shown, only with no icon set.
    if (const GameSettings::BlueprintIcon* icon =
            GameSettings::Get().GetBlueprintIcon(IconType::Blueprint)) {
        data.Icon = Sprite(&icon->Sprite());
    }
    ShowMessage(MessageInfoType::Base, data);
}

RUNTIME_RECORD_CONVERSIONS(MessageInfoHandlerFirstTimeFoundResource)

void RegisterFirstFindBubblesComponentTypes() {
    Engine::ComponentTypes::Register<MessageInfoHandlerFirstTimeFoundResource>();
}

}  // namespace Game
