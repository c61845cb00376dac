#pragma once

// The produce variants of crop beds and fruit bushes. The picker chooses one variant index for
// its emitter and hands it to each view randomizer, which shows the matching view with a small
// pop. A new index is drawn whenever the emitter starts to grow back; with a start index the
// first crop shows that index and every later one a random variant.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"

namespace Game {

class FarmResourceViewRandomizer final : public Engine::Behaviour {
public:
    // Seconds of each of the pop's three steps (unscaled).
    static constexpr float kPopStepTime = 0.15f;

    int ColorIndex() const { return _colorIdx; }

    // The index clamped to the views, then shown.
    void SetColorIndex(int index);

    // Shows the chosen view (a random one when none is chosen) with the pop.
    void Purchase();

    // Only the view `id` is active (-1 hides all).
    void EnableById(int id);

    // A uniform draw in [0, views - 1): the last view is never drawn.
    int GetId() const;

    void SetViews(std::vector<Engine::Ref<Engine::SceneObject>> views) {
        _views = std::move(views);
    }

    template <class Self = FarmResourceViewRandomizer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_views", &Self::_views)};
    }

protected:
    void OnDisable() override;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _views;
    int _colorIdx = -1;
};

RUNTIME_TYPE_NAME(FarmResourceViewRandomizer, "Game.FarmResourceViewRandomizer")

class FarmResourceRandomizerColorPicker final : public Engine::Behaviour {
public:
    int ColorIndex() const { return _colorIndex; }

    // Forgets the index and chooses again at once.
    void ResetColorState();

    // A uniform draw in [0, length).
    static int GetId(int length);

    struct Setup {
        Engine::Ref<BaseResourceEmitter> referenceEmitter;
        std::vector<Engine::Ref<FarmResourceViewRandomizer>> colorRandomizer;
        int maxVariations = 5;
        int startIdx = 3;
        bool initWithStartIdx = false;
    };

    void Configure(Setup setup);

    template <class Self = FarmResourceRandomizerColorPicker>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_referenceEmitter", &Self::_referenceEmitter),
                          Field("_maxVariations", &Self::_maxVariations),
                          Field("_colorRandomizer", &Self::_colorRandomizer),
                          Field("_startIdx", &Self::_startIdx),
                          Field("_initWithStartIdx", &Self::_initWithStartIdx)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialize();
    void OnReviveStart();

    Engine::Ref<BaseResourceEmitter> _referenceEmitter;
    int _maxVariations = 5;
    std::vector<Engine::Ref<FarmResourceViewRandomizer>> _colorRandomizer;
    int _startIdx = 3;
    bool _initWithStartIdx = false;

    int _colorIndex = -1;
    Runtime::ScopedSubscription _reviveStarted;
};

RUNTIME_TYPE_NAME(FarmResourceRandomizerColorPicker, "Game.FarmResourceRandomizerColorPicker")

// The conversions of these components' fields compile once, in farm_resource_randomizer.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FarmResourceRandomizerColorPicker);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FarmResourceViewRandomizer);

}  // namespace Game
