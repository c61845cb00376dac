#pragma once

// A priced button: it shows a price in a resource of "PlayerStorage" and, when pressed, takes it
// and raises SuccessPurchase, or raises NotEnough with the missing amount and takes nothing. A
// button without a price (type None or an amount not above 0) succeeds at once. Clicks count
// only while the component is enabled.

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class ResourceButtonModuleLegacy final : public Engine::Behaviour {
public:
    Runtime::Event<> SuccessPurchase;
    // (type, missing amount)
    Runtime::Event<Game::ResourceType, int> NotEnough;
    // (type, amount) after the price was taken.
    Runtime::Event<Game::ResourceType, int> ResourceSpent;

    void SetParts(Engine::Ref<Engine::UI::Button> button, Engine::Ref<Engine::UI::UIText> price,
                  Engine::Ref<Engine::UI::Image> icon) {
        _button = std::move(button);
        _price = std::move(price);
        _icon = std::move(icon);
    }

    // Off: a press checks the holding but takes nothing.
    void SetTakeResources(bool value) { _takeResources = value; }

    void Initialize(Game::ResourceType type, int amount, std::string placement);

    Game::ResourceType ResourceType() const { return _type; }

    int Amount() const { return _amount; }

    bool HasPrice() const { return _type != Game::ResourceType::None && _amount > 0; }

    // What a click does.
    void Press();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::UIText> _price;
    Engine::Ref<Engine::UI::Image> _icon;
    Runtime::ScopedSubscription _click;
    Game::ResourceType _type = Game::ResourceType::None;
    int _amount = 0;
    std::string _placement;
    bool _takeResources = true;
};

RUNTIME_TYPE_NAME(ResourceButtonModuleLegacy, "Game.ResourceButtonModuleLegacy");

}  // namespace Game
