#pragma once

// The pooled badge that shows the level an island object needs, and its factory.

#include <tuple>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class LevelLockIndicator final : public FactoryProduct {
public:
    // A new indicator below `parent` showing `level`; none without a factory.
    static Engine::Ref<LevelLockIndicator> Create(Engine::Transform& parent, int level);

    void Initialize(int level);

    void SetLabel(Engine::Ref<Engine::UI::UIText> label) { _label = std::move(label); }

    template <class Self = LevelLockIndicator>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_label", &Self::_label)};
    }

private:
    Engine::Ref<Engine::UI::UIText> _label;
};

RUNTIME_TYPE_NAME(LevelLockIndicator, "Game.LevelLockIndicator")

class LevelLockIndicatorFactory final
    : public Factory<LevelLockIndicatorFactory, LevelLockIndicator> {};

RUNTIME_TYPE_NAME(LevelLockIndicatorFactory, "Game.LevelLockIndicatorFactory")

// The conversions of LevelLockIndicator's fields compile once, in level_lock_indicator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelLockIndicator);

}  // namespace Game
