#pragma once

// The description of one currency for the HUD: its name and icon.

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"

namespace Engine {
class Sprite;
}

namespace Loomwork {

class ICurrency {
public:
    virtual ~ICurrency() = default;

    virtual const std::string& Name() const = 0;
    virtual const Engine::Ref<Engine::Sprite>& Icon() const = 0;
};

// A settings asset describing one currency.
class CurrencyDefinition : public Engine::ScriptableObject, public ICurrency {
public:
    CurrencyDefinition() = default;

    const std::string& Name() const override { return _name; }

    const Engine::Ref<Engine::Sprite>& Icon() const override { return _icon; }

protected:
    std::string _name;
    Engine::Ref<Engine::Sprite> _icon;
};

}  // namespace Loomwork
