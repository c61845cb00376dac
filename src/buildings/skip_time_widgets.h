#pragma once

// The skip item widgets of the skip-time screens, pooled products of their screens' factories:
// a module shows one skip item (icon, the minutes it skips, a count); the selector is the
// pressable item button of the skip-time screen (a selection frame, and a plus mark while none
// is held); the indicator is the read-only tile of the quick-skip screen, which switches off the
// parts of the shared template it does not use.

#include <tuple>
#include <vector>

#include "buildings/skip_time_helper.h"
#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class SkipTimeScreenResourceModule : public FactoryProduct {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    int MinutesToSkip() const { return _minutesToSkip; }

    int Count() const { return _count; }

    // Shows the count as a plain number.
    virtual void SetCount(int value);

    // The item's icon, the minutes of its descriptor and its duration label (nothing without a
    // descriptor).
    virtual void Initialize(Game::ResourceType type);

    SkipTimeScreenModuleData GetData() const { return {_count, _minutesToSkip, _resourceType}; }

    void SetParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::UIText> countText,
                  Engine::Ref<Engine::UI::UIText> timeText) {
        _icon = std::move(icon);
        _countText = std::move(countText);
        _timeText = std::move(timeText);
    }

    const Engine::Ref<Engine::UI::UIText>& CountText() const { return _countText; }

    template <class Self = SkipTimeScreenResourceModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_countText", &Self::_countText),
                          Field("_timeText", &Self::_timeText)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _countText;
    Engine::Ref<Engine::UI::UIText> _timeText;
    Game::ResourceType _resourceType = Game::ResourceType::None;
    int _minutesToSkip = 0;
    int _count = 0;
};

class SkipTimeScreenResourceSelector final : public SkipTimeScreenResourceModule {
public:
    // Raised with the selector when its button is pressed.
    Runtime::Event<SkipTimeScreenResourceSelector&> Selected;

    // A selector from the scene's factory, initialised for `type`; none without a factory.
    static Engine::Ref<SkipTimeScreenResourceSelector> Create(Game::ResourceType type);

    bool IsActive() const { return Count() > 0; }

    // The count text only above 0, the plus mark only below 1.
    void SetCount(int value) override;

    void SetSelected(bool selected);

    void SetSelectorParts(Engine::Ref<Engine::UI::Button> button,
                          Engine::Ref<Engine::SceneObject> selectionFrame,
                          Engine::Ref<Engine::SceneObject> plus) {
        _button = std::move(button);
        _selectionFrame = std::move(selectionFrame);
        _plus = std::move(plus);
    }

    template <class Self = SkipTimeScreenResourceSelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<SkipTimeScreenResourceModule, Self>(),
                              std::tuple{Field("_button", &Self::_button),
                                         Field("_selectionFrame", &Self::_selectionFrame),
                                         Field("_plus", &Self::_plus)});
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::SceneObject> _selectionFrame;
    Engine::Ref<Engine::SceneObject> _plus;
    Runtime::ScopedSubscription _clicked;
};

class SkipTimeScreenResourceIndicator final : public SkipTimeScreenResourceModule {
public:
    // An indicator from the scene's factory, initialised for `type`; none without a factory.
    static Engine::Ref<SkipTimeScreenResourceIndicator> Create(Game::ResourceType type);

    // Switches the unused template parts off first.
    void Initialize(Game::ResourceType type) override;

    void SetUnusedParts(std::vector<Engine::Ref<Engine::SceneObject>> objects,
                        std::vector<Engine::Ref<Engine::UI::Graphic>> components) {
        _objectsToDisable = std::move(objects);
        _componentsToDisable = std::move(components);
    }

    template <class Self = SkipTimeScreenResourceIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<SkipTimeScreenResourceModule, Self>(),
            std::tuple{Field("_objectsToDisable", &Self::_objectsToDisable),
                       Field("_componentsToDisable", &Self::_componentsToDisable)});
    }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToDisable;
    std::vector<Engine::Ref<Engine::UI::Graphic>> _componentsToDisable;
};

class SkipTimeScreenResourceSelectorFactory final
    : public Factory<SkipTimeScreenResourceSelectorFactory, SkipTimeScreenResourceSelector> {};

class SkipTimeScreenResourceIndicatorFactory final
    : public Factory<SkipTimeScreenResourceIndicatorFactory, SkipTimeScreenResourceIndicator> {};

RUNTIME_TYPE_NAME(SkipTimeScreenResourceModule, "Game.SkipTimeScreenResourceModule");
RUNTIME_TYPE_NAME(SkipTimeScreenResourceSelector, "Game.SkipTimeScreenResourceSelector");
RUNTIME_TYPE_NAME(SkipTimeScreenResourceIndicator, "Game.SkipTimeScreenResourceIndicator");
RUNTIME_TYPE_NAME(SkipTimeScreenResourceSelectorFactory,
                  "Game.SkipTimeScreenResourceSelectorFactory");
RUNTIME_TYPE_NAME(SkipTimeScreenResourceIndicatorFactory,
                  "Game.SkipTimeScreenResourceIndicatorFactory");

// The conversions of these components' fields compile once, in skip_time_widgets.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SkipTimeScreenResourceSelector);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SkipTimeScreenResourceIndicator);

}  // namespace Game
