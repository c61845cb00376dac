#pragma once

// A page of the home editor: one button per bought home part of its tab, built a few per frame,
// each with its id, its icon, a check mark while the part is placed or chosen, a badge while it is
// newly bought, and the tutorial hand while that part is the one to place.

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/home_settings.h"

namespace Engine {
class SceneObject;
class Transform;

namespace UI {
class Image;
class ScrollRect;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class HomeScreen;

class RoomObjectSelectButton final : public FactoryProduct {
public:
    using Pressed = std::function<void(const std::string&)>;

    static constexpr const char* kBedMission = "Place_HomeProduct_Bed";
    static constexpr const char* kFirstProductMission = "PurchaseHome";

    // A filled slot from the factory under `parent`; none without a factory.
    static Engine::Ref<RoomObjectSelectButton> Create(const std::string& id, int siblingIndex,
                                                      Engine::Transform& parent, HomeScreen& screen,
                                                      Pressed callback);

    void Initialize(const std::string& id, int siblingIndex, HomeScreen& screen, Pressed callback,
                    bool isEmpty);

    // Scene configuration and tests.
    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button,
                  Engine::Ref<Engine::UI::Image> checkMark) {
        _button = std::move(button);
        _checkMark = std::move(checkMark);
    }

    const std::string& Id() const { return _id; }

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    [[nodiscard]] bool Selected() const;
    void SetSelected(bool selected);

    void UpdateNewBadge();

    // The hand on this button when `productId` is its part and the save says `tutorialName`
    // waits for that part to be placed.
    void TryShowTutorial(const std::string& productId, const std::string& tutorialName);
    void HideTutorial();

    template <class Self = RoomObjectSelectButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_textPlaceholder", &Self::_textPlaceholder),
                          Field("_icon", &Self::_icon),
                          Field("_checkMark", &Self::_checkMark),
                          Field("_empty", &Self::_empty),
                          Field("_button", &Self::_button),
                          Field("_badgeNew", &Self::_badgeNew)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TryShowTutorials();
    void OnPressed();

    Engine::Ref<Engine::UI::UIText> _textPlaceholder;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _checkMark;
    Engine::Ref<Engine::SceneObject> _empty;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::SceneObject> _badgeNew;
    bool _tutorialActive = false;
    std::string _id;
    Pressed _callback;
    Runtime::ScopedSubscription _clicked;
};

class RoomObjectSelectButtonFactory final
    : public Factory<RoomObjectSelectButtonFactory, RoomObjectSelectButton> {
public:
    template <class Self = RoomObjectSelectButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

class RoomObjectSelectTab final : public Engine::Behaviour {
public:
    using PlacedTest = std::function<bool(const std::string&)>;

    HomeScreenType Type() const { return _type; }

    // Builds the buttons of `ids`, ten a frame (the first alone), then scrolls to the top and
    // sets the check marks. Runs on the screen, so it goes on while the page is hidden.
    Engine::Routine Initialize(HomeScreen& screen, std::vector<std::string> ids,
                               PlacedTest wasObjectPlaced, RoomObjectSelectButton::Pressed pressed);

    // Every button's check mark by the placed test.
    void UpdateButtonSelection();

    const std::vector<Engine::Ref<RoomObjectSelectButton>>& Buttons() const { return _buttons; }

    // Scene configuration and tests.
    void SetParts(Engine::Ref<Engine::SceneObject> buttonRoot, HomeScreenType type) {
        _buttonRoot = std::move(buttonRoot);
        _type = type;
    }

    template <class Self = RoomObjectSelectTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_buttonRoot", &Self::_buttonRoot), Field("_type", &Self::_type),
                          Field("_scrollRect", &Self::_scrollRect)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Routine HoldAtTop();
    void ScrollToTop();

    Engine::Ref<Engine::SceneObject> _buttonRoot;
    HomeScreenType _type = HomeScreenType::None;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    std::vector<Engine::Ref<RoomObjectSelectButton>> _buttons;
    PlacedTest _wasObjectPlaced;
};

RUNTIME_TYPE_NAME(RoomObjectSelectButton, "Game.RoomObjectSelectButton");
RUNTIME_TYPE_NAME(RoomObjectSelectButtonFactory, "Game.RoomObjectSelectButtonFactory");
RUNTIME_TYPE_NAME(RoomObjectSelectTab, "Game.RoomObjectSelectTab");

// The conversions of these components' fields compile once, in room_object_select.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RoomObjectSelectButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RoomObjectSelectButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RoomObjectSelectButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RoomObjectSelectButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RoomObjectSelectTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RoomObjectSelectTab);

}  // namespace Game
