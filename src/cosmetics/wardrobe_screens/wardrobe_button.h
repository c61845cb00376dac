#pragma once

// The HUD's wardrobe button, in the levels whose HUD layout uses the home's wardrobe: shown once
// the wardrobe is available (its content loaded), its badge lit while any outfit item is new. A
// tap opens the wardrobe, which ends the button's tutorial, and hides every tutorial overlay.

#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ButtonWithBadgeExtended;
class WardrobeController;

class WardrobeButton final : public Engine::Behaviour {
public:
    template <class Self = WardrobeButton>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_button", &Self::_button)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Initialize();

    Engine::Ref<ButtonWithBadgeExtended> _button;
    std::weak_ptr<WardrobeController> _wardrobeController;
    Runtime::ScopedSubscription _contentLoaded;
    Runtime::ScopedSubscription _itemStateChanged;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(WardrobeButton, "Game.WardrobeButton");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeButton);

}  // namespace Game
