#pragma once

// The flying currency: a handful of currency icons burst out of a point of the screen and fly,
// one after another along arcs, into the HUD counter of that currency (or any target point). The
// caller hears when the first icon lands, when each lands and when the last has landed, so that
// the counter can move as the icons arrive. Everything runs on real time: a slowed or paused
// game does not slow it. Nothing of a show is kept but its tweens and callbacks.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/event.h"
#include "save/currency.h"

namespace Engine {
class SceneObject;
class Sprite;
class Prefab;
}  // namespace Engine

namespace Engine::UI {
class Image;
}

namespace Loomwork::UI {
class CurrencyControl;
}

namespace Game {

// Where the icons come from; every icon is made new and disposed of on landing.
class IParticlesPool {
public:
    virtual ~IParticlesPool() = default;
    // A new icon under `parent`, or none.
    virtual Engine::Ref<Engine::UI::Image> Get(Engine::SceneObject& parent) = 0;
    virtual void Return(const Engine::Ref<Engine::UI::Image>& image) = 0;
};

// Icons with the HUD's sprite of a currency (none without a HUD or a definition).
class CurrencyDefinitionParticlesPool final : public IParticlesPool {
public:
    explicit CurrencyDefinitionParticlesPool(Currency currency) : _currency(currency) {}

    Engine::Ref<Engine::UI::Image> Get(Engine::SceneObject& parent) override;
    void Return(const Engine::Ref<Engine::UI::Image>& image) override;

private:
    Currency _currency;
};

// Copies of the image template among the built-in prefabs at a path, loaded on first use; a
// missing template is logged at each try and gives no icon.
class CustomImageParticlesPool final : public IParticlesPool {
public:
    explicit CustomImageParticlesPool(std::string path) : _path(std::move(path)) {}

    Engine::Ref<Engine::UI::Image> Get(Engine::SceneObject& parent) override;
    void Return(const Engine::Ref<Engine::UI::Image>& image) override;

private:
    std::string _path;
    std::shared_ptr<const Engine::Prefab> _template;
};

// Icons of one sprite.
class CustomSpriteParticlesPool final : public IParticlesPool {
public:
    explicit CustomSpriteParticlesPool(Engine::Ref<Engine::Sprite> sprite);

    Engine::Ref<Engine::UI::Image> Get(Engine::SceneObject& parent) override;
    void Return(const Engine::Ref<Engine::UI::Image>& image) override;

private:
    Engine::Ref<Engine::Sprite> _sprite;
};

class FlyingCurrencyFx {
public:
    // One show, built by its caller. Set the currency before the amount: a positive icon count
    // is never computed again.
    class ShowOptions {
    public:
        Currency GetCurrency() const { return _currency; }

        // Looks up the HUD's counter of the currency: without a parent or a target set, they
        // become the counter and its icon's position.
        void SetCurrency(Currency currency);

        int CurrencyAmount() const { return _currencyAmount; }

        void SetCurrencyAmount(int amount);

        const std::optional<Engine::Vector3>& TargetPosition() const { return _targetPosition; }

        void SetTargetPosition(const Engine::Vector3& position) { _targetPosition = position; }

        const Engine::Ref<Loomwork::UI::CurrencyControl>& CurrencyControl() const {
            return _currencyControl;
        }

        const Engine::Ref<Engine::SceneObject>& Parent() const { return _parent; }

        void SetParent(Engine::Ref<Engine::SceneObject> parent) { _parent = std::move(parent); }

        int ParticlesCount() const { return _particlesCount; }

        void SetParticlesCount(int count) { _particlesCount = count; }

        Engine::Vector3 sourcePosition;
        float startingScaleMin = 0.6f;
        float startingScaleMax = 1;
        // Lifts the counter's canvas above everything while icons fly.
        bool setCurrencyControlOnTop = true;
        // After the last landing, or at once when nothing can be shown.
        std::function<void()> callback;
        std::function<void()> firstHitCallback;
        // At each landing.
        std::function<void()> flyEndRepeatFx;

        // A parent, a target and at least one icon.
        [[nodiscard]] bool Validate() const;
        // Only while the count is 0 or less.
        void UpdateParticlesCount();

    private:
        Currency _currency = Currency::Money;
        int _currencyAmount = 0;
        std::optional<Engine::Vector3> _targetPosition;
        Engine::Ref<Loomwork::UI::CurrencyControl> _currencyControl;
        Engine::Ref<Engine::SceneObject> _parent;
        int _particlesCount = 0;
    };

    // Invalid options run only the callback; else the currency's own pool plays it.
    static void Show(ShowOptions options);
    // Raised by that Show as its icons leave, with their number; the headless front end
    // follows it.
    static Runtime::Event<Currency, int>& Launched();
    // Plays it with that pool, unchecked.
    static void Show(ShowOptions options, const std::shared_ptr<IParticlesPool>& particlesPool);

    // The amount itself below 15; else a hundredth (money) or a tenth (other currencies) of it,
    // within 15 to 30.
    [[nodiscard]] static int GetParticlesCountFor(int value, Currency type);
};

}  // namespace Game
