#pragma once

// Prices in resources beside the single-resource price buttons:
// - ResourceSetButtonModule: a button whose price is a list of resource sets, one indicator per
//   set (spare indicators hidden, sets past the last indicator still charged), amounts coloured
//   by affordability; a click spends every set from "PlayerStorage" or names the first that
//   falls short. A type listed twice is needed in the sum of its counts. A price written in the
//   scene is shown when the module starts, as if `Initialize` had been given it.
// - ResourceSetButtonView: the button's three looks, available, not available (grey-scale
//   icons) and sold.
// - ResourcePriceModule: a price label of one resource whose text and outlines take the
//   not-enough colours while the player cannot afford it; type None ignores the bag.
// - PriceView: an icon and an amount.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "ui/widgets/loom_button.h"

namespace Sunmeadow::UI {

class ResourceSetButtonModule final : public Engine::Behaviour {
public:
    // One price slot of the scene.
    struct Indicator {
        Engine::Ref<Engine::UI::RichTextLabel> _priceText;
        Engine::Ref<Engine::UI::Image> _priceIcon;
        Engine::Ref<Engine::SceneObject> _delta;

        const Engine::Ref<Engine::UI::RichTextLabel>& Counter() const { return _priceText; }

        // The count in short notation and the resource's icon.
        void SetParameters(const Game::ResourceSet& set) const;
        void SetActive(bool value) const;

        template <class Self = Indicator>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_priceText", &Self::_priceText),
                              Field("_priceIcon", &Self::_priceIcon),
                              Field("_delta", &Self::_delta)};
        }
    };

    // Raised on every refresh with whether the price is affordable.
    Runtime::Event<bool> PriceUpdated;
    Runtime::Event<> SuccessPurchase;
    // The first set that falls short: its type and its count.
    Runtime::Event<Game::ResourceType, int> NotEnough;

    void Initialize(std::vector<Game::ResourceSet> price, std::string placement);

    const std::vector<Game::ResourceSet>& Price() const { return _price; }

    // What a player sees of any module: a refresh of its price, or a click that paid it or fell
    // short of `set` (the first set missing; empty otherwise).
    enum class Outcome {
        Refreshed,
        Paid,
        Short
    };
    static Runtime::Event<const ResourceSetButtonModule&, Outcome, Game::ResourceSet>& Changed();

    // At the first type short of its total count, `notEnough` (when given) hears that entry.
    bool IsEnough(const Runtime::Event<Game::ResourceType, int>* notEnough = nullptr) const;

    void UpdateView();

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    // Scene configuration.
    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button, std::vector<Indicator> indicators,
                  bool useNotEnoughPriceColor, Engine::Color defaultColor,
                  Engine::Color notEnoughColor) {
        _button = std::move(button);
        _priceView = std::move(indicators);
        _useNotEnoughPriceColor = useNotEnoughPriceColor;
        _defaultPriceColor = defaultColor;
        _notEnoughPriceColor = notEnoughColor;
    }

    template <class Self = ResourceSetButtonModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("button", &Self::_button),
                          Field("_priceView", &Self::_priceView),
                          Field("_useNotEnoughPriceColor", &Self::_useNotEnoughPriceColor),
                          Field("_defaultPriceColor", &Self::_defaultPriceColor),
                          Field("_notEnoughPriceColor", &Self::_notEnoughPriceColor),
                          Field("_price", &Self::_price),
                          Field("_placement", &Self::_placement)};
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    void OnResourceUpdated(Game::ResourceType type, int amount, int previous,
                           const std::string& placement);

    Engine::Ref<Loomwork::UI::LoomButton> _button;
    std::vector<Indicator> _priceView;
    bool _useNotEnoughPriceColor = false;
    Engine::Color _defaultPriceColor = Engine::Color::White();
    Engine::Color _notEnoughPriceColor = Engine::Color::White();
    std::vector<Game::ResourceSet> _price;
    std::string _placement;
    Runtime::ScopedSubscription _click;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

RUNTIME_TYPE_NAME(ResourceSetButtonModule, "Sunmeadow.UI.ResourceSetButtonModule")

class ResourceSetButtonView final : public Engine::Behaviour {
public:
    // The colours of one look: main, secondary and stroke.
    struct Look {
        Engine::Color main = Engine::Color::White();
        Engine::Color secondary = Engine::Color::White();
        Engine::Color stroke = Engine::Color::White();
    };

    enum class Shown {
        Available,
        NotAvailable,
        Sold
    };

    void SetActive();
    // The icons take a grey-scale copy of the source material, made once.
    void SetNotAvailable();
    // The icons keep their material.
    void SetSold();

    // Any view's change of look, as a player sees it.
    static Runtime::Event<const ResourceSetButtonView&, Shown>& Changed();

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::Graphic> top, Engine::Ref<Engine::UI::Graphic> side,
                  Engine::Ref<Engine::UI::Graphic> stroke,
                  std::vector<Engine::Ref<Engine::UI::Image>> icons,
                  Engine::Ref<Engine::Material> blackAndWhite) {
        _topButtonPart = std::move(top);
        _sideButtonPart = std::move(side);
        _strokeButtonPart = std::move(stroke);
        _resourceIcons = std::move(icons);
        _blacknwhiteMaterialSource = std::move(blackAndWhite);
    }

    void SetLooks(Look available, Look locked, Look sold);

    void SetLabels(std::vector<Engine::Ref<Engine::SceneObject>> priceLabels,
                   std::vector<Engine::Ref<Engine::SceneObject>> soldLabels) {
        _priceLabels = std::move(priceLabels);
        _soldLabels = std::move(soldLabels);
    }

    template <class Self = ResourceSetButtonView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_topButtonPart", &Self::_topButtonPart),
                          Field("_sideButtonPart", &Self::_sideButtonPart),
                          Field("_strokeButtonPart", &Self::_strokeButtonPart),
                          Field("_resourceIcons", &Self::_resourceIcons),
                          Field("_mainColor", &Self::_mainColor),
                          Field("_secondaryColor", &Self::_secondaryColor),
                          Field("_strokeColor", &Self::_strokeColor),
                          Field("_lockedMainColor", &Self::_lockedMainColor),
                          Field("_lockedSecondaryColor", &Self::_lockedSecondaryColor),
                          Field("_lockedStrokeColor", &Self::_lockedStrokeColor),
                          Field("_soldMainColor", &Self::_soldMainColor),
                          Field("_soldSecondaryColor", &Self::_soldSecondaryColor),
                          Field("_soldStrokeColor", &Self::_soldStrokeColor),
                          Field("_blacknwhiteMaterialSource", &Self::_blacknwhiteMaterialSource),
                          Field("_priceLabels", &Self::_priceLabels),
                          Field("_soldLabels", &Self::_soldLabels)};
    }

private:
    void Apply(const Engine::Color& main, const Engine::Color& secondary,
               const Engine::Color& stroke, bool priceShown);
    void SetIconsMaterial(const Engine::Ref<Engine::Material>& material);

    Engine::Ref<Engine::UI::Graphic> _topButtonPart;
    Engine::Ref<Engine::UI::Graphic> _sideButtonPart;
    Engine::Ref<Engine::UI::Graphic> _strokeButtonPart;
    std::vector<Engine::Ref<Engine::UI::Image>> _resourceIcons;
    Engine::Color _mainColor = Engine::Color::White();
    Engine::Color _secondaryColor = Engine::Color::White();
    Engine::Color _strokeColor = Engine::Color::White();
    Engine::Color _lockedMainColor = Engine::Color::White();
    Engine::Color _lockedSecondaryColor = Engine::Color::White();
    Engine::Color _lockedStrokeColor = Engine::Color::White();
    Engine::Color _soldMainColor = Engine::Color::White();
    Engine::Color _soldSecondaryColor = Engine::Color::White();
    Engine::Color _soldStrokeColor = Engine::Color::White();
    Engine::Ref<Engine::Material> _blacknwhiteMaterialSource;
    std::vector<Engine::Ref<Engine::SceneObject>> _priceLabels;
    std::vector<Engine::Ref<Engine::SceneObject>> _soldLabels;
    Engine::Ref<Engine::Material> _blacknwhiteMaterial;
};

RUNTIME_TYPE_NAME(ResourceSetButtonView, "Sunmeadow.UI.ResourceSetButtonView")

class ResourcePriceModule final : public Engine::Behaviour {
public:
    // Collects the text's outlines and refreshes.
    void Initialize(Game::ResourceType resourceType, int amount);
    // Applied at the next refresh.
    void SetColors(Engine::Color defaultPriceColor, Engine::Color notEnoughPriceColor,
                   Engine::Color outlineNormalColor, Engine::Color outlineNotEnoughColor);
    void UpdateView();

    void SetPriceText(Engine::Ref<Engine::UI::RichTextLabel> text) { _priceText = std::move(text); }

    template <class Self = ResourcePriceModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_priceText", &Self::_priceText),
                          Field("_defaultPriceColor", &Self::_defaultPriceColor),
                          Field("_notEnoughPriceColor", &Self::_notEnoughPriceColor),
                          Field("_defaultPriceOutlineColor", &Self::_defaultPriceOutlineColor),
                          Field("_notEnoughOutlineColor", &Self::_notEnoughOutlineColor)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnResourceUpdated(Game::ResourceType type, int amount, int previous,
                           const std::string& placement);

    Engine::Ref<Engine::UI::RichTextLabel> _priceText;
    Engine::Color _defaultPriceColor = Engine::Color::White();
    Engine::Color _notEnoughPriceColor{1, 0.447f, 0.447f, 1};
    Engine::Color _defaultPriceOutlineColor = Engine::Color::Black();
    Engine::Color _notEnoughOutlineColor{1, 0.447f, 0.447f, 1};
    std::vector<Engine::Ref<Engine::UI::Outline>> _outlines;
    Game::ResourceType _resourceType = Game::ResourceType::None;
    int _amount = 0;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

RUNTIME_TYPE_NAME(ResourcePriceModule, "Sunmeadow.UI.ResourcePriceModule")

class PriceView final : public Engine::Behaviour {
public:
    void Init(Game::ResourceType resource, int value);

    void Init(const Game::ResourceSet& price) { Init(price.Type(), price.Count()); }

    void SetParts(Engine::Ref<Engine::UI::Image> icon,
                  Engine::Ref<Engine::UI::RichTextLabel> value) {
        _icon = std::move(icon);
        _value = std::move(value);
    }

    template <class Self = PriceView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_value", &Self::_value)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::RichTextLabel> _value;
};

RUNTIME_TYPE_NAME(PriceView, "Sunmeadow.UI.PriceView")

// The conversions of these components' fields compile once, in resource_set_price.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSetButtonModule::Indicator);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSetButtonModule);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceSetButtonModule);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSetButtonView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceSetButtonView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourcePriceModule);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourcePriceModule);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PriceView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PriceView);

// The four component types, with what scene files may wire to the set-price button and its view
// (scene_calls.h).
void RegisterResourceSetPriceComponentTypes();

}  // namespace Sunmeadow::UI
