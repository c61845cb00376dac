/*
 * Drives a paged monument popup, from the page index up to the screen that contains it. A page
 * change goes through ScrollToItem, which raises one event before the card is refilled and another
 * after it; the section answers the first by disabling two buttons and the second by recomputing
 * its buttons from the save. Crafting locks the section, hands the card a completion callback, and
 * unlocks when that callback refreshes the section. Hint events travel from the card through the
 * adapter to the section, which hides or shows both the collection and the museum. The screen must
 * store its initial type before it initializes the section, because the section reads it back from
 * the screen.
 */
#include "island_screens/monument_collection_screen.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "island_screens/monument_popup.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

using Loomwork::UI::UIScreenLayout;

void SetInteractable(const Engine::Ref<Engine::UI::Button>& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

// Both flags stay false when there is no purchases area, so the monument then counts as not
// purchased.
struct BlueprintMarks {
    bool purchased = false;
    bool used = false;
};

// Reads the save afresh on every call, so a result taken before a craft attempt does not reflect
// what the attempt changed.
BlueprintMarks Marks(const MonumentDescriptor& descriptor) {
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    if (!purchases) {
        return {};
    }
    return {purchases->IsProductBlueprintPurchased(descriptor.Id()),
            purchases->IsProductBlueprintUsed(descriptor.Id())};
}

}  // namespace

Engine::Ref<Engine::SceneObject> CreateMonumentModel(MonumentType type, Engine::Transform* parent) {
    const ProductMonumentVisual* visual =
        GameSettings::Get().GetMonumentSettings().GetProductMonumentVisual(type);
    // A type may have no visual, and a visual may have no template asset at hand; either case
    // falls through to the empty object.
    if (visual != nullptr && visual->MonumentTemplate().Asset()) {
        return Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *visual->MonumentTemplate().Asset(), parent);
    }
    Engine::Ref<Engine::SceneObject> model =
        Engine::SceneObject::Create("Monument_" + Runtime::EnumName(type));
    if (parent != nullptr) {
        model->Transform().SetParent(parent, false);
    }
    return model;
}

// The filter runs once, so a monument unlocked later does not join the pages of this adapter. The
// stored pointers refer to the settings' own descriptors and stay valid only while those stay in
// place.
const std::vector<const MonumentDescriptor*>& MuseumMonumentsListAdapter::Data() {
    if (_dataFilled) {
        return _data;
    }
    // Set before the manager is looked up: if the first call finds no manager, the list is empty
    // and later calls do not fill it again.
    _dataFilled = true;
    const std::shared_ptr<MonumentManager> manager = MonumentManager::Get();
    for (const MonumentDescriptor& descriptor : GameSettings::Get().MonumentDescriptors()) {
        if (!descriptor.HideInMuseum() && manager
            && manager->GetState(descriptor) != MonumentState::Locked) {
            _data.push_back(&descriptor);
        }
    }
    // The carousel starts on its first page; only a move to a page is a focus.
    if (!_data.empty()) {
        ShowPage(0);
    }
    return _data;
}

int MuseumMonumentsListAdapter::MiddleIndex() {
    // Filling the list also shows page 0, so without this call a first query would return the
    // initial -1 even when pages exist.
    Data();
    return _middle;
}

Engine::Ref<MonumentBlueprintItem> MuseumMonumentsListAdapter::GetCurrentHolder() {
    // The card object can exist with no pages, so it is handed out only when it stands for a page.
    return MiddleIndex() >= 0 ? _card : Engine::Ref<MonumentBlueprintItem>();
}

// A type without a page changes nothing and raises no event. Otherwise the distance from the start
// of the list is the page index.
void MuseumMonumentsListAdapter::FocusItemOfType(MonumentType type) {
    const std::vector<const MonumentDescriptor*>& data = Data();
    auto found = std::find_if(data.begin(), data.end(),
                              [type](const MonumentDescriptor* d) { return d->Type() == type; });
    if (found != data.end()) {
        ScrollToItem(static_cast<int>(found - data.begin()));
    }
}

void MuseumMonumentsListAdapter::ToPreviousElement() {
    const int middle = MiddleIndex();
    if (middle < 0) {
        return;
    }
    // Wraps at the front: with 3 pages and page 0 in the middle, 0 - 1 is below zero, so page 2 is
    // shown.
    ScrollToItem(middle - 1 < 0 ? static_cast<int>(_data.size()) - 1 : middle - 1);
}

void MuseumMonumentsListAdapter::ToNextElement() {
    const int middle = MiddleIndex();
    if (middle < 0) {
        return;
    }
    const int next = middle + 1;
    // Wraps at the end: with 3 pages and page 2 in the middle, next is 3, which is not below the
    // size, so page 0 is shown.
    ScrollToItem(next >= static_cast<int>(_data.size()) ? 0 : next);
}

// An index out of range is ignored without events. For a valid one the order matters: listeners of
// OnChangeElementStart still see the old page, while listeners of OnItemFocused read the new
// middle index and a card already filled. Scrolling to the current page raises both events too, as
// the arrows do when there is a single page.
void MuseumMonumentsListAdapter::ScrollToItem(int index) {
    if (index < 0 || index >= static_cast<int>(Data().size())) {
        return;
    }
    OnChangeElementStart.Raise();
    ShowPage(index);
    OnItemFocused.Raise();
}

// The index must already be valid, since it is used here unchecked. Without a card the middle
// index still moves, so the selection works even with nothing to display.
void MuseumMonumentsListAdapter::ShowPage(int index) {
    // Redrawing the same page skips the clearing; it is needed only when the card leaves another
    // monument.
    if (_card && _middle >= 0 && _middle != index) {
        _card->Clear();
    }
    _middle = index;
    const MonumentDescriptor& descriptor = *_data[static_cast<std::size_t>(index)];
    if (_card) {
        // The map's operator[] adds an empty entry for a new type, and the reference lets the new
        // model be stored in it. Returning to a page therefore reuses its model.
        Engine::Ref<Engine::SceneObject>& model = _monumentsSceneObjects[descriptor.Type()];
        if (!model) {
            model = CreateMonumentModel(descriptor.Type(), &_card->Transform());
        }
        // The same card serves every page, so the old relays must go before new ones are added.
        // Otherwise, after three page changes, one hint from the card would be raised several
        // times by the adapter.
        _hints.clear();
        _hints.push_back(
            _card->HintStarted.Subscribe([this](bool flag) { HintStarted.Raise(flag); }));
        _hints.push_back(
            _card->HintCompleted.Subscribe([this](bool flag) { HintCompleted.Raise(flag); }));
        _card->Initialize(descriptor, model, _resourcePanel);
    }
}

// Destroys the models of pages visited earlier as well as the one on the card, because the map
// keeps them all.
void MuseumMonumentsListAdapter::OnDestroy() {
    _hints.clear();
    for (auto& [type, model] : _monumentsSceneObjects) {
        if (model) {
            Engine::Object::Destroy(model.Get());
        }
    }
    _monumentsSceneObjects.clear();
}

// Null means either no adapter or no pages. The first call may fill the list and show page 0,
// because it asks the adapter for its middle index.
const MonumentDescriptor* MonumentsSection::SelectedMonumentDescriptor() {
    if (!_monumnentListAdapter) {
        return nullptr;
    }
    const int middle = _monumnentListAdapter->MiddleIndex();
    return middle < 0 ? nullptr : _monumnentListAdapter->Data()[static_cast<std::size_t>(middle)];
}

bool MonumentsSection::ShowsCraft() const {
    return MonumentPopup::IsShown(_craftButton);
}

bool MonumentsSection::ShowsCrafted() const {
    return MonumentPopup::IsShown(_craftedButton);
}

bool MonumentsSection::ShowsNeedFossils() const {
    return MonumentPopup::IsShown(_needFossilsButton);
}

std::string MonumentsSection::PriceText() const {
    return _craftPriceValue ? _craftPriceValue->Text() : std::string();
}

void MonumentsSection::Awake() {
    // Skips buttons that are not set, so a layout may leave some out. The subscriptions are kept
    // in the section and released in OnDestroy.
    const auto subscribe = [this](const Engine::Ref<Engine::UI::Button>& button, auto action) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe(std::move(action)));
        }
    };
    subscribe(_itemsLeftButton, [this] {
        if (_monumnentListAdapter) {
            _monumnentListAdapter->ToPreviousElement();
        }
    });
    subscribe(_itemsRightButton, [this] {
        if (_monumnentListAdapter) {
            _monumnentListAdapter->ToNextElement();
        }
    });
    subscribe(_craftButton, [this] { TryCraftBlueprint(); });
    subscribe(_craftedButton, [this] { ShowLocation(true); });
    subscribe(_needFossilsButton, [this] { FindFossils(); });
    if (_monumnentListAdapter) {
        _subscriptions.push_back(
            _monumnentListAdapter->OnItemFocused.Subscribe([this] { OnItemFocused(); }));
        // Craft and crafted stay disabled from the start of a page change until OnItemFocused
        // enables them again, so a press cannot act on a page that is being replaced.
        _subscriptions.push_back(_monumnentListAdapter->OnChangeElementStart.Subscribe([this] {
            SetInteractable(_craftButton, false);
            SetInteractable(_craftedButton, false);
        }));
        _subscriptions.push_back(_monumnentListAdapter->HintStarted.Subscribe(
            [this](bool flag) { OnHintStarted(flag); }));
        _subscriptions.push_back(_monumnentListAdapter->HintCompleted.Subscribe(
            [this](bool flag) { OnHintCompleted(flag); }));
    }
}

// The starting page is chosen once; later calls just refresh the buttons. Focusing a page raises
// the adapter's events at once, so the handlers from Awake run inside this call.
void MonumentsSection::Initialize() {
    if (!_isInitialized && _monumnentListAdapter) {
        _isInitialized = true;
        const auto screen = UIScreenLayout::FindScreen<MonumentCollectionScreen>();
        const MonumentType initial = screen ? screen->InitialMonumentType() : MonumentType::None;
        // A requested type that has no page leaves page 0 in place, since FocusItemOfType then
        // does nothing. The search for a monument with enough parts runs only for None, and it too
        // leaves page 0 when it finds none.
        if (initial != MonumentType::None) {
            _monumnentListAdapter->FocusItemOfType(initial);
        } else {
            const std::vector<const MonumentDescriptor*>& data = _monumnentListAdapter->Data();
            auto first = std::find_if(data.begin(), data.end(), [](const MonumentDescriptor* d) {
                return d->IsEnoughParts();
            });
            if (first != data.end()) {
                _monumnentListAdapter->FocusItemOfType((*first)->Type());
            }
        }
    }
    UpdateScreen();
}

// Refreshes the card, the three action buttons and the price for the selected page, and ends by
// enabling interaction on both exits. That last step is what releases the lock set by
// TryCraftBlueprint.
void MonumentsSection::UpdateScreen() {
    const MonumentDescriptor* descriptor = SelectedMonumentDescriptor();
    if (descriptor == nullptr) {
        SetInteractionState(true);
        return;
    }
    if (const auto card = _monumnentListAdapter->GetCurrentHolder()) {
        card->UpdateState();
    }
    const BlueprintMarks marks = Marks(*descriptor);
    const bool atMax = descriptor->IsMaxLevel();
    const bool enough = descriptor->IsEnoughFossilsForUpgrade();
    // Exactly one of the three buttons is shown, because this condition is the opposite of the one
    // for the crafted button, and the fossil check splits it in two. A monument purchased and
    // used, below the maximum level and short of fossils gives toCraft true and enough false, so
    // just the fossils button stands. Purchased but not yet used gives toCraft false, so the
    // crafted button stands.
    const bool toCraft = !atMax && (marks.used || !marks.purchased);
    MonumentPopup::SetShown(_craftButton, toCraft && enough);
    MonumentPopup::SetShown(_craftedButton, atMax || (marks.purchased && !marks.used));
    MonumentPopup::SetShown(_needFossilsButton, toCraft && !enough);
    // When the current level has no upgrade entry, the icon and text keep their previous values.
    if (const MonumentUpgradeDescriptor* upgrade =
            descriptor->GetMonumentUpgradeDescriptor(descriptor->Level())) {
        if (_craftPriceIcon) {
            SetResourceIcon(*_craftPriceIcon, upgrade->UpgradePrice().Type());
        }
        if (_craftPriceValue) {
            _craftPriceValue->SetText(std::to_string(upgrade->UpgradePrice().Count()));
        }
    }
    SetInteractionState(true);
}

// Every call with false must be followed by one with true, or the tab stays disabled. The buttons'
// root changes its place among its siblings together with the flag.
void MonumentsSection::SetInteractionState(bool state) {
    if (_tabCanvasGroup) {
        _tabCanvasGroup->SetInteractable(state);
    }
    if (_controlButtonsRoot) {
        if (state) {
            _controlButtonsRoot->Transform().SetAsLastSibling();
        } else {
            _controlButtonsRoot->Transform().SetAsFirstSibling();
        }
    }
}

void MonumentsSection::OnItemFocused() {
    SetInteractable(_craftButton, true);
    SetInteractable(_craftedButton, true);
    UpdateScreen();
    const MonumentDescriptor* descriptor = SelectedMonumentDescriptor();
    if (descriptor == nullptr) {
        return;
    }
    // The first focus sends no event, because the screen's OnLoaded reports the opening itself;
    // later page changes are reported with the list as their source.
    if (_itemFocusedFirstTime) {
        _itemFocusedFirstTime = false;
    } else if (const auto manager = MonumentManager::Get()) {
        manager->Analytics().TrackMonumentScreenOpened(
            descriptor->Type(), MonumentAnalytics::MonumentListAnalyticsSource);
    }
}

// Builds one callback for either end of a hint; start picks the handler, and the flag arrives when
// the guidance calls back.
MonumentHintCallback MonumentsSection::HintHandler(bool start) {
    // The guidance may end after the section is gone.
    return [self = Engine::Ref<MonumentsSection>::From(this), start](bool flag) {
        if (!self) {
            return;
        }
        if (start) {
            self->OnHintStarted(flag);
        } else {
            self->OnHintCompleted(flag);
        }
    };
}

// A blueprint not yet purchased is crafted; a purchased one is upgraded. If the attempt returns
// false, the method leaves before locking anything, so the buttons remain usable.
void MonumentsSection::TryCraftBlueprint() {
    const MonumentDescriptor* descriptor = SelectedMonumentDescriptor();
    const auto card = _monumnentListAdapter ? _monumnentListAdapter->GetCurrentHolder()
                                            : Engine::Ref<MonumentBlueprintItem>();
    if (descriptor == nullptr || !card) {
        return;
    }
    const Engine::Ref<MonumentsSection> self = Engine::Ref<MonumentsSection>::From(this);
    std::function<void()> completion;
    if (Marks(*descriptor).purchased) {
        if (!descriptor->TryUpgrade(HintHandler(true), HintHandler(false),
                                    MonumentAnalytics::MuseumAnalyticsSource)) {
            return;
        }
        // Holds the section through a Ref and tests it, because the section may be destroyed while
        // the card is still animating.
        completion = [self] {
            if (self) {
                self->UpdateScreen();
            }
        };
    } else {
        if (!descriptor->TryCraftBlueprint(HintHandler(true), HintHandler(false))) {
            return;
        }
        // The refresh comes first, so the section is unlocked and shows its new buttons before the
        // camera tour starts. The tour is not tracked as a search, unlike a press of the crafted
        // button.
        completion = [self] {
            if (self) {
                self->UpdateScreen();
                self->ShowLocation(false);
            }
        };
    }
    // Locked before the animation starts; the completion unlocks through UpdateScreen. A
    // completion that skipped UpdateScreen would leave the tab locked.
    SetInteractionState(false);
    card->AnimatedUpdateState(std::move(completion));
}

void MonumentsSection::ShowLocation(bool track) {
    const MonumentDescriptor* descriptor = SelectedMonumentDescriptor();
    const std::shared_ptr<MonumentManager> manager = MonumentManager::Get();
    if (descriptor == nullptr || !manager) {
        return;
    }
    if (track) {
        manager->Analytics().TrackMonumentSearch(descriptor->Id());
    }
    // The manager's callbacks take no argument while the hint handlers take a flag, so true is
    // fixed here; with false the handlers would ignore the call.
    auto started = HintHandler(true);
    auto completed = HintHandler(false);
    manager->ShowMonumentLocation(
        descriptor->Type(), ShowMonumentNotAvailableAlert, [started] { started(true); },
        [completed] { completed(true); });
}

void MonumentsSection::FindFossils() {
    // Asks for one common fossil whatever the selected monument lacks.
    NotEnough::Something(ResourceType::FossilCommon, 1, HintHandler(true), HintHandler(false),
                         MonumentAnalytics::MuseumAnalyticsSource);
    if (_monumnentListAdapter) {
        if (const auto card = _monumnentListAdapter->GetCurrentHolder()) {
            card->OnNotEnoughFossils();
        }
    }
}

// A false flag leaves the screens as they are. Each screen is looked up at this moment and may be
// absent.
void MonumentsSection::OnHintStarted(bool flag) {
    if (!flag) {
        return;
    }
    if (const auto collection = UIScreenLayout::FindScreen<MonumentCollectionScreen>()) {
        collection->PlayHideAnimation({});
    }
    if (const auto museum = UIScreenLayout::FindScreen<MuseumScreen>()) {
        museum->AnimateOut({});
    }
}

// Mirrors OnHintStarted. The collection does not reappear if it has begun closing meanwhile,
// because PlayShowAnimation checks for that.
void MonumentsSection::OnHintCompleted(bool flag) {
    if (!flag) {
        return;
    }
    if (const auto collection = UIScreenLayout::FindScreen<MonumentCollectionScreen>()) {
        collection->PlayShowAnimation();
    }
    if (const auto museum = UIScreenLayout::FindScreen<MuseumScreen>()) {
        museum->AnimateIn();
    }
}

void MonumentsSection::OnDestroy() {
    _subscriptions.clear();
}

MonumentType MonumentCollectionScreen::InitialMonumentType() const {
    return _initialType;
}

void MonumentCollectionScreen::OnLoaded(const Input& input) {
    // Must precede the section's Initialize, which finds this screen and reads the type through
    // InitialMonumentType.
    _initialType = input.MonumentType;
    for (const auto& button : {_btnClose, _btnShade}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    UIScreen::OnLoaded(input);
    if (_monumentsSection) {
        _monumentsSection->Initialize();
    }
    PlayShowAnimation();
    if (const auto manager = MonumentManager::Get()) {
        manager->Analytics().TrackMonumentScreenOpened(_initialType,
                                                       MonumentAnalytics::MuseumAnalyticsSource);
    }
}

void MonumentCollectionScreen::PlayShowAnimation() {
    // A hint that completes during closing would otherwise fade the screen back in over its own
    // hide animation.
    if (!IsClosing()) {
        MonumentPopup::AnimateIn(_shade, _canvasGroup, this, {});
    }
}

// Has no closing check, unlike PlayShowAnimation, because Close itself plays this after closing
// has begun.
void MonumentCollectionScreen::PlayHideAnimation(std::function<void()> onComplete) {
    MonumentPopup::AnimateOut(_shade, _canvasGroup, this, std::move(onComplete));
}

void MonumentCollectionScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The state is tested first, so BeginClosing is not called on an inactive screen. A repeated
    // press during the hide animation stops here.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    _subscriptions.clear();
    if (const auto museum = UIScreenLayout::FindScreen<MuseumScreen>()) {
        museum->RefreshCollection();
    }
    ClosingStarted();
    // The result is captured by value because the base Close runs after this call has returned,
    // when the hide animation ends. The qualified name calls the base implementation instead of
    // entering this override again.
    PlayHideAnimation([self = Engine::Ref<MonumentCollectionScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    });
}

void MonumentCollectionScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    MonumentPopup::OnBackButton(
        IsClosing(), _canvasGroup, [this] { Close(); }, args);
}

void MonumentCollectionScreen::OnDestroy() {
    // The show and hide animations are given this screen as their owner, so they are stopped
    // before it goes away.
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MuseumMonumentsListAdapter)
ENGINE_COMPONENT_TYPE(MuseumMonumentsListAdapter)
RUNTIME_RECORD_CONVERSIONS(MonumentsSection)
ENGINE_COMPONENT_TYPE(MonumentsSection)
RUNTIME_RECORD_CONVERSIONS(MonumentCollectionScreen)
ENGINE_COMPONENT_TYPE(MonumentCollectionScreen)

}  // namespace Game
