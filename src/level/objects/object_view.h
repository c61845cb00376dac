#pragma once

// Decides which skin a world object wears: the default skin from the scene, the building skin
// the player selected (created from its template the first time), and a live event's looks,
// which either replace the main look or stand beside it while the event's props are available
// and unlocked. A view may follow a related view (usually the building's own), whose skin it
// replaces and whose selection its skins must support.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "level/objects/object_view_skin.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"

namespace Game {

// What the building-skins feature tells object views: the skin the player selected per view id.
class IBuildingSkinsSource {
public:
    // Raised when the skins' content has loaded.
    Runtime::Event<> ContentLoaded;
    // Raised with (building id, skin id) when the player selects a skin.
    Runtime::Event<const std::string&, const std::string&> BuildingViewSkinSelected;

    virtual ~IBuildingSkinsSource() = default;

    virtual bool IsBuildingViewSkinsAvailable(const std::string& id) const = 0;
    virtual bool IsAvailable() const = 0;
    // The selected skin of view `id`, or none.
    virtual std::optional<ObjectViewSkinSettings>
    GetBuildingViewSelectedSkinSettings(const std::string& id) const = 0;
};

// What the live events tell object views: the running event's looks per view id.
class IEventPropsSource {
public:
    // Raised with the event id when an event's props have loaded, and when it is removed.
    Runtime::Event<const std::string&> EventPropsContentLoaded;
    Runtime::Event<const std::string&> EventRemoved;

    virtual ~IEventPropsSource() = default;

    virtual bool IsEventPropsAvailable() const = 0;
    virtual std::vector<ObjectViewSkinSettings>
    GetObjectViewSkinSettings(const std::string& id) const = 0;
    // The props wait for a mission the player has not finished yet.
    virtual bool IsPropsLocked() const = 0;
};

class ObjectView : public Engine::Behaviour {
public:
    // Raised with the view and its main skin after an update that changed what it shows.
    Runtime::Event<ObjectView&, ObjectViewSkin*> MainViewSkinUpdated;

    const std::string& Id() const { return _id; }

    // The main skin in use, or none.
    ObjectViewSkin* MainSkin() const;

    bool IsRelative() const { return static_cast<bool>(_relativeObjectView); }

    void UpdateView();

    void SetParts(std::string id, Engine::Ref<Engine::SceneObject> viewRoot,
                  Engine::Ref<ObjectViewSkin> defaultSkin,
                  Engine::Ref<ObjectView> relativeObjectView = {},
                  Engine::Ref<Engine::SceneObject> affectingObject = {},
                  Engine::Ref<CharacterAnimator> characterAnimator = {}) {
        _id = std::move(id);
        _viewRoot = std::move(viewRoot);
        _defaultSkin = std::move(defaultSkin);
        _relativeObjectView = std::move(relativeObjectView);
        _affectingObject = std::move(affectingObject);
        _characterAnimator = std::move(characterAnimator);
    }

    template <class Self = ObjectView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_id", &Self::_id),
            Field("_viewRoot", &Self::_viewRoot),
            Field("_defaultSkin", &Self::_defaultSkin),
            Field("_characterAnimator", &Self::_characterAnimator),
            Field("_affectingObject", &Self::_affectingObject),
            Field("_relativeObjectView", &Self::_relativeObjectView),
        };
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using SkinMap = std::map<std::string, Engine::Ref<ObjectViewSkin>, std::less<>>;

    // The skin id its entries' support is tested against: the related view's, else its own.
    const std::string& CurrentId() const;
    bool SelectMainView(const ObjectViewSkinSettings& settings, bool primary);
    bool SelectAdditionalViews();
    void ShowAdditionalEntries();
    void EnsureOneSkinShown();
    Engine::Ref<ObjectViewSkin> CreateSkin(const ObjectViewSkinSettings& settings);
    void ShowSkin(ObjectViewSkin& skin);
    void HideSelected(ObjectView& view);
    // Hides every main skin of `view` that is shown.
    void HideShown(ObjectView& view);
    bool PropsLocked() const;
    void ReloadMainSettings();
    void ReloadAdditionalSettings();

    void OnRelatedViewUpdated(ObjectView& view, ObjectViewSkin* skin);
    void OnContentLoaded();
    void OnBuildingViewSkinSelected(const std::string& buildingId, const std::string& skinId);
    void OnEventPropsContentLoaded(const std::string& eventId);
    void OnEventRemoved(const std::string& eventId);
    void OnMissionCompleted(const std::string& missionId);
    void OnSkinDestroyed(ObjectViewSkin& skin);
    void StopWaitingForMission();

    std::string _id;
    Engine::Ref<Engine::SceneObject> _viewRoot;
    Engine::Ref<ObjectViewSkin> _defaultSkin;
    Engine::Ref<CharacterAnimator> _characterAnimator;
    Engine::Ref<Engine::SceneObject> _affectingObject;
    Engine::Ref<ObjectView> _relativeObjectView;

    IBuildingSkinsSource* _buildingsViewController = nullptr;
    IEventPropsSource* _gameEventsController = nullptr;
    std::optional<ObjectViewSkinSettings> _mainViewSkinSettings;
    std::optional<std::vector<ObjectViewSkinSettings>> _additionalViewsSkinSettings;
    SkinMap _skins;
    std::map<const ObjectViewSkin*, Runtime::ScopedSubscription> _skinsDestroyed;
    std::optional<SkinMap> _additionalSkins;
    std::string _selectedSkinId;
    bool _iswaitingSpecialMission = false;
    Runtime::ScopedSubscription _relatedViewUpdated;
    Runtime::ScopedSubscription _contentLoaded;
    Runtime::ScopedSubscription _buildingViewSkinSelected;
    Runtime::ScopedSubscription _eventPropsContentLoaded;
    Runtime::ScopedSubscription _eventRemoved;
    // The mission completions of the save the view waits for.
    Runtime::ScopedSubscription _missionCompleted;
};

RUNTIME_TYPE_NAME(ObjectView, "Game.ObjectView")

// Beside a view: moves a UI anchor to the place its shown skin asks for.
class ObjectViewTransfromModifier : public Engine::Behaviour {
public:
    void SetRelativeTransform(Engine::Ref<Engine::SceneObject> transform) {
        _relativeTransform = std::move(transform);
    }

    template <class Self = ObjectViewTransfromModifier>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_relativeTransform", &Self::_relativeTransform)};
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(ObjectView& view, ObjectViewSkin* skin);

    Engine::Ref<Engine::SceneObject> _relativeTransform;
    Engine::Ref<ObjectView> _objectView;
    Runtime::ScopedSubscription _skinUpdated;
};

RUNTIME_TYPE_NAME(ObjectViewTransfromModifier, "Game.ObjectViewTransfromModifier")

// The conversions of these components' fields compile once, in object_view.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ObjectView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ObjectViewTransfromModifier);

}  // namespace Game
