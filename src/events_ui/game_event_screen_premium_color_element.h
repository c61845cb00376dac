#pragma once

// An event screen's graphic whose colour role changes once the running event's premium pass is
// bought: it takes the event's colour scheme when it is enabled and again at each purchase, with
// its premium group and element types while the premium is owned.

#include <memory>
#include <optional>
#include <tuple>

#include "events/game_event_screen_colors.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameEventsController;

class GameEventScreenPremiumColorElement final : public GameEventScreenColorElementBase {
public:
    GameEventScreenColoredElementsGroupType GroupType() const override;
    GameEventScreenColoredElementType ElementType() const override;

    // Keeps the scheme for the next purchase and paints the graphic with the current role's
    // colour; a graphic-less element logs its error and changes nothing.
    void TryApplyColorScheme(const GameEventScreenColorSchemeData& colorSchemeData) override;

    void SetGraphic(Engine::Ref<Engine::UI::Graphic> graphic) {
        _elementGraphic = std::move(graphic);
    }

    void SetPremiumSlot(GameEventScreenColoredElementsGroupType group,
                        GameEventScreenColoredElementType element) {
        _pemiumGroupType = group;
        _premiumElementType = element;
    }

    [[nodiscard]] const Engine::Ref<Engine::UI::Graphic>& Graphic() const {
        return _elementGraphic;
    }

    template <class Self = GameEventScreenPremiumColorElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(GameEventScreenColorElementBase::Fields<Self>(),
                              std::tuple{Field("_elementGraphic", &Self::_elementGraphic),
                                         Field("_pemiumGroupType", &Self::_pemiumGroupType),
                                         Field("_premiumElementType", &Self::_premiumElementType)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool IsPremiumPurchased() const;

    Engine::Ref<Engine::UI::Graphic> _elementGraphic;
    GameEventScreenColoredElementsGroupType _pemiumGroupType =
        GameEventScreenColoredElementsGroupType::Default;
    GameEventScreenColoredElementType _premiumElementType =
        GameEventScreenColoredElementType::MainColor0;
    // The scheme last applied.
    std::optional<GameEventScreenColorSchemeData> _colorSchemeData;
    std::weak_ptr<GameEventsController> _controller;
    Runtime::ScopedSubscription _premiumPurchased;
};

RUNTIME_TYPE_NAME(GameEventScreenPremiumColorElement, "Game.GameEventScreenPremiumColorElement");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenPremiumColorElement);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenPremiumColorElement);

}  // namespace Game
