#pragma once

// A card of the fast-travel map's island list: the island's name, its flag and, while it is the
// chosen island, its selection marker. A tap tells the map through the shared notifier. Until the
// first trip to the fast-travel island is done, the card to pick (that island's on the first
// opening, then the home island's while the player is there) shows a pointing hand and marks its
// model, so that the map goes on pointing at the island's spawn point.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class Button;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Game {

class ClickTutorial;
class Flag;
class IslandModel;
class IslandSelectNotifier;

class IslandSelectionView final : public Engine::Behaviour {
public:
    void SetItemSelectedNotifier(IslandSelectNotifier* notifier) { _notifier = notifier; }

    // Binds the card to `model` (which outlives the binding or is cleared first).
    void UpdateView(IslandModel& model);

    // Stops listening to the model and the card's button.
    void Clear();

    const IslandModel* Model() const { return _model; }

    // The card's flag, hidden on an event island's card; none when the card has no flag.
    const Engine::Ref<Flag>& CardFlag() const { return _flag; }

    // The running event's icon, shown on an event island's card only; none when the card has no
    // icon.
    const Engine::Ref<Engine::UI::Image>& EventIcon() const { return _connectedGameEventIcon; }

    // Whether the card points the player at itself.
    [[nodiscard]] bool IsHintShown() const { return _isShowHint; }

    template <class Self = IslandSelectionView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_txtName", &Self::_txtName),
                          Field("_btnSelect", &Self::_btnSelect),
                          Field("_selectionTriangle", &Self::_selectionTriangle),
                          Field("_flag", &Self::_flag),
                          Field("_connectedGameEventIcon", &Self::_connectedGameEventIcon),
                          Field("_hintArrow", &Self::_hintArrow)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnModelSelectionChanged();
    void UpdateTutorial();
    void OnViewClicked();

    Engine::Ref<Engine::UI::UIText> _txtName;
    Engine::Ref<Engine::UI::Button> _btnSelect;
    Engine::Ref<Engine::SceneObject> _selectionTriangle;
    Engine::Ref<Flag> _flag;
    Engine::Ref<Engine::UI::Image> _connectedGameEventIcon;
    Engine::Ref<ClickTutorial> _hintArrow;
    IslandModel* _model = nullptr;
    bool _isShowHint = false;
    IslandSelectNotifier* _notifier = nullptr;
    Runtime::ScopedSubscription _selectionChanged;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(IslandSelectionView, "Game.IslandSelectionView");
// The conversions of the card's fields compile once, in island_selection_view.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandSelectionView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IslandSelectionView);

}  // namespace Game
