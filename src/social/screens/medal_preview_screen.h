#pragma once

// One owned medal at a time, opened at the medal tapped in the collection: its model, name,
// received date and description, with buttons to the previous and next medal (wrapping round)
// and to feature or unfeature it. A drag on the page turns the model about its vertical axis;
// the hint that says so goes at the first drag. Every medal the screen shows is marked seen.
// Featuring takes the lowest free slot and closes the screen; with every slot taken the hint bubble
// shows instead. Unfeaturing closes the screen. Opening it is counted.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Sunmeadow {
class UIDragRotate;
}

namespace Game {

class Bubble;
class Medal;
class MedalsManager;

struct MedalPreviewScreenInput {
    std::shared_ptr<Medal> SelectedMedal;
};

class MedalPreviewScreen final
    : public Loomwork::UI::UIScreen<MedalPreviewScreen, MedalPreviewScreenInput> {
public:
    using Input = MedalPreviewScreenInput;

    struct Views {
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> equipButton;
        Engine::Ref<Engine::UI::Button> unequipButton;
        Engine::Ref<Engine::UI::Button> nextButton;
        Engine::Ref<Engine::UI::Button> previousButton;
        Engine::Ref<Engine::UI::UIText> medalName;
        Engine::Ref<Engine::UI::UIText> reasonInfo;
        Engine::Ref<Engine::UI::UIText> description;
        Engine::Ref<Bubble> noSlots;
        // The page's model holder, which the page's drag turns, and the hint to drag.
        Engine::Ref<Engine::SceneObject> previewRoot;
        Engine::Ref<Sunmeadow::UIDragRotate> dragRotate;
        Engine::Ref<Engine::SceneObject> rotateHint;
    };

    void SetViews(Views views) { _views = std::move(views); }

    const Views& GetViews() const { return _views; }

    // The medal shown now, or none.
    std::shared_ptr<Medal> GetSelectedMedal() const;

    // The shown medal's model on the page, none without one.
    const Engine::Ref<Engine::SceneObject>& ShownModel() const { return _shownModel; }

    void ToNextElement();
    void ToPreviousElement();
    void Equip();
    void Unequip();

    void Close();
    using UIScreen::Close;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    void ShowMedalAt(std::size_t index);
    // Lets go of the shown model and untwists the page's holder.
    void ClearPage();
    void RefreshButtons();

    Views _views;
    std::vector<std::shared_ptr<Medal>> _availableMedals;
    std::size_t _index = 0;
    Engine::Ref<Engine::SceneObject> _shownModel;
    Engine::Ref<MedalsManager> _medalsManager;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MedalPreviewScreen, "Game.MedalPreviewScreen");

}  // namespace Game
