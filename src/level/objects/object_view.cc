/*
 * Picks and shows the skins of a world object from two cached answers: the player's building skin
 * and the running event's looks. Awake hooks up the sources that exist. Their handlers refresh the
 * cached part they concern and then call UpdateView, which applies the main skin first, the
 * event's looks second and a default last if nothing is visible. Created skins stay in maps by id,
 * so a look is hidden and shown again rather than rebuilt. MainViewSkinUpdated carries the result
 * on to views that follow this one and to the modifier that moves a UI anchor.
 */
#include "level/objects/object_view.h"

#include <algorithm>

#include "extensions/core/engine_classes_extensions.h"
#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/missions_area.h"

namespace Game {

namespace {

// Map entries and default references may be empty; those are skipped, so callers need not test
// them.
void SetSkinVisible(const Engine::Ref<ObjectViewSkin>& skin, bool visible) {
    if (skin) {
        skin->SceneObject()->SetActive(visible);
    }
}

}  // namespace

// The selected id can name a skin that is not in the map, because SelectMainView stores the id
// before it knows whether the skin can be made, and a destroyed skin leaves its id behind. Both
// cases give null.
ObjectViewSkin* ObjectView::MainSkin() const {
    auto found = _skins.find(_selectedSkinId);
    return found != _skins.end() && found->second ? found->second.Get() : nullptr;
}

// A related view that has selected nothing gives an empty id here, and Supports accepts any entry
// for an empty id.
const std::string& ObjectView::CurrentId() const {
    return _relativeObjectView ? _relativeObjectView->_selectedSkinId : _selectedSkinId;
}

// Without an event source nothing counts as locked.
bool ObjectView::PropsLocked() const {
    return _gameEventsController != nullptr && _gameEventsController->IsPropsLocked();
}

void ObjectView::Awake() {
    if (_defaultSkin) {
        // The scene's default goes into the same map as created skins, under its own id, so
        // selecting that id shows it again instead of making a copy.
        _skins.insert_or_assign(_defaultSkin->SkinId(), _defaultSkin);
        _skinsDestroyed[_defaultSkin.Get()] =
            _defaultSkin->OnDestroyEvent.Subscribe(this, &ObjectView::OnSkinDestroyed);
        _selectedSkinId = _defaultSkin->SkinId();
    }
    if (_relativeObjectView) {
        _relatedViewUpdated = _relativeObjectView->MainViewSkinUpdated.Subscribe(
            this, &ObjectView::OnRelatedViewUpdated);
    }
    WorldObjectServices& services = WorldObjectServices::Current();
    IBuildingSkinsSource* buildings = services.BuildingSkins();
    // The building source is kept only when it knows this view's id. OnContentLoaded and
    // OnBuildingViewSkinSelected use the pointer unchecked, which holds because they are
    // subscribed only in this branch.
    if (buildings != nullptr && buildings->IsBuildingViewSkinsAvailable(_id)) {
        _buildingsViewController = buildings;
        _contentLoaded = buildings->ContentLoaded.Subscribe(this, &ObjectView::OnContentLoaded);
        _buildingViewSkinSelected = buildings->BuildingViewSkinSelected.Subscribe(
            this, &ObjectView::OnBuildingViewSkinSelected);
        if (buildings->IsAvailable()) {
            ReloadMainSettings();
        }
    }
    _gameEventsController = services.EventProps();
    if (_gameEventsController != nullptr) {
        _eventPropsContentLoaded = _gameEventsController->EventPropsContentLoaded.Subscribe(
            this, &ObjectView::OnEventPropsContentLoaded);
        // If the props are not available yet, OnEventPropsContentLoaded makes this subscription
        // and loads the settings later.
        if (_gameEventsController->IsEventPropsAvailable()) {
            _eventRemoved =
                _gameEventsController->EventRemoved.Subscribe(this, &ObjectView::OnEventRemoved);
            ReloadAdditionalSettings();
        }
    }
    // Runs even when neither source has anything for this view, so that the default skin still
    // gets shown.
    UpdateView();
}

void ObjectView::OnDestroy() {
    _relatedViewUpdated.Reset();
    _contentLoaded.Reset();
    _buildingViewSkinSelected.Reset();
    _eventPropsContentLoaded.Reset();
    _eventRemoved.Reset();
    _skinsDestroyed.clear();
    StopWaitingForMission();
}

void ObjectView::ReloadMainSettings() {
    _mainViewSkinSettings = _buildingsViewController->GetBuildingViewSelectedSkinSettings(_id);
}

// The optional is set even when the event has no looks for this id. An empty list therefore
// differs from no value: SelectAdditionalViews goes on to its mission check instead of returning
// at once.
void ObjectView::ReloadAdditionalSettings() {
    _additionalViewsSkinSettings = _gameEventsController->GetObjectViewSkinSettings(_id);
}

// The event's choice comes after the player's so that it wins. With player skin "a" and a
// replacing event look "b", "a" is shown, then hidden in favour of "b", and listeners hear once,
// with "b".
void ObjectView::UpdateView() {
    bool changed = false;
    if (_mainViewSkinSettings) {
        changed = SelectMainView(*_mainViewSkinSettings, true);
    }
    // The call stands on the left of the || on purpose: the other way round, a successful main
    // selection would skip the event's looks altogether.
    changed = SelectAdditionalViews() || changed;
    EnsureOneSkinShown();
    if (changed) {
        MainViewSkinUpdated.Raise(*this, MainSkin());
    }
}

void ObjectView::HideSelected(ObjectView& view) {
    if (view._selectedSkinId.empty()) {
        return;
    }
    auto found = view._skins.find(view._selectedSkinId);
    if (found != view._skins.end()) {
        SetSkinVisible(found->second, false);
    }
}

void ObjectView::HideShown(ObjectView& view) {
    // The default shown in place of a look that could not be shown goes too: one main look.
    for (const auto& [id, skin] : view._skins) {
        SetSkinVisible(skin, false);
    }
}

// Callers check settings.skinObject first, since it is dereferenced here. The copy gets the
// settings' id because OnSkinDestroyed looks the map entry up by the skin's own id.
Engine::Ref<ObjectViewSkin> ObjectView::CreateSkin(const ObjectViewSkinSettings& settings) {
    Engine::Ref<ObjectViewSkin> skin = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *settings.skinObject, _viewRoot ? &_viewRoot->Transform() : &Transform());
    if (skin) {
        skin->SetSkinId(settings.id);
    }
    return skin;
}

// The affecting object is handed over at each showing; a DynamicObjectViewSkin reads it when the
// hero enters its start zone.
void ObjectView::ShowSkin(ObjectViewSkin& skin) {
    skin.SceneObject()->SetActive(true);
    skin.SetAffectingObject(_affectingObject);
}

// Returns true only if the wanted skin ended up shown. `primary` marks the player's own selection,
// which locked event props do not hold back; an event's replacement passes false.
bool ObjectView::SelectMainView(const ObjectViewSkinSettings& settings, bool primary) {
    if (!settings.Supports(CurrentId())) {
        HideSelected(*this);
        return false;
    }
    if (_relativeObjectView && !_relativeObjectView->_selectedSkinId.empty()) {
        HideShown(*_relativeObjectView);
    } else {
        HideShown(*this);
    }
    if (!primary && PropsLocked()) {
        return false;
    }
    _selectedSkinId = settings.id;
    // A template is instantiated at most once while its copy lives: selecting "a", "b", then "a"
    // again reuses the first object. After a copy is destroyed its entry is gone, and the next
    // selection makes a new one.
    if (!_skins.contains(settings.id) && settings.skinObject) {
        if (Engine::Ref<ObjectViewSkin> skin = CreateSkin(settings)) {
            _skinsDestroyed[skin.Get()] =
                skin->OnDestroyEvent.Subscribe(this, &ObjectView::OnSkinDestroyed);
            _skins.insert_or_assign(settings.id, skin);
        }
    }
    auto found = _skins.find(settings.id);
    if (found == _skins.end() || !found->second) {
        return false;
    }
    ObjectViewSkin& skin = *found->second;
    ShowSkin(skin);
    // A skin without an animator leaves the character's current one in place.
    if (_characterAnimator) {
        if (auto animator = skin.SceneObject()->GetComponent<Engine::Animator>()) {
            _characterAnimator->ReplaceAnimator(animator);
        }
    }
    return true;
}

bool ObjectView::SelectAdditionalViews() {
    if (!_additionalViewsSkinSettings) {
        return false;
    }
    const auto& entries = *_additionalViewsSkinSettings;
    // The first entry that is not additional decides. For an additional A followed by replacements
    // B and C, B becomes the main look, and neither A nor C is shown.
    auto replacement =
        std::find_if(entries.begin(), entries.end(),
                     [](const ObjectViewSkinSettings& each) { return !each.additional; });
    bool changed = false;
    if (!entries.empty()) {
        if (replacement != entries.end()) {
            changed = SelectMainView(*replacement, false);
        } else {
            ShowAdditionalEntries();
        }
    }
    // UpdateView comes through here repeatedly, so the flag keeps it to one subscription. It is
    // set only once a save was found; without one, the next update tries again.
    if (PropsLocked() && !_iswaitingSpecialMission) {
        if (auto save = CurrentSaveArea<MissionsArea>()) {
            _missionCompleted =
                save->MissionCompleted.Subscribe(this, &ObjectView::OnMissionCompleted);
            _iswaitingSpecialMission = true;
        }
    }
    return changed;
}

// Hides the skins it made before and then shows the supported entries, so looks missing from the
// current list disappear. They live in their own map, which keeps HideShown from touching them and
// EnsureOneSkinShown from counting them as a main look.
void ObjectView::ShowAdditionalEntries() {
    if (!_additionalSkins) {
        _additionalSkins.emplace();
    }
    for (const auto& [id, skin] : *_additionalSkins) {
        SetSkinVisible(skin, false);
    }
    if (PropsLocked() || _additionalViewsSkinSettings->empty()) {
        return;
    }
    for (const ObjectViewSkinSettings& entry : *_additionalViewsSkinSettings) {
        if (!entry.Supports(CurrentId())) {
            continue;
        }
        if (!_additionalSkins->contains(entry.id) && entry.skinObject) {
            if (Engine::Ref<ObjectViewSkin> skin = CreateSkin(entry)) {
                _additionalSkins->insert_or_assign(entry.id, skin);
            }
        }
        auto found = _additionalSkins->find(entry.id);
        if (found != _additionalSkins->end() && found->second) {
            ShowSkin(*found->second);
        }
    }
}

void ObjectView::EnsureOneSkinShown() {
    const auto anyShown = [](const SkinMap& skins) {
        return std::any_of(skins.begin(), skins.end(), [](const auto& entry) {
            return entry.second && entry.second->SceneObject()->ActiveInHierarchy();
        });
    };
    if (anyShown(_skins)) {
        return;
    }
    if (_defaultSkin.IsSet()) {
        auto found = _skins.find(_defaultSkin->SkinId());
        if (found != _skins.end()) {
            SetSkinVisible(found->second, true);
        }
        return;
    }
    // Reached by a view without a default of its own. SelectMainView may already have hidden the
    // related view's skins before failing, so that view's default is brought back unless something
    // of its is still visible.
    if (_relativeObjectView && !anyShown(_relativeObjectView->_skins)
        && _relativeObjectView->_defaultSkin) {
        auto found = _relativeObjectView->_skins.find(_relativeObjectView->_defaultSkin->SkinId());
        if (found != _relativeObjectView->_skins.end()) {
            SetSkinVisible(found->second, true);
        }
    }
}

// A new selection there can change which entries are supported here, and its freshly shown skin
// may have to give way again, so everything is chosen anew.
void ObjectView::OnRelatedViewUpdated(ObjectView&, ObjectViewSkin*) {
    UpdateView();
}

void ObjectView::OnContentLoaded() {
    if (_buildingsViewController->IsAvailable()) {
        ReloadMainSettings();
        UpdateView();
    }
}

// The skin id argument is ignored; the source is asked again for the full settings.
void ObjectView::OnBuildingViewSkinSelected(const std::string& buildingId, const std::string&) {
    if (buildingId == _id) {
        ReloadMainSettings();
        UpdateView();
    }
}

void ObjectView::OnEventPropsContentLoaded(const std::string&) {
    if (_gameEventsController->IsEventPropsAvailable()) {
        // Props that came after the view woke go with their event as well.
        if (!_eventRemoved.IsValid()) {
            _eventRemoved =
                _gameEventsController->EventRemoved.Subscribe(this, &ObjectView::OnEventRemoved);
        }
        ReloadAdditionalSettings();
        UpdateView();
    }
}

void ObjectView::OnEventRemoved(const std::string&) {
    _additionalViewsSkinSettings.reset();
    UpdateView();
}

// Which mission was completed does not matter: while the props remain locked, the subscription
// stays for the next completion.
void ObjectView::OnMissionCompleted(const std::string&) {
    if (PropsLocked()) {
        return;
    }
    StopWaitingForMission();
    SelectAdditionalViews();
}

// The two go together: with the flag left set, SelectAdditionalViews would not subscribe again for
// a later lock.
void ObjectView::StopWaitingForMission() {
    _missionCompleted.Reset();
    _iswaitingSpecialMission = false;
}

// The pointer is compared as well as the id, so a different skin registered under the same id
// keeps its entry.
void ObjectView::OnSkinDestroyed(ObjectViewSkin& skin) {
    _skinsDestroyed.erase(&skin);
    auto found = _skins.find(skin.SkinId());
    if (found != _skins.end() && found->second.Get() == &skin) {
        _skins.erase(found);
    }
}

void ObjectViewTransfromModifier::Awake() {
    _objectView = SceneObject()->GetComponent<ObjectView>();
    if (_objectView) {
        _skinUpdated =
            _objectView->MainViewSkinUpdated.Subscribe(this, &ObjectViewTransfromModifier::Apply);
    }
}

// Catches up with an update the view raised before Awake subscribed to it.
void ObjectViewTransfromModifier::Start() {
    if (_objectView) {
        Apply(*_objectView, _objectView->MainSkin());
    }
}

void ObjectViewTransfromModifier::OnDestroy() {
    _skinUpdated.Reset();
}

// When there is no skin, or the skin has no position of its own, the anchor stays where the
// previous skin put it.
void ObjectViewTransfromModifier::Apply(ObjectView&, ObjectViewSkin* skin) {
    if (skin == nullptr || !_relativeTransform) {
        return;
    }
    if (auto modifier = skin->SceneObject()->GetComponent<ObjectViewSkinTransformModifier>()) {
        _relativeTransform->Transform().SetLocalPosition(modifier->LocalPosition());
    }
}

RUNTIME_RECORD_CONVERSIONS(ObjectView)
RUNTIME_RECORD_CONVERSIONS(ObjectViewTransfromModifier)

void RegisterObjectViewComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ObjectView>();
}

void RegisterObjectViewTransfromModifierComponentType() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ObjectViewTransfromModifier>();
}

}  // namespace Game
