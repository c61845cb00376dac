/*
 * Loads an event's UI or props content by catalogue key and gives back the wanted component of the
 * loaded root object. Both getters of GameEventViewSettings go through one coroutine template and
 * differ in component type, key and tag prefix. Failures reach the caller through the returned
 * task. The registration function stands apart from the loads and makes the event types known to
 * the engine and the scriptable settings.
 */
#include "events/game_events_view_library.h"

#include <exception>

#include "content/service/i_addressable_service.h"
#include "events/event_in_progress_condition.h"
#include "events/game_event_full_screen_vfx.h"
#include "events/show_game_event_super_premium_screen.h"
#include "platform/content/async_operation_handle.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/exception.h"
#include "settings/scriptable_logic_assets.h"

namespace Game {

namespace {

// The component T of the content at `key`, loaded under `tag`; the handle stays with the content,
// which the events controller keeps while its event runs.
template <class T>
Runtime::Task<Engine::Ref<T>> LoadContentAsync(Loomwork::Addressable::IAddressableService& content,
                                               std::string key, std::string tag,
                                               Runtime::CancellationToken cancellationToken) {
    // The key and tag are by-value parameters, so they live in the coroutine across this wait;
    // they are passed on without a move because the error message below still needs them. The
    // service is held by reference and must outlive the wait.
    const Content::AsyncOperationHandle handle = co_await content.LoadAssetAsync(
        Content::Key(key), tag, true, nullptr, nullptr, cancellationToken);
    // Checked before the handle's own error, so a load cancelled during the wait ends as cancelled
    // even if the handle also holds an exception.
    cancellationToken.ThrowIfCancellationRequested();
    if (const std::exception_ptr error = handle.OperationException()) {
        std::rethrow_exception(error);
    }
    // An empty root and a root without a T both leave the reference empty and end in the same
    // throw.
    const auto root = handle.Result().As<Engine::SceneObject>();
    Engine::Ref<T> loaded = root ? root->GetComponent<T>() : Engine::Ref<T>();
    if (!loaded) {
        throw Runtime::InvalidOperationException("The event content '" + key + "' (" + tag
                                                 + ") did not load.");
    }
    co_return loaded;
}

}  // namespace

Runtime::Task<Engine::Ref<GameEventViewContent>>
GameEventViewSettings::GetUIContentAsync(Loomwork::Addressable::IAddressableService& content,
                                         Runtime::CancellationToken cancellationToken) const {
    // Not a coroutine itself: key and tag are copied into the load before this returns, so the
    // task doesn't depend on the settings object. For the id "spring_fair" the tag is
    // "ev_ui_spring_fair".
    return LoadContentAsync<GameEventViewContent>(content, _uiContent, "ev_ui_" + _id,
                                                  std::move(cancellationToken));
}

Runtime::Task<Engine::Ref<GameEventPropsContent>>
GameEventViewSettings::GetPropsContentAsync(Loomwork::Addressable::IAddressableService& content,
                                            Runtime::CancellationToken cancellationToken) const {
    return LoadContentAsync<GameEventPropsContent>(content, _propsContent, "ev_props_" + _id,
                                                   std::move(cancellationToken));
}

void RegisterEventsComponentTypes() {
    Engine::ComponentTypes::Register<GameEventViewContent>();
    Engine::ComponentTypes::Register<GameEventPropsContent>();
    Engine::ComponentTypes::Register<GameEventScreenColorElement>();
    Engine::ComponentTypes::Register<GameEventScreenGradientColorElement>();
    Engine::ComponentTypes::Register<GameEventFullScreenVFX>();
    Engine::ComponentTypes::Register<GameEventsFullScreenVFXFactory>();
    RegisterScriptableConditionType<EventInProgressCondition>("Game.EventInProgressCondition");
    RegisterScriptableActionType<ShowGameEventSuperPremiumScreen>(
        "Game.ShowGameEventSuperPremiumScreen");
}

}  // namespace Game
