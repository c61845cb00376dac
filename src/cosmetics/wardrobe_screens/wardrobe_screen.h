#pragma once

// The full-screen wardrobe: the character section, the item panel with its tabs and grid and a
// close button. It fades in on unscaled time and takes input only then (a back press meanwhile
// is swallowed), the grid a moment later; with the advertisement banner shown its bottom controls
// move up. Closing puts every character's preview back to what it wears; the first close wins.
// Once gone, a screen that changed what the hero wears asks for the player's profile to be synced.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class WardrobeCharactersController;
class WardrobeController;
class WardrobeItemsCategoryTabsController;
class WardrobeItemsController;

class WardrobeScreen final
    : public Loomwork::UI::UIScreen<WardrobeScreen, Loomwork::UI::UntypedScreenValue,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "WardrobeScreen";
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kBannerOffset = 100;

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    const Engine::Ref<WardrobeCharactersController>& Characters() const {
        return _charactersController;
    }

    const Engine::Ref<WardrobeItemsCategoryTabsController>& Tabs() const {
        return _itemsCategoryTabsController;
    }

    const Engine::Ref<WardrobeItemsController>& Items() const { return _itemsController; }

    // How far the lower parts stand above their authored places: the banner's band, or 0.
    float BottomOffset() const { return _bottomOffset; }

    template <class Self = WardrobeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_root", &Self::_root),
            Field("_closeButton", &Self::_closeButton),
            Field("_background", &Self::_background),
            Field("_topPanelRoot", &Self::_topPanelRoot),
            Field("_charactersController", &Self::_charactersController),
            Field("_itemsPanel", &Self::_itemsPanel),
            Field("_itemsCategoryTabsController", &Self::_itemsCategoryTabsController),
            Field("_itemsController", &Self::_itemsController)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void InitializeElements();

    Engine::Ref<Engine::UI::CanvasGroup> _root;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::RectTransform> _background;
    Engine::Ref<Engine::SceneObject> _topPanelRoot;
    Engine::Ref<WardrobeCharactersController> _charactersController;
    Engine::Ref<Engine::UI::RectTransform> _itemsPanel;
    Engine::Ref<WardrobeItemsCategoryTabsController> _itemsCategoryTabsController;
    Engine::Ref<WardrobeItemsController> _itemsController;

    std::weak_ptr<WardrobeController> _wardrobeController;
    float _bottomOffset = 0;
    // What the hero wore at the opening, as a set: going from A to B and back to A reorders the
    // saved items without changing the look.
    std::optional<std::set<std::string>> _heroLookAtOpening;
    Runtime::ScopedSubscription _closeClicked;
};

RUNTIME_TYPE_NAME(WardrobeScreen, "Game.WardrobeScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeScreen);

}  // namespace Game
