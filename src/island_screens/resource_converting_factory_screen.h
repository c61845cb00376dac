#pragma once

// The order screen of a converting factory, opened by its zone while the hero stands there: the
// source resource with what the player holds, one select button per target (the rest hidden), a
// slider of how many units to convert (from one to all held; its handle only for more than one)
// and the convert button priced at the converting settings' iteration price per unit. A target
// chosen preselects half the source, rounded up. A paid order joins the factory's saved queue
// and takes its source units; the first queued orders and the factory's progress show below.
// The order is exactly the count the button was priced for, and only while the player still
// holds that many source units: otherwise nothing is queued and the price goes back. A factory
// without converting settings or without targets offers no convert. With no source held, the
// not-enough button asks the guidance for one unit, which hides the screen while it shows the
// way and brings it back after.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"
#include "world/player_triggers.h"

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Game {

class ResourceConvertingFactory;
class ResourceConvertingFactoryContainer;

// A resource with a count, red at zero.
class ResourceConvertingElement : public Engine::Behaviour {
public:
    ResourceType GetResourceType() const { return _resourceType; }

    void SetResourceType(ResourceType type);

    int ResourceCount() const { return _resourceCount; }

    void SetResourceCount(int count);

    std::string CountText() const;

    void SetCounterActive(bool active);

    template <class Self = ResourceConvertingElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_count", &Self::_count),
                          Field("_zeroCountColor", &Self::_zeroCountColor)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _count;
    Engine::Color _zeroCountColor{1, 0, 0, 1};
    ResourceType _resourceType = ResourceType::None;
    int _resourceCount = 0;
};

class ResourceConvertingSelectButton final : public ResourceConvertingElement {
public:
    Runtime::Event<ResourceType> Clicked;

    void SetSelected(bool selected);

    bool IsSelected() const { return _isSelected; }

    // The button and its line shown or hidden.
    void SetButtonActive(bool active);

    const Engine::Ref<Engine::UI::Button>& ClickButton() const { return _button; }

    template <class Self = ResourceConvertingSelectButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(ResourceConvertingElement::Fields<Self>(),
                              std::tuple{Field("_selected", &Self::_selected),
                                         Field("_selectedLine", &Self::_selectedLine),
                                         Field("_button", &Self::_button),
                                         Field("_activeLine", &Self::_activeLine)});
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> _selected;
    Engine::Ref<Engine::SceneObject> _selectedLine;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::SceneObject> _activeLine;
    bool _isSelected = false;
    Runtime::ScopedSubscription _clicked;
};

class ResourceConvertingFactoryScreen final
    : public Loomwork::UI::UIScreen<ResourceConvertingFactoryScreen,
                                    Engine::Ref<ResourceConvertingFactory>> {
public:
    static constexpr const char* Placement = "ResourceConvertingFactoryScreen";

    ResourceType SourceResourceType() const;
    int SourceResourceCount() const;
    // None while no target is selected.
    ResourceType TargetResourceType() const;
    int TargetResourceCount() const;

    void SetTargetResourceCount(int value, bool updateSlider);
    void OnSelectToResource(ResourceType type);

    const std::vector<Engine::Ref<ResourceConvertingSelectButton>>& SelectButtons() const {
        return _selectToResourceButtons;
    }

    // The queued orders shown, in queue order.
    const std::vector<Engine::Ref<ResourceConvertingElement>>& QueueElements() const {
        return _elements;
    }

    const Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>& ConvertButton() const {
        return _convertButtonModule;
    }

    const Engine::Ref<Engine::UI::Button>& NotEnoughSourceButton() const {
        return _notEnoughSourceResourceButton;
    }

    bool IsSliderHandleShown() const;

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    template <class Self = ResourceConvertingFactoryScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade),
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_closeButton", &Self::_closeButton),
            Field("_sourceResource", &Self::_sourceResource),
            Field("_selectToResourceButtons", &Self::_selectToResourceButtons),
            Field("_resourceSlider", &Self::_resourceSlider),
            Field("_sliderHandle", &Self::_sliderHandle),
            Field("_convertButtonModule", &Self::_convertButtonModule),
            Field("_notEnoughSourceResourceButton", &Self::_notEnoughSourceResourceButton),
            Field("_searchButton", &Self::_searchButton),
            Field("_convertingElementTemplate", &Self::_convertingElementTemplate),
            Field("_convertingElementRoot", &Self::_convertingElementRoot),
            Field("_convertingQueueSize", &Self::_convertingQueueSize),
            Field("_progressBar", &Self::_progressBar),
            Field("_progress", &Self::_progress)};
    }

protected:
    void OnLoaded(const Engine::Ref<ResourceConvertingFactory>& factory) override;
    void OnDestroy() override;

private:
    void SetSourceResourceCount(int count);
    void OnResourceUpdated(ResourceType type, int amount, int previous,
                           const std::string& placement);
    void OnSuccessPurchase();
    void OnNotEnough(ResourceType type, int count);
    void OnQueueChanged();
    void PopIn();
    void PopOut(std::function<void()> then);

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<ResourceConvertingElement> _sourceResource;
    std::vector<Engine::Ref<ResourceConvertingSelectButton>> _selectToResourceButtons;
    Engine::Ref<Engine::UI::Slider> _resourceSlider;
    Engine::Ref<Engine::SceneObject> _sliderHandle;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _convertButtonModule;
    Engine::Ref<Engine::UI::Button> _notEnoughSourceResourceButton;
    Engine::Ref<Engine::UI::Button> _searchButton;
    Engine::Ref<ResourceConvertingElement> _convertingElementTemplate;
    Engine::Ref<Engine::SceneObject> _convertingElementRoot;
    int _convertingQueueSize = 5;
    Engine::Ref<Engine::SceneObject> _progressBar;
    Engine::Ref<Engine::UI::Image> _progress;

    Engine::Ref<ResourceConvertingFactory> _factory;
    Engine::Ref<ResourceConvertingSelectButton> _targetResourceButton;
    std::vector<Engine::Ref<ResourceConvertingElement>> _elements;
    ResourceSet _convertPrice;
    bool _canConvert = false;
    // The count the convert button is priced for, which the paid order takes.
    int _pricedCount = 0;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// The factory's zone: the hero walking in opens its screen when none is open, walking out
// closes it.
class ResourceConvertingFactoryScreenTrigger final : public PlayerTrigger {
public:
    template <class Self = ResourceConvertingFactoryScreenTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_factory", &Self::_factory)};
    }

protected:
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;

private:
    Engine::Ref<ResourceConvertingFactory> _factory;
};

RUNTIME_TYPE_NAME(ResourceConvertingElement, "Game.ResourceConvertingElement");
RUNTIME_TYPE_NAME(ResourceConvertingSelectButton, "Game.ResourceConvertingSelectButton");
RUNTIME_TYPE_NAME(ResourceConvertingFactoryScreen, "Game.ResourceConvertingFactoryScreen");
RUNTIME_TYPE_NAME(ResourceConvertingFactoryScreenTrigger,
                  "Game.ResourceConvertingFactoryScreenTrigger");

// The conversions of these components' fields compile once, in
// resource_converting_factory_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceConvertingElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceConvertingSelectButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceConvertingFactoryScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceConvertingFactoryScreenTrigger);

}  // namespace Game
