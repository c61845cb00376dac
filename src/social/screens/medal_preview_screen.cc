/*
 * Drives the page that shows one medal out of the player's list. Awake wires the buttons and
 * events once, OnLoaded copies the list and finds the starting place, and from then on ShowMedalAt
 * is the one way the page changes medal. The list and the index are the whole selection: the
 * button actions read the medal back through GetSelectedMedal, which also answers for an empty
 * list. Featuring and unfeaturing go through the manager, whose update event brings the buttons up
 * to date.
 */
#include "social/screens/medal_preview_screen.h"

#include <algorithm>

#include "hud/game/preview_bubbles.h"
#include "hud/ui_drag_rotate.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "social/medal.h"
#include "social/medals_manager.h"
#include "social/screens/medal_model.h"
#include "social/screens/medal_texts.h"

namespace Game {

void MedalPreviewScreen::Awake() {
    _medalsManager = MedalsManager::Instance();
    const std::pair<Engine::Ref<Engine::UI::Button>, void (MedalPreviewScreen::*)()> buttons[] = {
        {_views.equipButton, &MedalPreviewScreen::Equip},
        {_views.unequipButton, &MedalPreviewScreen::Unequip},
        {_views.closeButton, &MedalPreviewScreen::Close},
        {_views.nextButton, &MedalPreviewScreen::ToNextElement},
        {_views.previousButton, &MedalPreviewScreen::ToPreviousElement}};
    for (const auto& [button, action] : buttons) {
        if (button) {
            // The lambda keeps its own copy of the member pointer, because the table is local to
            // Awake and is gone by the time a button is tapped.
            _subscriptions.push_back(
                button->OnClick.Subscribe([this, action = action] { (this->*action)(); }));
        }
    }
    if (_medalsManager) {
        _subscriptions.push_back(
            _medalsManager->EquippedCollectionUpdated.Subscribe([this] { RefreshButtons(); }));
    }
    if (_views.dragRotate) {
        _views.dragRotate->UpdateTarget(_views.previewRoot);
        _subscriptions.push_back(_views.dragRotate->DragStarted.Subscribe([this] {
            if (_views.rotateHint) {
                _views.rotateHint->SetActive(false);
            }
        }));
    }
}

void MedalPreviewScreen::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    _availableMedals.clear();
    if (_medalsManager) {
        // The screen's own copy, so the index keeps its meaning while the page is open even if the
        // manager's list changes.
        _availableMedals = _medalsManager->PlayerMedals();
    }
    // Compares pointers, so the input has to be the very object the manager lists, not an equal
    // medal.
    const auto found = std::ranges::find(_availableMedals, input.SelectedMedal);
    if (found == _availableMedals.end()) {
        Runtime::Console::LogError("Medal not found in the list");
    }
    // A medal that is not found falls back to the first one. With an empty list index 0 is out of
    // range too, and ShowMedalAt then leaves the page without a model.
    ShowMedalAt(found == _availableMedals.end()
                    ? 0
                    : static_cast<std::size_t>(found - _availableMedals.begin()));
    if (_medalsManager && input.SelectedMedal) {
        _medalsManager->TrackPreviewOpened(*input.SelectedMedal);
    }
}

std::shared_ptr<Medal> MedalPreviewScreen::GetSelectedMedal() const {
    return _index < _availableMedals.size() ? _availableMedals[_index] : nullptr;
}

void MedalPreviewScreen::ClearPage() {
    ReleaseMedalModel(_shownModel);
    _shownModel = nullptr;
    if (_views.previewRoot) {
        // A drag turns the holder itself, which stays from medal to medal; without the reset the
        // next model would start at the angle the last one was left at.
        _views.previewRoot->Transform().SetLocalRotation(Engine::Quaternion::Identity());
    }
}

void MedalPreviewScreen::ShowMedalAt(std::size_t index) {
    // Must come first, while the shown model is still the old medal's; placing a new one
    // overwrites that reference and the old model could no longer be released.
    ClearPage();
    _index = index;
    const std::shared_ptr<Medal> medal = GetSelectedMedal();
    if (!medal) {
        return;
    }
    if (_views.previewRoot) {
        _shownModel = PlaceMedalModel(*medal, _views.previewRoot->Transform());
    }
    if (_views.medalName) {
        _views.medalName->SetText(LocalizedMedalText(medal->Name()));
    }
    if (_views.reasonInfo) {
        _views.reasonInfo->SetText(MedalReceivedLine(*medal));
    }
    if (_views.description) {
        _views.description->SetText(LocalizedMedalText(medal->Description()));
    }
    RefreshButtons();
}

// Runs when a medal is shown and when the featured collection changes. At most one of the two
// buttons is on, by the medal's equipped state at that moment.
void MedalPreviewScreen::RefreshButtons() {
    const std::shared_ptr<Medal> medal = GetSelectedMedal();
    if (!medal) {
        return;
    }
    if (_views.unequipButton) {
        _views.unequipButton->SceneObject()->SetActive(medal->IsEquipped());
    }
    if (_views.equipButton) {
        _views.equipButton->SceneObject()->SetActive(!medal->IsEquipped());
    }
    if (_medalsManager) {
        _medalsManager->MarkMedalAsSeen(medal);
    }
}

void MedalPreviewScreen::ToNextElement() {
    if (!_availableMedals.empty()) {
        // With three medals, index 2 gives 3 % 3 = 0, back to the first.
        ShowMedalAt((_index + 1) % _availableMedals.size());
    }
}

void MedalPreviewScreen::ToPreviousElement() {
    if (!_availableMedals.empty()) {
        // The index is unsigned, so 0 - 1 would become a huge number; the first of three medals
        // goes to index 2 instead.
        ShowMedalAt(_index == 0 ? _availableMedals.size() - 1 : _index - 1);
    }
}

void MedalPreviewScreen::Equip() {
    const std::shared_ptr<Medal> medal = GetSelectedMedal();
    if (!medal || !_medalsManager) {
        return;
    }
    // Passing the not-equipped id names no slot, which leaves the choice to the manager.
    switch (_medalsManager->TryEquipMedal(medal, Medal::kNotEquippedSlotId)) {
    case MedalEquipResult::Success:
        Close();
        break;
    case MedalEquipResult::AlreadyEquipped:
        Runtime::Console::LogError("Medal already equipped, but equip button is active.");
        break;
    case MedalEquipResult::CollectionFull:
        // The screen stays open here, with the bubble placed at the button that was tapped.
        if (_views.noSlots && _views.equipButton) {
            _views.noSlots->ShowAt(&_views.equipButton->Transform(), true);
        }
        break;
    }
}

void MedalPreviewScreen::Unequip() {
    const std::shared_ptr<Medal> medal = GetSelectedMedal();
    if (!medal || !_medalsManager) {
        return;
    }
    _medalsManager->UnEquipMedal(medal);
    Close();
}

void MedalPreviewScreen::Close() {
    // The close button, the back button, featuring and unfeaturing all end here, so this one check
    // guards them all.
    if (!BeginClosing()) {
        return;
    }
    UIScreen::Close(Loomwork::UI::UntypedScreenValue{});
}

void MedalPreviewScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    Close();
}

void MedalPreviewScreen::OnDestroy() {
    UIScreen::OnDestroy();
    // The model is shared with other screens through the medal, so it is hidden and untilted
    // before this screen goes.
    ClearPage();
    _subscriptions.clear();
}

}  // namespace Game
