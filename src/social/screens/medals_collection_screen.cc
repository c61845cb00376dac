/*
 * Shows the player's medals as a grid of cells above which sits a fixed set of featured slots, and
 * leads taps on either to the preview. A cell passes its tap to the grid adapter, which raises an
 * event the screen listens to; a slot raises its own event directly to the screen. Both ways meet
 * in OpenPreview. The manager holds the medals and the featured slots, while the views only mirror
 * them: the slots are read again at each featured change, and a cell listens to its own medal for
 * the badge.
 */
#include "social/screens/medals_collection_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "hud/game/preview_bubbles.h"
#include "hud/notification_badge.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "social/medal.h"
#include "social/medals_manager.h"
#include "social/screens/medal_preview_screen.h"

namespace Game {

namespace {

// Shared by grid cells and featured slots. A null medal also takes the sprite off the icon, so a
// reused view keeps nothing of the medal it showed before.
void ShowCollectionMedalIcon(const Engine::Ref<Engine::UI::Image>& placeholder,
                             const Engine::Ref<Engine::UI::Image>& icon, const Medal* medal) {
    if (placeholder) {
        placeholder->SceneObject()->SetActive(medal == nullptr);
    }
    if (icon) {
        icon->SceneObject()->SetActive(medal != nullptr);
        icon->SetSprite(medal != nullptr ? medal->IconSprite() : Engine::Ref<Engine::Sprite>());
    }
}

}  // namespace

void CollectionMedalView::Awake() {
    if (_views.previewButton) {
        // Subscribed once and reads the model at the time of the tap, so binding another medal
        // needs no new subscription.
        _click = _views.previewButton->OnClick.Subscribe([this] {
            if (_model && _model->Medal && _medalSelectionHandler != nullptr) {
                _medalSelectionHandler->NotifyMedalSelected(_model->Medal);
            }
        });
    }
}

void CollectionMedalView::UpdateView(const CollectionMedalModel& model) {
    // Stops listening to the previous medal before the model is replaced; otherwise its changes
    // would go on refreshing a cell that now shows another.
    Clear();
    if (_views.notificationBadge) {
        _views.notificationBadge->SetActive(false, true);
    }
    _model = model;
    const bool withMedal = model.Medal != nullptr;
    ShowCollectionMedalIcon(_views.placeholderIcon, _views.medalIcon, model.Medal.get());
    if (_views.previewButton) {
        _views.previewButton->SetInteractable(withMedal);
    }
    RefreshBadge();
    if (withMedal) {
        // Lets the badge go while the collection is still open, as when the preview marks the
        // medal as seen.
        _seen = model.Medal->SeenStateChanged.Subscribe([this] { RefreshBadge(); });
    }
}

// Only ends the seen subscription; the model and the icon stay as they are.
void CollectionMedalView::Clear() {
    _seen.Reset();
}

bool CollectionMedalView::BadgeShown() const {
    return _model && _model->Medal && !_model->Medal->WasSeen();
}

void CollectionMedalView::RefreshBadge() {
    if (_views.notificationBadge) {
        _views.notificationBadge->SetActive(BadgeShown(), true);
    }
}

void EquippedMedalSlotView::Awake() {
    if (_views.previewButton) {
        // Raised for an empty slot too, with a null medal, because the screen answers that tap
        // with the hint.
        _click = _views.previewButton->OnClick.Subscribe(
            [this] { OnPreviewRequested.Raise(_medal, *this); });
    }
}

void EquippedMedalSlotView::SetMedal(std::shared_ptr<Medal> medal) {
    _medal = std::move(medal);
    ShowCollectionMedalIcon(_views.placeholderIcon, _views.medalIcon, _medal.get());
}

void MedalGridAdapter::SetItems(std::vector<CollectionMedalModel> items) {
    for (const Engine::Ref<CollectionMedalView>& cell : _cells) {
        if (cell) {
            // Cleared before it is destroyed, so the old cell stops listening to its medal at
            // once, whenever its object is actually taken down.
            cell->Clear();
            Engine::Object::Destroy(cell->SceneObject().Get());
        }
    }
    _cells.clear();
    _data = std::move(items);
    // Without a content object or a factory the items are kept but no cells are made.
    if (!_content || !_makeCell) {
        return;
    }
    for (const CollectionMedalModel& model : _data) {
        const Engine::Ref<CollectionMedalView> cell = _makeCell(_content->Transform());
        if (!cell) {
            continue;
        }
        // The cell keeps a plain pointer to this adapter, so the adapter must not move or go away
        // while its cells can still be tapped.
        cell->Initialize(this);
        cell->UpdateView(model);
        _cells.push_back(cell);
    }
}

void MedalGridAdapter::NotifyMedalSelected(const std::shared_ptr<Medal>& medal) {
    MedalPreviewRequested.Raise(medal);
}

void MedalsCollectionScreen::Awake() {
    _medalsManager = MedalsManager::Instance();
    _subscriptions.push_back(_gridAdapter.MedalPreviewRequested.Subscribe(
        [this](const std::shared_ptr<Medal>& medal) { OpenPreview(medal); }));
    if (_medalsManager) {
        _subscriptions.push_back(_medalsManager->EquippedCollectionUpdated.Subscribe(
            [this] { RefreshFeaturedSlots(); }));
    }
    for (const Engine::Ref<EquippedMedalSlotView>& slot : _views.featuredMedalSlots) {
        if (slot) {
            _subscriptions.push_back(slot->OnPreviewRequested.Subscribe(
                [this](const std::shared_ptr<Medal>& medal, EquippedMedalSlotView& view) {
                    OnFeaturedSlotTapped(medal, view);
                }));
        }
    }
}

void MedalsCollectionScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& input) {
    UIScreen::OnLoaded(input);
    if (_views.closeButton) {
        _subscriptions.push_back(_views.closeButton->OnClick.Subscribe([this] {
            if (BeginClosing()) {
                Close();
            }
        }));
    }
    // Must come before FillGrid, since the adapter makes no cells until it has its content and
    // factory.
    _gridAdapter.SetParts(_views.gridContent, _views.makeCell);
    FillGrid();
    RefreshFeaturedSlots();
    if (_medalsManager) {
        _medalsManager->TrackCollectionOpened();
        _medalsManager->TryCompleteTutorial();
    }
}

void MedalsCollectionScreen::FillGrid() {
    std::vector<CollectionMedalModel> items;
    if (_medalsManager) {
        for (const std::shared_ptr<Medal>& medal : _medalsManager->PlayerMedals()) {
            items.push_back({medal});
        }
    }
    // Read before the padding below, after which the list is never empty.
    const bool owned = !items.empty();
    // Adds empty models up to the minimum: 3 medals become 20 items, 17 of them empty, while 25
    // medals stay 25.
    items.resize(std::max(items.size(), MinimalDisplayingSlotsCount));
    _gridAdapter.SetItems(std::move(items));
    if (_views.selectYourMedals) {
        _views.selectYourMedals->SetActive(owned);
    }
    if (_views.noMedals) {
        _views.noMedals->SetActive(!owned);
    }
}

void MedalsCollectionScreen::RefreshFeaturedSlots() {
    const std::size_t featured = MedalsManager::FeaturedSlotsCount();
    // Too few views is logged and not fatal; the loop below goes by the number of views, so the
    // slots beyond them are simply not shown.
    if (_views.featuredMedalSlots.size() < featured) {
        Runtime::Console::LogError("Featured collection is bigger, that the slots count");
    }
    for (std::size_t i = 0; i < _views.featuredMedalSlots.size(); ++i) {
        if (const Engine::Ref<EquippedMedalSlotView>& slot = _views.featuredMedalSlots[i]) {
            // A view past the last featured slot, or any view when there is no manager, is given
            // no medal and shows its placeholder.
            slot->SetMedal(_medalsManager && i < featured
                               ? _medalsManager->GetMedalAtSlot(static_cast<std::int32_t>(i))
                               : nullptr);
        }
    }
}

void MedalsCollectionScreen::OnFeaturedSlotTapped(const std::shared_ptr<Medal>& medal,
                                                  EquippedMedalSlotView& slot) {
    if (medal) {
        OpenPreview(medal);
    } else if (_views.bubble) {
        _views.bubble->ShowAt(&slot.Transform(), true);
    }
}

void MedalsCollectionScreen::OpenPreview(const std::shared_ptr<Medal>& medal) {
    // Listeners hear of the request before the preview screen is opened.
    PreviewRequested.Raise(medal);
    // The collection stays open below.
    MedalPreviewScreen::Show(MedalPreviewScreen::Input{.SelectedMedal = medal});
}

void MedalsCollectionScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    if (BeginClosing()) {
        Close();
    }
}

void MedalsCollectionScreen::OnDestroy() {
    UIScreen::OnDestroy();
    // The handlers capture this screen, so they are dropped with it and no later event of the
    // manager can reach it.
    _subscriptions.clear();
}

}  // namespace Game
