#pragma once

// The player's medal collection: a grid of every owned medal in the collection's order, padded
// with empty cells to at least 20, and the row of the nine featured slots. A cell or a featured
// slot with a medal asks for the medal's preview; an empty featured slot shows the hint bubble
// beside it; an empty cell takes no tap. The featured row follows the collection's featured
// slots while the screen is open; the grid is filled once per opening, its cells' badges follow
// their medals' seen state. Opening the screen is counted and completes the first-medal
// tutorial.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class Bubble;
class Medal;
class MedalsManager;
class NotificationBadge;

struct CollectionMedalModel {
    // None for an empty cell.
    std::shared_ptr<Game::Medal> Medal;
};

class IMedalSelectionHandler {
public:
    virtual ~IMedalSelectionHandler() = default;

    virtual void NotifyMedalSelected(const std::shared_ptr<Medal>& medal) = 0;
};

// One cell of the grid: the placeholder of an empty cell or the medal's icon, and the badge of a
// medal not yet seen.
class CollectionMedalView final : public Engine::Behaviour {
public:
    struct Views {
        Engine::Ref<Engine::UI::Image> placeholderIcon;
        Engine::Ref<Engine::UI::Image> medalIcon;
        Engine::Ref<Engine::UI::Button> previewButton;
        Engine::Ref<NotificationBadge> notificationBadge;
    };

    void SetViews(Views views) { _views = std::move(views); }

    const Views& GetViews() const { return _views; }

    const CollectionMedalModel* Model() const { return _model ? &*_model : nullptr; }

    // The handler must outlive the cell.
    void Initialize(IMedalSelectionHandler* handler) { _medalSelectionHandler = handler; }

    void UpdateView(const CollectionMedalModel& model);
    void Clear();

    // The badge shows: the bound medal is not seen yet.
    bool BadgeShown() const;

protected:
    void Awake() override;

    void OnDestroy() override { Clear(); }

private:
    void RefreshBadge();

    Views _views;
    std::optional<CollectionMedalModel> _model;
    IMedalSelectionHandler* _medalSelectionHandler = nullptr;
    Runtime::ScopedSubscription _click;
    Runtime::ScopedSubscription _seen;
};

// One featured slot: the placeholder of an empty slot or the featured medal's icon.
class EquippedMedalSlotView final : public Engine::Behaviour {
public:
    struct Views {
        Engine::Ref<Engine::UI::Image> placeholderIcon;
        Engine::Ref<Engine::UI::Image> medalIcon;
        Engine::Ref<Engine::UI::Button> previewButton;
    };

    // Raised by a tap with the shown medal (or none) and the slot.
    Runtime::Event<const std::shared_ptr<Medal>&, EquippedMedalSlotView&> OnPreviewRequested;

    void SetViews(Views views) { _views = std::move(views); }

    const std::shared_ptr<Medal>& ShownMedal() const { return _medal; }

    void SetMedal(std::shared_ptr<Medal> medal);

protected:
    void Awake() override;

private:
    Views _views;
    std::shared_ptr<Medal> _medal;
    Runtime::ScopedSubscription _click;
};

// The grid's cells under its content, one per item, each notifying the grid of its taps.
class MedalGridAdapter final : public IMedalSelectionHandler {
public:
    using CellFactory = std::function<Engine::Ref<CollectionMedalView>(Engine::Transform&)>;

    // Raised with the medal of a tapped cell.
    Runtime::Event<const std::shared_ptr<Medal>&> MedalPreviewRequested;

    void SetParts(Engine::Ref<Engine::SceneObject> content, CellFactory makeCell) {
        _content = std::move(content);
        _makeCell = std::move(makeCell);
    }

    // Replaces every item: the cells are made again, bound in item order.
    void SetItems(std::vector<CollectionMedalModel> items);

    const std::vector<Engine::Ref<CollectionMedalView>>& Cells() const { return _cells; }

    void NotifyMedalSelected(const std::shared_ptr<Medal>& medal) override;

private:
    Engine::Ref<Engine::SceneObject> _content;
    CellFactory _makeCell;
    std::vector<CollectionMedalModel> _data;
    std::vector<Engine::Ref<CollectionMedalView>> _cells;
};

class MedalsCollectionScreen final : public Loomwork::UI::UIScreen<MedalsCollectionScreen> {
public:
    static constexpr std::size_t MinimalDisplayingSlotsCount = 20;

    struct Views {
        Engine::Ref<Engine::UI::Button> closeButton;
        std::vector<Engine::Ref<EquippedMedalSlotView>> featuredMedalSlots;
        Engine::Ref<Engine::SceneObject> gridContent;
        MedalGridAdapter::CellFactory makeCell;
        Engine::Ref<Engine::SceneObject> selectYourMedals;
        Engine::Ref<Engine::SceneObject> noMedals;
        Engine::Ref<Bubble> bubble;
    };

    void SetViews(Views views) { _views = std::move(views); }

    const Views& GetViews() const { return _views; }

    const MedalGridAdapter& Grid() const { return _gridAdapter; }

    // Raised with the medal whose preview a cell or a featured slot opens.
    Runtime::Event<const std::shared_ptr<Medal>&> PreviewRequested;

    void Close() { UIScreen::Close(Loomwork::UI::UntypedScreenValue{}); }

    using UIScreen::Close;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& input) override;
    void OnDestroy() override;

private:
    void FillGrid();
    void RefreshFeaturedSlots();
    void OpenPreview(const std::shared_ptr<Medal>& medal);
    void OnFeaturedSlotTapped(const std::shared_ptr<Medal>& medal, EquippedMedalSlotView& slot);

    Views _views;
    MedalGridAdapter _gridAdapter;
    Engine::Ref<MedalsManager> _medalsManager;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(CollectionMedalView, "Game.CollectionMedalView");
RUNTIME_TYPE_NAME(EquippedMedalSlotView, "Game.EquippedMedalSlotView");
RUNTIME_TYPE_NAME(MedalsCollectionScreen, "Game.MedalsCollectionScreen");

}  // namespace Game
