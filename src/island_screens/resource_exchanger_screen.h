#pragma once

// The exchanger: the player turns the universal resource into other resources at the settings'
// rates. The list holds every known resource with a usable rate (a send or receive count of 0 or
// less is left out), tinted by its tier; tier buttons (only for tiers with a listed resource)
// filter it. The slider chooses between one lot and every whole lot the player can pay: with N
// lots, steps = N - 1 and the slider snaps to k / steps, k rounded half to even, paying
// send x (k + 1) and receiving receive / send x paid (single precision, cut toward zero, then
// saturated). A player who cannot pay one lot sees the price of one and, on a slider move or a
// press, the alert "not_enough_ktulhu_coins_key" at most once per 2 s of game time. The exchange
// button takes the price; the gain is forced into the player's storage; any change of the
// player's storage puts the slider back at the first lot. The first close wins. Report:
// "exchanger_screen_open" with the current mission.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "hud/resource_button_module.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Game {

// What the slider at `value` (0 ... 1) buys from `owned` at `send` universal units for `receive`
// units a lot (both above 0): the slider snapped to whole lots, the universal units paid and the
// units received; `short_` when not even one lot can be paid (then one lot is priced).
struct ExchangeLots {
    float slider = 0;
    int paid = 0;
    int received = 0;
    bool short_ = false;

    bool operator==(const ExchangeLots&) const = default;
};

[[nodiscard]] ExchangeLots ComputeExchangeLots(int owned, int send, int receive, float value);

// One resource of the list; a click selects it.
class ExchangedResourceView final : public Engine::Behaviour {
public:
    Runtime::Event<ExchangedResourceView&> OnSelected;

    void SetIsSelected(bool selected);
    void SetResourceType(ResourceType type);
    void SetColor(const Engine::Color& color);

    ResourceType GetResourceType() const { return _type; }

    bool IsSelected() const { return _selectedState && _selectedState->ActiveSelf(); }

    const Engine::Ref<Engine::UI::Button>& SelectButton() const { return _button; }

    template <class Self = ExchangedResourceView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_selectedState", &Self::_selectedState),
                          Field("_resourceIcon", &Self::_resourceIcon),
                          Field("_background", &Self::_background),
                          Field("_button", &Self::_button)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> _selectedState;
    Engine::Ref<Engine::UI::Image> _resourceIcon;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Button> _button;
    ResourceType _type = ResourceType::None;
    Runtime::ScopedSubscription _clicked;
};

// One tier filter.
class ResourceExchangerFilterButton final : public Engine::Behaviour {
public:
    Runtime::Event<ResourceExchangerFilterButton&> OnPressed;

    void SetColors(const Engine::Color& background, const Engine::Color& side,
                   const Engine::Color& top);
    // Pressed: the background takes the side colour and the side and top the background's.
    void SetIsPressed(bool pressed);

    bool IsPressed() const { return _pressed; }

    int Tier() const { return _tier; }

    void SetTier(int tier) { _tier = tier; }

    template <class Self = ResourceExchangerFilterButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button),
                          Field("_background", &Self::_background), Field("_side", &Self::_side),
                          Field("_top", &Self::_top)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::Image> _side;
    Engine::Ref<Engine::UI::Image> _top;
    Engine::Color _backgroundColor = Engine::Color::White();
    Engine::Color _sideColor = Engine::Color::White();
    Engine::Color _topColor = Engine::Color::White();
    int _tier = 0;
    bool _pressed = false;
    Runtime::ScopedSubscription _clicked;
};

class ResourceExchangerScreen final : public Loomwork::UI::UIScreen<ResourceExchangerScreen> {
public:
    static constexpr const char* PlacementName = "resource_exchenger_screen";
    static constexpr const char* NotEnoughKey = "not_enough_ktulhu_coins_key";
    static constexpr float AlertSeconds = 0.8f;
    static constexpr double AlertCooldownSeconds = 2;

    // The look of one tier.
    struct ResourceTierViewData {
        int Tier = 0;
        Engine::Color ResourceViewRectColor = Engine::Color::White();
        Engine::Color BackgroundColor = Engine::Color::White();
        Engine::Color SideColor = Engine::Color::White();
        Engine::Color TopColor = Engine::Color::White();

        template <class Self = ResourceTierViewData>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("Tier", &Self::Tier),
                              Field("ResourceViewRectColor", &Self::ResourceViewRectColor),
                              Field("BackgroundColor", &Self::BackgroundColor),
                              Field("SideColor", &Self::SideColor),
                              Field("TopColor", &Self::TopColor)};
        }
    };

    ResourceType SelectedResource() const { return _selectedResource; }

    // Selects a listed resource (also what a click on its view does); others are ignored.
    void Select(ResourceType resource);

    // The slider as the player moves it.
    void MoveSlider(float value);

    float SliderValue() const { return _slider ? _slider->Value() : 0; }

    // What the exchange button asks and what it gives.
    int PaidValue() const { return _paidValue; }

    int ReceiveValue() const { return _receiveValue; }

    const std::vector<Engine::Ref<ExchangedResourceView>>& Views() const { return _views; }

    const std::vector<Engine::Ref<ResourceExchangerFilterButton>>& FilterButtons() const {
        return _filterButtons;
    }

    void SetFilter(ResourceExchangerFilterButton& button);
    void ResetFilter();

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ResourceExchangerScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_content", &Self::_content),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_shadeButton", &Self::_shadeButton),
                          Field("_universalCountText", &Self::_universalCountText),
                          Field("_universalIcon", &Self::_universalIcon),
                          Field("_receivedIcon", &Self::_receivedIcon),
                          Field("_receivedBackground", &Self::_receivedBackground),
                          Field("_paidText", &Self::_paidText),
                          Field("_receivedText", &Self::_receivedText),
                          Field("_viewTemplate", &Self::_viewTemplate),
                          Field("_viewsParent", &Self::_viewsParent),
                          Field("_slider", &Self::_slider),
                          Field("_sliderBack", &Self::_sliderBack),
                          Field("_filterTemplate", &Self::_filterTemplate),
                          Field("_filtersParent", &Self::_filtersParent),
                          Field("_allTiersButton", &Self::_allTiersButton),
                          Field("_resourceViewsData", &Self::_resourceViewsData),
                          Field("_exchangeButton", &Self::_exchangeButton)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    // Once the exchange button has taken the price: the gain, forced into the player's storage.
    void Exchange();
    void FillList();
    void BuildFilterButtons();
    void UpdateValues(bool moved);
    void ShowNotEnoughAlert();
    void OnResourceUpdated(ResourceType type, int amount, int previous,
                           const std::string& placement);
    static int Tier(ResourceType type);
    const ResourceTierViewData* TierData(ResourceType type) const;

    Engine::Ref<Engine::UI::CanvasGroup> _content;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _shadeButton;
    Engine::Ref<Engine::UI::UIText> _universalCountText;
    Engine::Ref<Engine::UI::Image> _universalIcon;
    Engine::Ref<Engine::UI::Image> _receivedIcon;
    Engine::Ref<Engine::UI::Image> _receivedBackground;
    Engine::Ref<Engine::UI::UIText> _paidText;
    Engine::Ref<Engine::UI::UIText> _receivedText;
    Engine::Ref<ExchangedResourceView> _viewTemplate;
    Engine::Ref<Engine::SceneObject> _viewsParent;
    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::UI::Image> _sliderBack;
    Engine::Ref<ResourceExchangerFilterButton> _filterTemplate;
    Engine::Ref<Engine::SceneObject> _filtersParent;
    Engine::Ref<Engine::UI::Button> _allTiersButton;
    std::vector<ResourceTierViewData> _resourceViewsData;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _exchangeButton;

    std::vector<Engine::Ref<ExchangedResourceView>> _views;
    std::vector<Engine::Ref<ResourceExchangerFilterButton>> _filterButtons;
    std::map<int, ResourceTierViewData> _tiers;
    ResourceType _selectedResource = ResourceType::None;
    int _paidValue = 0;
    int _receiveValue = -1;
    // Game time until which further not-enough alerts are dropped.
    double _alertCooldownUntil = -1;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    std::vector<Runtime::ScopedSubscription> _storageUpdates;
};

RUNTIME_TYPE_NAME(ExchangedResourceView, "Game.ExchangedResourceView");
RUNTIME_TYPE_NAME(ResourceExchangerFilterButton, "Game.ResourceExchangerFilterButton");
RUNTIME_TYPE_NAME(ResourceExchangerScreen, "Game.ResourceExchangerScreen");

// The conversions of these components' fields compile once, in resource_exchanger_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ExchangedResourceView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceExchangerFilterButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceExchangerScreen);

}  // namespace Game
