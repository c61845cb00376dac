/*
 * Shows a list of dungeon models as a horizontal carousel of recycled pages. Start sizes the page
 * template and creates the list, and SetItems then fills it; until Start has created the list, the
 * public calls do nothing or return defaults. The list creates, binds and clears pages, while each
 * change of scroll position makes the adapter place them. Moving to a neighbour squashes the pages
 * during the scroll, and its completion announces the new focus and fades in that page's details.
 */
#include "meta_screens/dungeons/dungeon_preview_adapter.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "meta_screens/dungeons/dungeon_data.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

float WidthOf(const Engine::Transform* transform) {
    const auto rect = transform != nullptr
                          ? transform->SceneObject()->GetComponent<Engine::UI::RectTransform>()
                          : nullptr;
    return rect ? rect->SizeDelta().x : 0;
}

}  // namespace

// Connects the recycling list to the pages. It keeps a plain reference to the adapter, which owns
// it and so must outlive it.
class DungeonPreviewAdapter::List final
    : public Engine::UI::RecyclingList<DungeonPreviewModel, DungeonPreviewHolder> {
public:
    explicit List(DungeonPreviewAdapter& owner) : _owner(owner) {
        SetOrientation(Orientation::Horizontal);
    }

    // Null when the item has no holder at the moment, so callers must check. The pointer is not
    // owning.
    DungeonPreview* PageOf(int index) const {
        const DungeonPreviewHolder* holder = GetHolder(index);
        return holder != nullptr ? holder->DungeonView().Get() : nullptr;
    }

private:
    std::unique_ptr<DungeonPreviewHolder> CreateHolder(int /*itemIndex*/) override {
        Engine::Transform* parent =
            _owner._content ? &_owner._content->Transform() : &_owner.Transform();
        Engine::Ref<DungeonPreview> page =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_owner._pageTemplate, parent);
        page->SceneObject()->SetActive(true);
        // The helper must be in place before the first SetData, which would otherwise show no
        // setting.
        page->Initialize(_owner._settingHelper);
        return std::make_unique<DungeonPreviewHolder>(std::move(page));
    }

    void UpdateHolder(DungeonPreviewHolder& holder) override {
        if (const Engine::Ref<DungeonPreview>& page = holder.DungeonView()) {
            page->SceneObject()->SetActive(true);
            page->SetData(Data()[static_cast<std::size_t>(holder.ItemIndex())]);
            // Has to follow SetData, because the tint depends on the countdown started there.
            page->TryAddTint();
        }
    }

    void OnBeforeRecycleOrDisableViewsHolder(Engine::UI::ViewsHolder& holder) override {
        if (const Engine::Ref<DungeonPreview>& page =
                static_cast<DungeonPreviewHolder&>(holder).DungeonView()) {
            // The setting goes back to its container while the page still knows the old arena
            // name; the next SetData replaces that name.
            page->Clear();
        }
    }

    DungeonPreviewAdapter& _owner;
};

DungeonPreviewAdapter::DungeonPreviewAdapter() = default;

// Defined here because deleting the list needs the complete List type.
DungeonPreviewAdapter::~DungeonPreviewAdapter() = default;

void DungeonPreviewAdapter::Start() {
    if (!_pageTemplate) {
        return;
    }
    // The template serves only as a source for copies, which is why CreateHolder activates each
    // copy itself.
    _pageTemplate->SceneObject()->SetActive(false);
    const float width = WidthOf(Transform().Parent());
    if (const auto page = _pageTemplate->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        page->SetSizeDelta({width, page->SizeDelta().y});
    }
    _data = std::make_unique<List>(*this);
    _scrolled = _data->ScrollPositionChanged.Subscribe([this](double) { PlacePages(); });
    // A page is as wide as the viewport. If the parent has no width, 1 stands in, so that items
    // never get a size of zero.
    _data->SetLayout({.viewportSize = width, .itemSize = width > 0 ? width : 1, .spacing = 0});
}

void DungeonPreviewAdapter::OnDestroy() {
    // Unsubscribed first, so that destroying the list can't call back into PlacePages.
    _scrolled.Reset();
    _data.reset();
}

// Needs Start to have run: models passed earlier are dropped, not kept for later.
void DungeonPreviewAdapter::SetItems(std::vector<DungeonPreviewModel> models) {
    if (!_data) {
        return;
    }
    _data->ResetItems(std::move(models));
    _data->ScrollTo(0);
    // Rebound pages need placing even if the scroll position didn't change.
    PlacePages();
    if (DungeonPreview* focused = GetFocusedDungeonPreview()) {
        focused->UnfadeInfoElements();
    }
}

void DungeonPreviewAdapter::ToPreviousElement() {
    if (!_data || _data->ItemsCount() == 0 || _data->MiddleItemIndex() < 0) {
        return;
    }
    const int index = _data->MiddleItemIndex();
    // Wraps around: with five pages, index 0 leads to 4.
    ScrollToPage(index == 0 ? _data->ItemsCount() - 1 : index - 1);
}

void DungeonPreviewAdapter::ToNextElement() {
    if (!_data || _data->ItemsCount() == 0 || _data->MiddleItemIndex() < 0) {
        return;
    }
    const int index = _data->MiddleItemIndex();
    // Wraps the other way: with five pages, index 4 leads to 0.
    ScrollToPage(index + 1 >= _data->ItemsCount() ? 0 : index + 1);
}

// Callers must have checked _data. The focused page is looked up when the scroll completes, not
// when it starts, and if no scroll starts there is no squash either.
void DungeonPreviewAdapter::ScrollToPage(int index) {
    const bool started = _data->SmoothScrollTo(index, _elementScrollTime, 0.5f, 0.5f, {}, [this] {
        OnItemFocused.Raise();
        if (DungeonPreview* focused = GetFocusedDungeonPreview()) {
            focused->UnfadeInfoElements();
        }
    });
    if (!started) {
        return;
    }
    // Inactive pages too: a page that comes into sight is already squashing.
    for (const Engine::Ref<DungeonPreview>& page :
         Transform().SceneObject()->GetComponentsInChildren<DungeonPreview>(true)) {
        if (page != _pageTemplate) {
            page->DoSquash(_elementScrollTime, _maxSquashScale, _desquashTime);
        }
    }
}

void DungeonPreviewAdapter::PlacePages() {
    if (!_data) {
        return;
    }
    for (Engine::UI::ViewsHolder* holder : _data->VisibleHolders()) {
        const Engine::Ref<DungeonPreview>& page =
            static_cast<DungeonPreviewHolder*>(holder)->DungeonView();
        if (const auto rect = page->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            // The item's place in the content plus the content's shift: an offset of 1600 with a
            // content position of -800 puts the page at x = 800.
            rect->SetAnchoredPosition(
                {_data->ItemOffset(holder->ItemIndex()) + _data->ContentPosition(), 0});
        }
    }
}

DungeonPreview* DungeonPreviewAdapter::GetFocusedDungeonPreview() const {
    return _data ? _data->PageOf(_data->MiddleItemIndex()) : nullptr;
}

// Returns 0 when nothing is focused as well as for the first page, so check that Models() isn't
// empty before using it as an index.
int DungeonPreviewAdapter::GetFocusedElementModelIndex() const {
    const int index = _data ? _data->MiddleItemIndex() : -1;
    return index < 0 ? 0 : index;
}

bool DungeonPreviewAdapter::IsInitialized() const {
    return _data && _data->IsInitialized();
}

bool DungeonPreviewAdapter::IsScrolling() const {
    return _data && _data->IsSmoothScrolling();
}

const std::vector<DungeonPreviewModel>& DungeonPreviewAdapter::Models() const {
    // Gives the returned reference something lasting to point to while there is no list.
    static const std::vector<DungeonPreviewModel> none;
    return _data ? _data->Data() : none;
}

RUNTIME_RECORD_CONVERSIONS(DungeonPreviewAdapter)
ENGINE_COMPONENT_TYPE(DungeonPreviewAdapter)

}  // namespace Game
