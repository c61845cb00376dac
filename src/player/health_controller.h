#pragma once

// The health value of one character, with its health bar: writes are clamped to [0, initial
// health] and announced (HealthChanged(decreased)); the bar, created over the bar root on the
// first ShowHealthBar, follows every write. A Boss bar hides the HUD task cards while it is shown;
// hiding any bar shows them again.

#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "player/health_bar.h"

namespace Game {

class HealthController {
public:
    virtual ~HealthController() = default;

    // Raised with whether the value went down.
    Runtime::Event<bool> HealthChanged;

    float Health() const { return _health; }

    // Below 0 gives 0, above the initial health gives the initial health.
    void SetHealth(float value);

    float InitialHealth() const { return _initialHealth; }

    void SetInitialHealth(float value) { _initialHealth = value; }

    bool IsDead() const { return _health <= 0; }

    // Health / initial health; 0 while the initial health is not positive.
    float NormalizedHealth() const;

    const Engine::Ref<BaseHealthBar>& HealthBar() const { return _healthBar; }

    void SetHealthBarRoot(Engine::Ref<Engine::SceneObject> root) {
        _healthBarRoot = std::move(root);
    }

    void SetHealthBarType(HealthBarType type) { _healthBarType = type; }

    void SetOwnerName(std::string name) { _ownerName = std::move(name); }

    // Health = initial health = `initialHealth`; shows the bar when asked.
    virtual void Initialize(float initialHealth, bool showHealthBar);
    virtual void ShowHealthBar();
    virtual void GrowHealthBar();
    void ShowHealthGrow();
    // Returns a shown bar to its pool.
    virtual void Deinitialize();

    void OnHealthChanged(bool decreased) { HealthChanged.Raise(decreased); }

    template <class Self = HealthController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_healthBarRoot", &Self::_healthBarRoot),
                          Field("_healthBarType", &Self::_healthBarType),
                          Field("_ownerName", &Self::_ownerName)};
    }

private:
    Engine::Ref<Engine::SceneObject> _healthBarRoot;
    HealthBarType _healthBarType = HealthBarType::Player;
    std::string _ownerName;
    float _health = 0;
    float _initialHealth = 0;
    Engine::Ref<BaseHealthBar> _healthBar;
};

}  // namespace Game
