/*
 * Chooses the text for the player's current island, puts it in the label and then tells listeners
 * through an event shared by all these labels. UpdateName takes the location from the save, tries
 * the running event's name first and falls back to the saved one. Enabling draws once and, in
 * automatic mode, takes two subscriptions that call UpdateName again; disabling drops them.
 */
#include "meta_screens/islands_map/island_name.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "settings/game_settings.h"
#include "settings/wild_island_settings.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/text_utils.h"

namespace Game {

namespace {

// The running live event's name for its island `level`, on one line; none on another island or
// without a running event.
std::optional<std::string> RunningEventIslandName(const std::string& level) {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    const std::shared_ptr<IGameEventsController> events =
        manager ? manager->GameEventsController() : nullptr;
    if (!events || !events->IsEventActive()) {
        return std::nullopt;
    }
    const auto& islands = GameSettings::Get().GameEventIslands();
    if (std::ranges::find(islands, level, &GameSettings::IslandMapContainer::LevelName)
        == islands.end()) {
        return std::nullopt;
    }
    std::string name = Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
        events->ActiveEventId() + "_islandname_key");
    // The localized name may hold line breaks: "The Spring\nFair Isle" becomes "The Spring Fair
    // Isle".
    std::ranges::replace(name, '\n', ' ');
    return name;
}

}  // namespace

Runtime::Event<const IslandName&, const std::string&>& IslandName::Drawn() {
    // A function-local static is built on the first call, so a listener may subscribe before any
    // label exists.
    static Runtime::Event<const IslandName&, const std::string&> drawn;
    return drawn;
}

void IslandName::UpdateName() {
    const auto islands = CurrentSaveArea<IslandsArea>();
    const auto locations = CurrentSaveArea<LocationArea>();
    // With a save area or the label missing, the old text stays and Drawn is not raised.
    if (!islands || !locations || !_label) {
        return;
    }
    const std::string level = IslandsArea::CheckLocationName(locations->CurrentLocation());
    const std::optional<std::string> eventName = RunningEventIslandName(level);
    // The saved name alone is escaped; the event's name goes to the label as localized, so markup
    // in it takes effect.
    const std::string text =
        eventName ? *eventName
                  : Loomwork::Localization::TextUtils::EscapeMarkup(islands->GetIslandName(level));
    _label->SetText(text);
    Drawn().Raise(*this, text);
}

void IslandName::DeferredOnEnable() {
    // Drawn before the mode is checked, so a label without automatic updates is still refreshed on
    // each enabling.
    UpdateName();
    if (!_autoUpdate) {
        return;
    }
    if (const Engine::Ref<GameManager>& manager = GameManager::Instance()) {
        _levelLoaded = manager->OnLevelLoaded.Subscribe([this] { UpdateName(); });
    }
    if (const auto islands = CurrentSaveArea<IslandsArea>()) {
        _nameUpdated = islands->IslandNameUpdated.Subscribe([this] { UpdateName(); });
    }
}

void IslandName::DeferredOnDisable() {
    // Replacing a subscription with an empty one ends it, so the handlers, which hold a bare
    // `this`, are not called while the label is disabled.
    _levelLoaded = {};
    _nameUpdated = {};
}

RUNTIME_RECORD_CONVERSIONS(IslandName)
ENGINE_COMPONENT_TYPE(IslandName)

}  // namespace Game
