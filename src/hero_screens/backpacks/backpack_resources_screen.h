#pragma once

// The hero's carried resources: a grid of what "PlayerStorage" holds (no currencies), with counts
// and the filled / limit counter, filter tabs, and a drop button that throws the chosen resources
// out onto the ground beside the hero. A tab whose filter hides the drop button makes every cell
// a hint; a resource that takes no backpack place is always a hint. A hint that points at a hub
// place closes the screen with that place's object, for the opener's camera. The guide tab (its
// filter shows the tier bar) lists every resource the player knows, cheapest in Gold first, with
// other events' own resources left out; each entry asks where its resource comes from, and the
// screen steps aside while that answer shows a world object.
//
//     BackpackResourcesScreen::Show(std::nullopt, [](const BackpackResourcesScreen::Result& r) {
//         if (r.Target) { ... focus the camera on r.Target ... }
//     });

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/inventory_element.h"
#include "hero_screens/inventory_resource_finder_element.h"
#include "hero_screens/popup_screen.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/player_character_types.h"
#include "ui/widgets/loom_button.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class GridLayoutGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Sunmeadow {
class BackpackFilter;
class BackpackFilteredTab;
}  // namespace Sunmeadow

namespace Game {

class BackPackResorceFinder;
class ResourceExchangeInfoPopup;
enum class ResourceHintResult : std::int32_t;

struct BackpackResourcesParameters {
    // The tab selected once the screen has popped in; none matching keeps the first.
    BackpackFilterType SwitchToTab = BackpackFilterType::Common;
};

struct BackpackResourcesResult {
    // The hub object a hint pointed at; none when closed any other way.
    Engine::Ref<Engine::SceneObject> Target;
};

class BackpackResourcesScreen final
    : public PopupScreen<BackpackResourcesScreen, std::optional<BackpackResourcesParameters>,
                         BackpackResourcesResult> {
public:
    using Parameters = BackpackResourcesParameters;
    using Result = BackpackResourcesResult;

    static constexpr int ElementInRow = 4;
    static constexpr int RowsFull = 4;
    static constexpr int ElementInWikiRow = 3;
    static constexpr int WikiRowsFull = 3;
    static constexpr float OpenSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr float ShadeAlpha = 0.5f;
    // The close after the last resource was dropped.
    static constexpr float EmptyCloseSeconds = 0.5f;
    static constexpr float DropRadius = 6;
    static constexpr const char* NothingChosenKey = "select_resources_to_drop_key";
    static constexpr float NothingChosenSeconds = 0.8f;
    static constexpr const char* DroppedPlacement = "inventory_screen_dropped_resource";
    static constexpr const char* DropPlacement = "inventory_screen_drop";

    using PopupScreen::Close;

    // Rebuilds the resources page.
    void RefreshContent() { OnResourceUpdated(); }

    // Throws every chosen cell's whole amount onto the ground beside the hero.
    void Drop();

    // Refills the guide with the known resources of `tier` (-1: every tier).
    void OnRarityFilterChanged(int tier);

    // A guide entry's hint turns the screen off (false) while it shows a world object.
    void SetBlockerInteraction(bool on);

    // Makes `tab` the only selected one and shows its filter's page.
    void SelectTab(Sunmeadow::BackpackFilteredTab& tab);

    // The counter's text for `total` of `limit` places.
    [[nodiscard]] std::string CounterText(int total, int limit) const;

    const std::vector<Engine::Ref<InventoryElement>>& Elements() const { return _elements; }

    const std::vector<Engine::Ref<InventoryResourceFinderElement>>& WikiElements() const {
        return _wikiElements;
    }

    const std::vector<Engine::Ref<Sunmeadow::BackpackFilteredTab>>& Tabs() const { return _tabs; }

    // The guide's info popup, which its info button opens.
    [[nodiscard]] bool IsInfoPopupOpen() const;

    // Whether the selected tab is the guide.
    [[nodiscard]] bool IsGuideShown() const;

    // Whether the window is away while a guide entry's hint shows a world object.
    [[nodiscard]] bool IsSteppedAside() const {
        return _root && !_root->SceneObject()->ActiveSelf();
    }

    [[nodiscard]] std::optional<BackpackFilterType> ActiveFilterType() const;
    [[nodiscard]] bool DropButtonShown() const;

    [[nodiscard]] std::string Counter() const { return _counters ? _counters->Text() : ""; }

    template <class Self = BackpackResourcesScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade),
            Field("_root", &Self::_root),
            Field("_closeButton", &Self::_closeButton),
            Field("_dropButton", &Self::_dropButton),
            Field("_wikiIcon", &Self::_wikiIcon),
            Field("_infoPopup", &Self::_infoPopup),
            Field("_touchBlocker", &Self::_touchBlocker),
            Field("_counters", &Self::_counters),
            Field("_elementContainer", &Self::_elementContainer),
            Field("_elementTemplate", &Self::_elementTemplate),
            Field("_elementWikiContainer", &Self::_elementWikiContainer),
            Field("_resourceGuideElementTemplate", &Self::_resourceGuideElementTemplate),
            Field("_resourceFinder", &Self::_resourceFinder),
            Field("_wikiTitle", &Self::_wikiTitle),
            Field("_backPackRoot", &Self::_backPackRoot),
            Field("_resourceFinderRoot", &Self::_resourceFinderRoot),
            Field("_rowswiki", &Self::_rowswiki),
            Field("_tabs", &Self::_tabs),
            Field("_grid", &Self::_grid),
            Field("_backPackTitle", &Self::_backPackTitle),
            Field("_fullCellHeight", &Self::_fullCellHeight),
            Field("_totalTextFormat", &Self::_totalTextFormat),
            Field("_currentBackPackColor", &Self::_currentBackPackColor),
            Field("_maxBackPackColor", &Self::_maxBackPackColor)};
    }

protected:
    void OnLoaded(const std::optional<Parameters>& parameters) override;
    void OnClosing() override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _root; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    void OnResourceUpdated();
    void OnStorageChanged(ResourceType type, int amount, int change, const std::string& placement);
    void ApplyTabOptions();
    void AddRow();
    void RemoveRows(std::size_t count);
    void AddWikiRow();
    void RemoveWikiRows(std::size_t count);
    // The guide's resources of `tier` (-1: every tier), in the order it lists them.
    [[nodiscard]] static std::vector<ResourceType> GuideResources(int tier);
    void OnHintPressed(ResourceType type);
    void OnElementHintRequested(ResourceHintResult result);
    [[nodiscard]] Sunmeadow::BackpackFilter* ActiveFilter() const;

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _root;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _dropButton;
    Engine::Ref<Loomwork::UI::LoomButton> _wikiIcon;
    Engine::Ref<ResourceExchangeInfoPopup> _infoPopup;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Engine::UI::UIText> _counters;
    Engine::Ref<Engine::UI::RectTransform> _elementContainer;
    Engine::Ref<InventoryElement> _elementTemplate;
    Engine::Ref<Engine::UI::RectTransform> _elementWikiContainer;
    Engine::Ref<InventoryResourceFinderElement> _resourceGuideElementTemplate;
    Engine::Ref<BackPackResorceFinder> _resourceFinder;
    Engine::Ref<Engine::SceneObject> _wikiTitle;
    Engine::Ref<Engine::SceneObject> _backPackRoot;
    Engine::Ref<Engine::SceneObject> _resourceFinderRoot;
    int _rowswiki = WikiRowsFull;
    std::vector<Engine::Ref<Sunmeadow::BackpackFilteredTab>> _tabs;
    Engine::Ref<Engine::UI::GridLayoutGroup> _grid;
    Engine::Ref<Engine::SceneObject> _backPackTitle;
    float _fullCellHeight = 200;
    std::string _totalTextFormat = "<color={0}>{1}</color> / <color={2}>{3}</color>";
    Engine::Color _currentBackPackColor{1, 1, 1, 1};
    Engine::Color _maxBackPackColor{1, 0.92156863f, 0.015686275f, 1};

    std::vector<Engine::Ref<InventoryElement>> _elements;
    std::vector<Engine::Ref<InventoryResourceFinderElement>> _wikiElements;
    Runtime::ScopedSubscription _rarityFilter;
    std::vector<Runtime::ScopedSubscription> _hintPresses;
    // The glyphs' info screen's find request, while it is open.
    Runtime::ScopedSubscription _glyphHint;
    // The hint screens a resource cell opened whose results have not arrived yet.
    int _openHints = 0;
    std::vector<Runtime::ScopedSubscription> _tabSelections;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
    std::vector<Runtime::ScopedSubscription> _buttons;
    Engine::Ref<Sunmeadow::BackpackFilteredTab> _activeTab;
};

RUNTIME_TYPE_NAME(BackpackResourcesScreen, "Game.BackpackResourcesScreen");

// The conversions of the screen's fields compile once, in backpack_resources_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BackpackResourcesScreen);

}  // namespace Game
