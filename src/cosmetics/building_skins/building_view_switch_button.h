#pragma once

// The island HUD's button of the skin switch screen: shown only while the skins' content is
// there (and some building wears skins), with its badge lit while any skin is new (from a grant
// until its selection).

#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class BuildingsViewController;
class ButtonWithBadgeExtended;

class BuildingViewSwtichButton final : public Engine::Behaviour {
public:
    void SetButton(Engine::Ref<ButtonWithBadgeExtended> button) { _button = std::move(button); }

    const Engine::Ref<ButtonWithBadgeExtended>& Button() const { return _button; }

    template <class Self = BuildingViewSwtichButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateVisibility();
    // After a preview or selection (which clears the skin's new mark) and after a grant.
    void RefreshBadge(const std::string& buildingId, const std::string& skinId);

    Engine::Ref<ButtonWithBadgeExtended> _button;
    std::weak_ptr<BuildingsViewController> _buildingsViewController;
    Runtime::ScopedSubscription _contentLoaded;
    Runtime::ScopedSubscription _skinPreviewed;
    Runtime::ScopedSubscription _skinPurchased;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(BuildingViewSwtichButton, "Game.BuildingViewSwtichButton")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingViewSwtichButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BuildingViewSwtichButton);

}  // namespace Game
