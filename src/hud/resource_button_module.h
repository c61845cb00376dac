#pragma once

// The price button: a module beside a LoomButton that pays a price in one resource of the
// player's storage. The price shows (icon, amount in short notation, optional `_delta` object)
// only for a type other than None and an amount above 0, fixed by Initialize; such a free price
// succeeds at once. A click either raises NotEnough with the shortfall and takes nothing, or
// takes the price (unless `_takeResources` is off), raises ResourceSpent and SuccessPurchase.
// With `_useNotEnoughPriceColor` the amount is coloured by whether the player can pay, and
// follows the player's resources. The two kinds differ only in the label of the amount: a
// rich-text label (ResourceButtonModule) or a plain text (ResourceButtonModuleLegacy).

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/loom_button.h"

namespace Game {
class ResourceSet;
}

namespace Sunmeadow::UI {

class ResourceButtonModuleBase : public Engine::Behaviour {
public:
    // Whether the player can pay, at every refresh of the view.
    Runtime::Event<bool> PriceUpdated;
    Runtime::Event<> SuccessPurchase;
    // (type, missing amount)
    Runtime::Event<Game::ResourceType, int> NotEnough;
    // (sender, type, amount, held before, placement), after the price was taken.
    Runtime::Event<ResourceButtonModuleBase&, Game::ResourceType, int, int, const std::string&>
        ResourceSpent;

    void Initialize(Game::ResourceType resourceType, int amount, std::string placement);
    void Initialize(const Game::ResourceSet& resourceSet, std::string placement);
    // Only the amount (below 0 taken as 0); whether a price shows stays as Initialize set it.
    void UpdateAmount(int newAmount);
    void UpdateView();
    // The amount in short notation with one decimal, cut rather than rounded.
    static std::string GetAmountText(int amount);
    // Binds to the LoomButton of the module's own object when none is set.
    void TryAssignButton();

    // What a click does.
    void Press();

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    int Amount() const { return _amount; }

    Game::ResourceType ResourceType() const { return _resourceType; }

    const std::string& Placement() const { return _placement; }

    // A price is shown and charged.
    bool HasPrice() const { return _isPriceEnable; }

    // Scene configuration.
    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button,
                  Engine::Ref<Engine::UI::Image> priceIcon,
                  Engine::Ref<Engine::SceneObject> delta = {}) {
        _button = std::move(button);
        _priceIcon = std::move(priceIcon);
        _delta = std::move(delta);
    }

    // Off: a click checks the holding but takes nothing.
    void SetTakeResources(bool value) { _takeResources = value; }

    void SetNotEnoughColors(bool use, Engine::Color defaultColor, Engine::Color notEnoughColor) {
        _useNotEnoughPriceColor = use;
        _defaultPriceColor = defaultColor;
        _notEnoughPriceColor = notEnoughColor;
    }

    template <class Self = ResourceButtonModuleBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("button", &Self::_button),
                          Field("_priceIcon", &Self::_priceIcon),
                          Field("_delta", &Self::_delta),
                          Field("_takeResources", &Self::_takeResources),
                          Field("_useNotEnoughPriceColor", &Self::_useNotEnoughPriceColor),
                          Field("_defaultPriceColor", &Self::_defaultPriceColor),
                          Field("_notEnoughPriceColor", &Self::_notEnoughPriceColor)};
    }

protected:
    ResourceButtonModuleBase() = default;

    virtual bool IsPriceEnable() const = 0;
    virtual void SetIsPriceEnable(bool enabled) = 0;
    virtual std::string PriceText() const = 0;
    virtual void SetPriceText(const std::string& text) = 0;
    virtual Engine::Color PriceColor() const = 0;
    virtual void SetPriceColor(const Engine::Color& color) = 0;
    // The kind's type, for its messages.
    virtual Runtime::TypeKey ModuleType() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourceUpdated(Game::ResourceType type, int amount, int previous,
                           const std::string& placement);
    static int Held(Game::ResourceType type);

    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::UI::Image> _priceIcon;
    Engine::Ref<Engine::SceneObject> _delta;
    bool _takeResources = true;
    bool _useNotEnoughPriceColor = false;
    Engine::Color _defaultPriceColor = Engine::Color::White();
    Engine::Color _notEnoughPriceColor = Engine::Color::White();
    bool _isPriceEnable = false;
    Game::ResourceType _resourceType = Game::ResourceType::None;
    int _amount = 0;
    std::string _placement;
    Runtime::ScopedSubscription _click;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

RUNTIME_TYPE_NAME(ResourceButtonModuleBase, "Sunmeadow.UI.ResourceButtonModuleBase");

// The kind of a label: its object's own active flag shows the price, its text and colour hold
// the amount.
template <class TLabel>
class LabelledResourceButtonModule : public ResourceButtonModuleBase {
public:
    const Engine::Ref<TLabel>& PriceLabel() const { return _priceText; }

    void SetPriceLabel(Engine::Ref<TLabel> label) { _priceText = std::move(label); }

    template <class Self = LabelledResourceButtonModule>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<ResourceButtonModuleBase, Self>(),
                              std::tuple{Runtime::Field("_priceText", &Self::_priceText)});
    }

protected:
    bool IsPriceEnable() const override {
        return _priceText && _priceText->SceneObject()->ActiveSelf();
    }

    void SetIsPriceEnable(bool enabled) override {
        if (_priceText) {
            _priceText->SceneObject()->SetActive(enabled);
        }
    }

    std::string PriceText() const override { return _priceText ? _priceText->Text() : ""; }

    void SetPriceText(const std::string& text) override {
        if (_priceText) {
            _priceText->SetText(text);
        }
    }

    Engine::Color PriceColor() const override {
        return _priceText ? _priceText->Color() : Engine::Color::White();
    }

    void SetPriceColor(const Engine::Color& color) override {
        if (_priceText) {
            _priceText->SetColor(color);
        }
    }

private:
    Engine::Ref<TLabel> _priceText;
};

class ResourceButtonModule final : public LabelledResourceButtonModule<Engine::UI::RichTextLabel> {
protected:
    Runtime::TypeKey ModuleType() const override;
};

RUNTIME_TYPE_NAME(ResourceButtonModule, "Sunmeadow.UI.ResourceButtonModule");

class ResourceButtonModuleLegacy final : public LabelledResourceButtonModule<Engine::UI::UIText> {
protected:
    Runtime::TypeKey ModuleType() const override;
};

RUNTIME_TYPE_NAME(ResourceButtonModuleLegacy, "Sunmeadow.UI.ResourceButtonModuleLegacy");

// The conversions of the kinds' fields compile once, in resource_button_module.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceButtonModule);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceButtonModule);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceButtonModuleLegacy);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceButtonModuleLegacy);

}  // namespace Sunmeadow::UI
