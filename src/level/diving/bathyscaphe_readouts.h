#pragma once

// The diving vehicle's read-outs: the floating fill counters of its cargo storage and of the
// underwater bag ("<count>/<limit>", "MAX" once full, in the full colour); the depth scale of the
// diving canvas, one "{0}m" mark every step of metres down the shaft, scrolled with the depth;
// the vehicle's look, whose parts follow its depth upgrade level and its hull's health.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/factories/factory.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class SceneObject;

namespace UI {
class RectTransform;
class RichTextLabel;
}  // namespace UI
}  // namespace Engine

namespace Game {

class Bathyscaphe;
class BathyscapheHealthController;

class BathyscapheStorageIndicator final : public FactoryProduct {
public:
    // An indicator from the scene's factory over `anchor` + `offset` for the storage `id`; none
    // without a factory.
    static Engine::Ref<BathyscapheStorageIndicator>
    Create(const std::string& id, Engine::SceneObject& anchor, const Engine::Vector3& offset);

    void Initialize(const std::string& id, Engine::SceneObject& anchor,
                    const Engine::Vector3& offset);

    // "<color=#RRGGBB>" total "</color>/" limit below the limit, "<color=#RRGGBB>MAX</color>" at
    // or above it.
    [[nodiscard]] static std::string Describe(int total, int limit, const Engine::Color& full);

    const std::string& Text() const { return _shownText; }

    const std::string& StorageId() const { return _id; }

    template <class Self = BathyscapheStorageIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_icon", &Self::_icon),
                          Field("_fullTextColor", &Self::_fullTextColor)};
    }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void OnLimitUpdated(int limit);

    Engine::Ref<Engine::UI::RichTextLabel> _text;
    Engine::Ref<Engine::SceneObject> _icon;
    Engine::Color _fullTextColor{1, 1, 1, 1};
    std::string _id;
    std::string _shownText;
    Engine::Ref<Engine::SceneObject> _anchor;
    Engine::Vector3 _offset;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

class BathyscapheStorageIndicatorFactory final
    : public Factory<BathyscapheStorageIndicatorFactory, BathyscapheStorageIndicator> {
public:
    template <class Self = BathyscapheStorageIndicatorFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

// One mark of the depth scale.
class BathyscapheDepthMark final : public Engine::Behaviour {
public:
    // "{0}m" of the value rounded to the nearest whole number, halves to even.
    void SetValue(float value);

    const std::string& Text() const { return _shownText; }

    template <class Self = BathyscapheDepthMark>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_text", &Self::_text)};
    }

private:
    Engine::Ref<Engine::UI::RichTextLabel> _text;
    std::string _shownText;
};

class BathyscapheDepthIndicator final : public Engine::Behaviour {
public:
    // One mark every `_step` metres of the vehicle's shaft, 0 first.
    void Initialize(Bathyscaphe& bathyscaphe);
    void Deinitialize();

    const std::vector<Engine::Ref<BathyscapheDepthMark>>& Marks() const { return _depthMarks; }

    void SetParts(Engine::Ref<BathyscapheDepthMark> markTemplate,
                  Engine::Ref<Engine::UI::RectTransform> root) {
        _depthMarkTemplate = std::move(markTemplate);
        _depthMarkRoot = std::move(root);
    }

    template <class Self = BathyscapheDepthIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_depthMarkTemplate", &Self::_depthMarkTemplate),
                          Field("_depthMarkRoot", &Self::_depthMarkRoot),
                          Field("_step", &Self::_step), Field("_spacing", &Self::_spacing)};
    }

protected:
    void Update() override;

private:
    Engine::Ref<BathyscapheDepthMark> _depthMarkTemplate;
    Engine::Ref<Engine::UI::RectTransform> _depthMarkRoot;
    int _step = 5;
    float _spacing = 0;
    float _scaleStep = 0;
    Engine::Ref<Bathyscaphe> _bathyscaphe;
    std::vector<Engine::Ref<BathyscapheDepthMark>> _depthMarks;
};

// A part of the vehicle's look: shown for a depth upgrade level and a hull health.
struct BathyscapheViewPart {
    int levelIndex = 0;
    float healthFactor = 1;
    Engine::Ref<Engine::SceneObject> object;

    template <class Self = BathyscapheViewPart>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_levelIndex", &Self::levelIndex),
                          Field("_healthFactor", &Self::healthFactor),
                          Field("_object", &Self::object)};
    }
};

class BathyscapheView final : public Engine::Behaviour {
public:
    // Raised when the shown part falls to a lower health.
    Runtime::Event<> Damaged;

    // The parts of the chosen level for the depth upgrade's level index.
    void ApplyLevel(int levelIndex);
    void ApplyHealth(float healthFactor);

    void SetParts(std::vector<BathyscapheViewPart> parts,
                  Engine::Ref<BathyscapheHealthController> health) {
        _parts = std::move(parts);
        _healthController = std::move(health);
    }

    template <class Self = BathyscapheView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_healthController", &Self::_healthController),
                          Field("_parts", &Self::_parts),
                          Field("_maxLevelIndex", &Self::_maxLevelIndex)};
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<BathyscapheHealthController> _healthController;
    std::vector<BathyscapheViewPart> _parts;
    int _maxLevelIndex = 1 << 30;
    std::vector<std::size_t> _activeLevel;
    float _previousHealthFactor = 0;
    Runtime::ScopedSubscription _health;
    Runtime::ScopedSubscription _level;
};

RUNTIME_TYPE_NAME(BathyscapheStorageIndicator, "Game.BathyscapheStorageIndicator");
RUNTIME_TYPE_NAME(BathyscapheStorageIndicatorFactory, "Game.BathyscapheStorageIndicatorFactory");
RUNTIME_TYPE_NAME(BathyscapheDepthMark, "Game.BathyscapheDepthMark");
RUNTIME_TYPE_NAME(BathyscapheDepthIndicator, "Game.BathyscapheDepthIndicator");
RUNTIME_TYPE_NAME(BathyscapheViewPart, "Game.BathyscapheViewPart");
RUNTIME_TYPE_NAME(BathyscapheView, "Game.BathyscapheView");

// The conversions of the read-outs' fields compile once, in bathyscaphe_readouts.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheStorageIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheStorageIndicator);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheStorageIndicatorFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheStorageIndicatorFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheDepthMark);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheDepthMark);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheDepthIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheDepthIndicator);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheViewPart);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheView);

}  // namespace Game
