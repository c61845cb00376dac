/*
 * All the static methods work on one State object, reached through GetState and used without a
 * lock. AddScreen works out a screen's place from the highest order listed and then appends it;
 * RemoveScreen undoes the listing and the back-button registration. UnloadAllScenesAsync walks
 * first the listed screens and then the engine's scenes, handing each selected pair to
 * UnloadSceneAsync. Both walks suspend between unloads, so they read the list and the scene count
 * again at every step.
 */
#include "ui/screens/ui_screen_layout.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/yield.h"
#include "ui/screens/ui_camera.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork::UI {

namespace {

struct State {
    Runtime::Event<Runtime::TypeKey> screenLoaded;
    Runtime::Event<Runtime::TypeKey> screenClosing;
    std::vector<std::shared_ptr<IUIScreen>> screens;
    int order = 0;
    // These starting values are written again in the reset below and in UIScreenConfig, so a
    // changed default needs all three places.
    float planeDistance = 900;
    float planeDistanceStep = -10;
    bool unloadUnusedAssetsAfterClose = true;
    std::shared_ptr<IUIScreenManager> screenManager;
};

// Built on the first call, so code that runs during static initialisation elsewhere already finds
// a constructed state.
State& GetState() {
    static State state;
    return state;
}

// The static outlives this reset, so handlers, screens and manager are dropped by hand. The
// settings return to the built-in defaults, not to configured values, which must be set again
// afterwards.
RUNTIME_PROCESS_RESET(Game, [] {
    State& state = GetState();
    state.screenLoaded.Clear();
    state.screenClosing.Clear();
    state.screens.clear();
    state.order = 0;
    state.planeDistance = 900;
    state.planeDistanceStep = -10;
    state.unloadUnusedAssetsAfterClose = true;
    state.screenManager.reset();
});

// The scene the UI camera lives in, which no bulk unload may take away.
Engine::Scene UICameraScene() {
    const auto& camera = UICamera::Instance();
    return camera ? camera->SceneObject()->Scene() : Engine::Scene();
}

}  // namespace

Runtime::Event<Runtime::TypeKey>& UIScreenLayout::ScreenLoaded() {
    return GetState().screenLoaded;
}

Runtime::Event<Runtime::TypeKey>& UIScreenLayout::ScreenClosing() {
    return GetState().screenClosing;
}

std::string UIScreenLayout::SceneNameOf(Runtime::TypeKey screenType) {
    return std::string(screenType->Name());
}

// The span looks straight into the vector: adding or removing a screen can invalidate it, so it
// must not be held across either or across a suspension.
std::span<const std::shared_ptr<IUIScreen>> UIScreenLayout::Screens() {
    return GetState().screens;
}

bool UIScreenLayout::HasScreensBesideOverlays() {
    // An empty list counts as all overlays, so the answer is then false.
    return !std::ranges::all_of(Screens(), [](const auto& screen) { return screen->IsOverlay(); });
}

int UIScreenLayout::ScenesBesideOverlays() {
    // An overlay whose scene is not loaded is not subtracted. With three scenes, one of them a
    // loaded overlay's, the result is 3 - 1 = 2.
    const auto overlays = std::ranges::count_if(Screens(), [](const auto& screen) {
        return screen->IsOverlay() && screen->Scene().IsLoaded();
    });
    return Engine::SceneManager::SceneCount() - static_cast<int>(overlays);
}

int UIScreenLayout::Order() {
    return GetState().order;
}

void UIScreenLayout::SetOrder(int order) {
    GetState().order = order;
}

float UIScreenLayout::PlaneDistance() {
    return GetState().planeDistance;
}

void UIScreenLayout::SetPlaneDistance(float distance) {
    GetState().planeDistance = distance;
}

float UIScreenLayout::PlaneDistanceStep() {
    return GetState().planeDistanceStep;
}

void UIScreenLayout::SetPlaneDistanceStep(float step) {
    GetState().planeDistanceStep = step;
}

bool UIScreenLayout::UnloadUnusedAssetsAfterClose() {
    return GetState().unloadUnusedAssetsAfterClose;
}

void UIScreenLayout::SetUnloadUnusedAssetsAfterClose(bool value) {
    GetState().unloadUnusedAssetsAfterClose = value;
}

const std::shared_ptr<IUIScreenManager>& UIScreenLayout::ScreenManager() {
    return GetState().screenManager;
}

void UIScreenLayout::SetScreenManager(std::shared_ptr<IUIScreenManager> manager) {
    GetState().screenManager = std::move(manager);
}

int UIScreenLayout::GetMaxOrder() {
    const auto& screens = GetState().screens;
    // The maximum of an empty range is undefined, so an empty list answers with the order start,
    // which puts the first screen at start + 1.
    if (screens.empty()) {
        return Order();
    }
    // The newest screen need not be the highest, since a locked order can be lower than those
    // before it; the whole list is compared.
    return std::ranges::max(screens, {}, [](const auto& screen) { return screen->Order(); })
        ->Order();
}

void UIScreenLayout::AddScreen(const std::shared_ptr<IUIScreen>& screen) {
    // Read before the screen is listed, or its own order would count towards the maximum.
    const int max = GetMaxOrder();
    screen->SetOrder(max + 1);
    // With start 0, the first screen has max 0 and gets 900; the next has max 1 and gets 890.
    screen->SetPlaneDistance(PlaneDistance()
                             + PlaneDistanceStep() * static_cast<float>(max - Order()));
    GetState().screens.push_back(screen);
    if (const auto& service = UserInputService::Instance()) {
        UserInputServiceExtensions::AddBackButtonHandler(*service, screen);
    }
}

// The argument must not refer to the list's own element, because erase shifts the elements and the
// reference is used again for the chain.
void UIScreenLayout::RemoveScreen(const std::shared_ptr<IUIScreen>& screen) {
    auto& screens = GetState().screens;
    if (auto it = std::find(screens.begin(), screens.end(), screen); it != screens.end()) {
        screens.erase(it);
    }
    if (const auto& service = UserInputService::Instance()) {
        UserInputServiceExtensions::RemoveBackButtonHandler(*service, screen);
    }
}

Runtime::Task<> UIScreenLayout::UnloadAllScenesAsync(Predicate predicate,
                                                     Runtime::CancellationToken cancellationToken) {
    const auto selected = [&predicate](const UIScreenPredicateArgs& args) {
        return !predicate || predicate(args);
    };
    // Taken once, before the first suspension, and compared with throughout both walks.
    const Engine::Scene cameraScene = UICameraScene();
    // Unloading one screen's scene may unlist several screens: indices past the end are skipped.
    for (int index = static_cast<int>(Screens().size()) - 1; index >= 0; --index) {
        // With three screens, if unloading index 2 unlists two of them, index 1 is past the end
        // and index 0 is still visited.
        if (index >= static_cast<int>(Screens().size())) {
            continue;
        }
        // A copy, not a reference, because the list entry goes away while the unload is running.
        std::shared_ptr<IUIScreen> screen = Screens()[static_cast<std::size_t>(index)];
        UIScreenPredicateArgs args(screen, screen->Scene());
        if (args.Scene != cameraScene && selected(args)) {
            co_await UnloadSceneAsync(std::move(args), cancellationToken);
        }
    }
    // A scene whose screen the predicate refused is still loaded and comes up again here, now with
    // a null Screen, so the predicate must accept that.
    for (int index = Engine::SceneManager::SceneCount() - 1; index >= 0; --index) {
        if (index >= Engine::SceneManager::SceneCount()) {
            continue;
        }
        UIScreenPredicateArgs args(nullptr, Engine::SceneManager::GetSceneAt(index));
        if (args.Scene != cameraScene && selected(args)) {
            co_await UnloadSceneAsync(std::move(args), cancellationToken);
        }
    }
}

Runtime::Task<> UIScreenLayout::UnloadSceneAsync(UIScreenPredicateArgs args,
                                                 Runtime::CancellationToken cancellationToken) {
    if (args.Screen) {
        RemoveScreen(args.Screen);
    }
    if (!args.Scene.IsLoaded()) {
        co_return;
    }
    // The engine refuses to unload its last scene: that scene stays and the walk goes on.
    const auto unload = Engine::SceneManager::UnloadSceneAsync(args.Scene);
    // A null operation skips the wait. The token is checked only after a yield, so an unload that
    // is done at once completes even when cancelled.
    while (unload && !unload->IsDone()) {
        co_await Runtime::Yield();
        cancellationToken.ThrowIfCancellationRequested();
    }
}

}  // namespace Loomwork::UI
