#pragma once

// The museum's collection: a popup over the museum paging through the blueprint cards of every
// reachable monument (not hidden in the museum, not locked), with arrows that wrap around, and
// under the card the action of the moment: craft the blueprint or the next level (with its
// price), show where the crafted monument stands or is to be built, or go and find fossils.
//
// Crafting takes the first level's price and fossils, then the card plays its unlock and the
// camera tours to the monument's site while the museum and this screen step aside; both come
// back when the camera does. Opening with None (or a type without a page) shows the first
// monument that can be progressed now, else the first page.
//
// - MuseumMonumentsListAdapter: the pages' data, the page in the middle and the one card that
//   shows it; each monument's model is made once per screen and destroyed with the adapter.
// - MonumentsSection: the buttons and the price under the card.
// - MonumentCollectionScreen: the popup; closing refreshes the museum's grid.

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "island_screens/monument_blueprint_card.h"
#include "island_screens/monument_manager.h"
#include "island_screens/museum_screen.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/monument_settings.h"
#include "ui/screens/ui_screen.h"

namespace Game {

// The model of a monument for its cards: the template of its visual under `parent`, or an empty
// object of the monument's name when the template is not loaded.
Engine::Ref<Engine::SceneObject> CreateMonumentModel(MonumentType type, Engine::Transform* parent);

class MuseumMonumentsListAdapter final : public Engine::Behaviour {
public:
    Runtime::Event<> OnItemFocused;
    Runtime::Event<> OnChangeElementStart;
    Runtime::Event<bool> HintStarted;
    Runtime::Event<bool> HintCompleted;

    // Filled on first use: the settings' monuments not hidden in the museum and not locked.
    const std::vector<const MonumentDescriptor*>& Data();

    const Engine::Ref<MonumentResourcePanel>& ResourcePanel() const { return _resourcePanel; }

    // The page in the middle; -1 without pages.
    int MiddleIndex();

    // The card of the middle page; none without pages.
    Engine::Ref<MonumentBlueprintItem> GetCurrentHolder();

    void FocusItemOfType(MonumentType type);
    void ToPreviousElement();
    void ToNextElement();
    void ScrollToItem(int index);

    template <class Self = MuseumMonumentsListAdapter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_card", &Self::_card),
                          Field("_resourcePanel", &Self::_resourcePanel)};
    }

protected:
    void OnDestroy() override;

private:
    // The card shows the page, with no event.
    void ShowPage(int index);

    Engine::Ref<MonumentBlueprintItem> _card;
    Engine::Ref<MonumentResourcePanel> _resourcePanel;
    std::vector<const MonumentDescriptor*> _data;
    bool _dataFilled = false;
    int _middle = -1;
    std::map<MonumentType, Engine::Ref<Engine::SceneObject>> _monumentsSceneObjects;
    std::vector<Runtime::ScopedSubscription> _hints;
};

class MonumentsSection final : public MuseumScreenSection {
public:
    const MonumentDescriptor* SelectedMonumentDescriptor();

    const Engine::Ref<MuseumMonumentsListAdapter>& Carousel() const {
        return _monumnentListAdapter;
    }

    // Which buttons stand now.
    bool ShowsCraft() const;
    bool ShowsCrafted() const;
    bool ShowsNeedFossils() const;
    std::string PriceText() const;

    void Initialize() override;
    void UpdateScreen();

    template <class Self = MonumentsSection>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_itemsLeftButton", &Self::_itemsLeftButton),
                          Field("_itemsRightButton", &Self::_itemsRightButton),
                          Field("_craftButton", &Self::_craftButton),
                          Field("_craftedButton", &Self::_craftedButton),
                          Field("_needFossilsButton", &Self::_needFossilsButton),
                          Field("_craftPriceIcon", &Self::_craftPriceIcon),
                          Field("_craftPriceValue", &Self::_craftPriceValue),
                          Field("_tabCanvasGroup", &Self::_tabCanvasGroup),
                          Field("_controlButtonsRoot", &Self::_controlButtonsRoot),
                          Field("_monumnentListAdapter", &Self::_monumnentListAdapter)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetInteractionState(bool state);
    void OnItemFocused();
    void TryCraftBlueprint();
    void ShowLocation(bool track);
    void FindFossils();
    void OnHintStarted(bool flag);
    void OnHintCompleted(bool flag);
    MonumentHintCallback HintHandler(bool start);

    Engine::Ref<Engine::UI::Button> _itemsLeftButton;
    Engine::Ref<Engine::UI::Button> _itemsRightButton;
    Engine::Ref<Engine::UI::Button> _craftButton;
    Engine::Ref<Engine::UI::Button> _craftedButton;
    Engine::Ref<Engine::UI::Button> _needFossilsButton;
    Engine::Ref<Engine::UI::Image> _craftPriceIcon;
    Engine::Ref<Engine::UI::UIText> _craftPriceValue;
    Engine::Ref<Engine::UI::CanvasGroup> _tabCanvasGroup;
    Engine::Ref<Engine::SceneObject> _controlButtonsRoot;
    Engine::Ref<MuseumMonumentsListAdapter> _monumnentListAdapter;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    bool _isInitialized = false;
    bool _itemFocusedFirstTime = true;
};

struct MonumentCollectionScreenInput {
    MonumentCollectionScreenInput() = default;

    explicit MonumentCollectionScreenInput(Game::MonumentType type) : MonumentType(type) {}

    Game::MonumentType MonumentType = Game::MonumentType::None;
};

class MonumentCollectionScreen final
    : public Loomwork::UI::UIScreen<MonumentCollectionScreen, MonumentCollectionScreenInput> {
public:
    using Input = MonumentCollectionScreenInput;

    MonumentType InitialMonumentType() const;

    const Engine::Ref<MonumentsSection>& Section() const { return _monumentsSection; }

    void PlayShowAnimation();
    void PlayHideAnimation(std::function<void()> onComplete);

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = MonumentCollectionScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_monumentsSection", &Self::_monumentsSection),
            Field("_btnClose", &Self::_btnClose), Field("_btnShade", &Self::_btnShade),
            Field("_canvasGroup", &Self::_canvasGroup), Field("_shade", &Self::_shade)};
    }

protected:
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    Engine::Ref<MonumentsSection> _monumentsSection;
    Engine::Ref<Engine::UI::Button> _btnClose;
    Engine::Ref<Engine::UI::Button> _btnShade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    MonumentType _initialType = MonumentType::None;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MuseumMonumentsListAdapter, "Game.MuseumMonumentsListAdapter");
RUNTIME_TYPE_NAME(MonumentsSection, "Game.MonumentsSection");
RUNTIME_TYPE_NAME(MonumentCollectionScreen, "Game.MonumentCollectionScreen");

// The conversions of these components' fields compile once, in monument_collection_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MuseumMonumentsListAdapter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MuseumMonumentsListAdapter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentsSection);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MonumentsSection);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentCollectionScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MonumentCollectionScreen);

}  // namespace Game
