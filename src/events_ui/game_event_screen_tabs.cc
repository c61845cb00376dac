/*
 * Builds the row of section tabs from the event's configs and keeps selection, backgrounds and
 * badges in step. Initialize matches configs to tabs by section type and fills _shown, the list
 * that selection, lookup and badge updates work on, so SelectTab finds no tab before it has run. A
 * button tap leads to SelectTab, which marks the tabs, changes the backgrounds and then raises
 * SectionSelected. Badge states are read from the controller, which is held weakly; once it is
 * gone, badges and backgrounds keep their last look.
 */
#include "events_ui/game_event_screen_tabs.h"

#include <algorithm>
#include <utility>

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_section_background_view.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/transform_ex.h"
#include "hud/notification_badge.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void GameEventScreenTab::SetParts(Parts parts) {
    _sectionType = parts.sectionType;
    _button = std::move(parts.button);
    _title = std::move(parts.title);
    _badge = std::move(parts.badge);
    _selectedState = std::move(parts.selectedState);
}

void GameEventScreenTab::SetSelected(bool selected) {
    _isSelected = selected;
    if (_selectedState) {
        _selectedState->SetActive(selected);
    }
}

void GameEventScreenTab::SetBadge(bool on) {
    // A change animates; a repeat only makes sure the badge stands as it should.
    const bool changed = on != _isBadgeOn;
    _isBadgeOn = on;
    // Setting true twice animates the first time only. If the badge was hidden in between, the
    // second call shows it again without animation.
    if (_badge && (changed || _badge->IsVisible() != on)) {
        _badge->SetActive(on, changed);
    }
}

void GameEventScreenTabsController::Initialize(
    const std::vector<GameEventScreenSectionConfig>& configs,
    GameEventScreenSectionType openingSection, GameEventsController& controller) {
    _controller = controller.weak_from_this();
    _backgrounds.clear();
    for (const GameEventScreenSectionConfig& config : configs) {
        // The two flags are copied per section, so later selections do not need the configs to
        // stay alive.
        _backgrounds.push_back({config.sectionType, config.hasSectionBackgroundHeader,
                                config.hasSectionProgressBarOffsetView});
    }
    // Drops the earlier subscriptions; otherwise a second Initialize would leave two handlers on a
    // button and select twice per tap.
    _taps.clear();
    _shown.clear();
    // Every tab starts hidden, so one whose section the event does not list stays out of sight.
    for (const Engine::Ref<GameEventScreenTab>& tab : _tabs) {
        if (tab) {
            tab->SceneObject()->SetActive(false);
        }
    }
    const auto& strings = Loomwork::Localization::LocalizationService::Instance();
    for (const GameEventScreenSectionConfig& config : configs) {
        const auto tab = std::ranges::find_if(_tabs, [&](const Engine::Ref<GameEventScreenTab>& t) {
            return t && t->SectionType() == config.sectionType;
        });
        // A section without a tab is skipped, and so is a repeated one: its first listing sets the
        // title, place and tap. As places are counted by _shown, skipped configs leave no gaps;
        // the first shown tab gets 0 and the next 1.
        if (tab == _tabs.end() || std::ranges::find(_shown, *tab) != _shown.end()) {
            continue;
        }
        (*tab)->SceneObject()->SetActive(true);
        // The tab's place follows the event's order.
        (*tab)->Transform().SetSiblingIndex(static_cast<int>(_shown.size()));
        // An empty key keeps the title the tab already has.
        if ((*tab)->Title() && !config.sectionTabNameKey.empty()) {
            (*tab)->Title()->SetText(strings.GetLocalizedString(config.sectionTabNameKey));
        }
        if ((*tab)->Button()) {
            // Copied for the handler, which outlives this loop's reference to the config.
            const GameEventScreenSectionType section = config.sectionType;
            _taps.push_back((*tab)->Button()->OnClick.Subscribe(
                [this, section] { static_cast<void>(SelectTab(section)); }));
        }
        _shown.push_back(*tab);
    }
    // The opening section is set directly instead of through SelectTab, so blockers cannot refuse
    // it and SectionSelected is not raised. If no shown tab has this section, it is still stored
    // and no tab is marked.
    _selected = openingSection;
    for (const Engine::Ref<GameEventScreenTab>& tab : _shown) {
        tab->SetSelected(tab->SectionType() == openingSection);
    }
    UpdateSectionBackgrounds(openingSection);
    UpdateBadges();
}

// Returns false with nothing changed when switching is blocked or the section has no shown tab.
// Selecting the current section again is not filtered out: it succeeds and raises the event once
// more.
bool GameEventScreenTabsController::SelectTab(GameEventScreenSectionType section) {
    if (IsSwitchSectionBlocked()) {
        return false;
    }
    const Engine::Ref<GameEventScreenTab> tab = GetTab(section);
    if (!tab) {
        return false;
    }
    // Stored before the event is raised, so a listener that triggers OnNotificationsChanged acts
    // on the new section.
    _selected = section;
    for (const Engine::Ref<GameEventScreenTab>& shown : _shown) {
        shown->SetSelected(shown == tab);
    }
    // The backgrounds stand before the selection's listeners look at the screen.
    UpdateSectionBackgrounds(section);
    SectionSelected.Raise(section);
    return true;
}

Engine::Ref<GameEventScreenTab>
GameEventScreenTabsController::GetTab(GameEventScreenSectionType section) const {
    const auto tab =
        std::ranges::find_if(_shown, [section](const Engine::Ref<GameEventScreenTab>& t) {
            // No null check is needed, as Initialize puts only existing tabs into _shown.
            return t->SectionType() == section;
        });
    return tab != _shown.end() ? *tab : nullptr;
}

// Blockers are a set, not a count: adding the same object twice stores it once, and one removal
// releases it.
void GameEventScreenTabsController::AddSwitchSectionBlocker(const Engine::SceneObject* blocker) {
    if (blocker != nullptr
        && std::ranges::find(_switchSectionBlockers, blocker) == _switchSectionBlockers.end()) {
        _switchSectionBlockers.push_back(blocker);
    }
}

void GameEventScreenTabsController::RemoveSwitchSectionBlocker(const Engine::SceneObject* blocker) {
    std::erase(_switchSectionBlockers, blocker);
}

// The previous section's icon goes at once (its object is destroyed at the end of the frame).
void GameEventScreenTabsController::ShowHeaderIcon(const Engine::Ref<Engine::SceneObject>& icon) {
    if (!_bigHeader3DIconContainer) {
        return;
    }
    Engine::Transform& container = _bigHeader3DIconContainer->Transform();
    // Destruction waits for the end of the frame, so without this the old and new icons would be
    // drawn together for one frame.
    for (int index = 0; index < container.ChildCount(); ++index) {
        container.GetChild(index).SceneObject()->SetActive(false);
    }
    TransformEx::Clear(container);
    // The container is already cleared here, so a section without an icon shows none.
    if (!icon) {
        return;
    }
    const Engine::Ref<Engine::SceneObject> copy =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*icon, &container);
    if (const auto rect = copy->GetComponent<Engine::UI::RectTransform>()) {
        // Puts the copy on its anchor, whatever offset the source object carried; a copy without a
        // RectTransform keeps its own position.
        rect->SetAnchoredPosition({0, 0});
    }
}

// A section without looks of its own leaves both backgrounds as they stand.
void GameEventScreenTabsController::UpdateSectionBackgrounds(GameEventScreenSectionType section) {
    const auto controller = _controller.lock();
    const Engine::Ref<GameEventViewContent> content =
        controller ? controller->ActiveEventViewContent() : nullptr;
    const GameEventScreenSectionViewConfig* looks =
        content ? content->GetSectionConfig(section) : nullptr;
    if (looks == nullptr) {
        return;
    }
    // The first listing counts; an unlisted section asks for neither.
    const auto listed = std::ranges::find(_backgrounds, section, &SectionBackgrounds::section);
    const SectionBackgrounds asked = listed != _backgrounds.end() ? *listed : SectionBackgrounds{};
    if (_sectionBackgroundView) {
        const bool header = asked.header;
        _sectionBackgroundView->SceneObject()->SetActive(header);
        if (header) {
            _sectionBackgroundView->Init(looks->SectionHeaderBackground);
            ShowHeaderIcon(looks->Section3DIcon);
        }
    }
    if (_sectionProgressBarOffetView) {
        const bool offset = asked.progressBarOffset;
        _sectionProgressBarOffetView->SceneObject()->SetActive(offset);
        // The view is switched on even when the section has no offset background; it then keeps
        // the one it had.
        if (offset && looks->SectionProgressBarOffsetBackground) {
            _sectionProgressBarOffetView->Init(looks->SectionProgressBarOffsetBackground);
        }
    }
}

void GameEventScreenTabsController::OnNotificationsChanged() {
    // Clearing a visited section's badge raises this again: the inner call only redraws.
    const auto controller = _controller.lock();
    if (!_inNotificationsChange && controller != nullptr) {
        using Section = GameEventScreenSectionType;
        // For these three sections, being selected counts as a visit that may clear their
        // notification; for others only the badges are redrawn.
        if (_selected == Section::Quests || _selected == Section::Offers
            || _selected == Section::Products) {
            // Set before the call, because the controller may raise the change from inside it. The
            // nested call then skips this block and redraws, instead of clearing again without
            // end.
            _inNotificationsChange = true;
            controller->TryDisableActiveEventOfferNotification(_selected);
            _inNotificationsChange = false;
        }
    }
    // Runs after the clearing, so the badges show the state it left.
    UpdateBadges();
}

void GameEventScreenTabsController::UpdateBadges() {
    const auto controller = _controller.lock();
    if (controller == nullptr) {
        return;
    }
    for (const Engine::Ref<GameEventScreenTab>& tab : _shown) {
        tab->SetBadge(controller->IsActiveEventNotificationActiveForSection(tab->SectionType()));
    }
}

void GameEventScreenTabsController::OnDestroy() {
    // The tap handlers capture this controller, so they are released as it is destroyed.
    _taps.clear();
    _controller.reset();
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenTab)
ENGINE_COMPONENT_TYPE(GameEventScreenTab)
RUNTIME_RECORD_CONVERSIONS(GameEventScreenTabsController)
ENGINE_COMPONENT_TYPE(GameEventScreenTabsController)

}  // namespace Game
