/*
 * Carries the clan house introduction through a chain of callbacks. TryArm checks whether it is
 * due and waits for a configuration or the purchase; Schedule queues the camera action on the
 * session; OnFocused opens the dialog, whose closing lets the camera go and writes the save. The
 * two subscriptions are the waiting states, and _canRelease is what the queued action polls to
 * learn that it may end.
 */
#include "clans/screens/clan_building_focus.h"

#include <memory>
#include <utility>
#include <vector>

#include "buildings/unlockable_by_resource.h"
#include "clans/clans_manager.h"
#include "clans/clans_services.h"
#include "game/play/game_session.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/quill_kit_app.h"
#include "settings/start_reverie_message.h"
#include "world/view/focus_camera_actions.h"

namespace Game::Clans {

void ClanBuildingFocus::Start() {
    TryArm();
}

void ClanBuildingFocus::TryArm() {
    const std::shared_ptr<CoreSaveArea> save = CurrentSaveArea<CoreSaveArea>();
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    // A missing manager does not block the introduction; only a manager that reports a clan does.
    // A wait for the configuration ends here too, as when the player has joined a clan meanwhile.
    if (!save || save->ClanBuildingTutorialCompleted() || (manager && manager->GetClan())
        || !GameSettings::IsReady() || !_unlockableByResource) {
        _configReapplied = {};
        return;
    }
    if (!GameSettings::Get().ClansSettings().IsEnabled()) {
        // The publisher's configuration may switch the clans on during play.
        if (!_configReapplied.IsValid()) {
            // Subscribed once: if a later configuration still leaves the clans off, the same
            // subscription goes on calling TryArm.
            _configReapplied =
                QuillKitApp::RemoteConfigReapplied().Subscribe(this, &ClanBuildingFocus::TryArm);
        }
        return;
    }
    _configReapplied = {};
    const Engine::Ref<Engine::SceneObject>& building = _unlockableByResource->Object();
    if (building && building->ActiveInHierarchy()) {
        Schedule();
        return;
    }
    _purchased = _unlockableByResource->Purchased.Subscribe([this] { Schedule(); });
}

void ClanBuildingFocus::Schedule() {
    // Dropped first, so that a further purchase event cannot queue the camera a second time.
    _purchased = {};
    const Engine::Ref<GameSession>& session = GameSession::Instance();
    // Without the story dialog the camera would fly to the house for nothing; the introduction
    // stays due for a start that has one.
    if (!session || !ClansServices::Current().IsStoryDialogAvailable()) {
        return;
    }
    // The action may outlive this component, so it holds an engine reference and tests it. A
    // destroyed component answers the release question with true, which keeps the camera from
    // being held for good.
    const Engine::Ref<ClanBuildingFocus> self = Engine::Ref<ClanBuildingFocus>::From(this);
    session->AddAction(std::make_shared<FocusCameraAction>(
        SceneObject(), 0.0f, 0.0f,
        [self] {
            if (self) {
                self->OnFocused();
            }
        },
        nullptr, [self] { return !self || self->_canRelease; }));
}

void ClanBuildingFocus::OnFocused() {
    if (!ClansServices::Current().IsStoryDialogAvailable()) {
        // The camera is let go at once; the introduction is not counted as told.
        _canRelease = true;
        return;
    }
    std::vector<StartReverieMessage> lines{
        {kFirstMessageKey, AINPCType::Princess, ChatMessageOrientation::Right},
        {kSecondMessageKey, AINPCType::Princess, ChatMessageOrientation::Right}};
    const Engine::Ref<ClanBuildingFocus> self = Engine::Ref<ClanBuildingFocus>::From(this);
    ClansServices::Current().ShowStoryDialog(std::move(lines), [self] {
        if (self) {
            self->_canRelease = true;
        }
        // Saved even if the component is gone by now; the save area is looked up at closing, not
        // kept from the start.
        if (const std::shared_ptr<CoreSaveArea> save = CurrentSaveArea<CoreSaveArea>()) {
            save->SetClanBuildingTutorialCompleted(true);
        }
    });
}

void ClanBuildingFocus::OnDestroy() {
    _purchased = {};
    _configReapplied = {};
}

RUNTIME_RECORD_CONVERSIONS(ClanBuildingFocus)
ENGINE_COMPONENT_TYPE(ClanBuildingFocus)

}  // namespace Game::Clans
