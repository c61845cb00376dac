#include "app/runner_liveops.h"

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/runner_frame.h"
#include "game/liveops/support_service_helper.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"

namespace Game {

namespace {

// Live requests are off in the built-in remote configuration; a scripted answer switches them on.
void EnableLiveRequests(Sdk::QuillKitNative::Script& script) {
    // A configuration already set on the script wins over the built-in one, so a second call keeps
    // what the first wrote. With exceptions turned off, malformed text yields a discarded value,
    // which is not an object and so becomes an empty one below.
    nlohmann::json config = nlohmann::json::parse(
        script.remoteConfig.value_or(
            Engine::Resources::LoadText(Sdk::QuillKitNative::kBuiltInRemoteConfig).value_or("{}")),
        nullptr, false);
    if (!config.is_object()) {
        config = nlohmann::json::object();
    }
    // Indexing creates "runtime" when the configuration has none; its other entries stay.
    config["runtime"]["disable_live_request"] = 0;
    script.remoteConfig = config.dump();
}

}  // namespace

void AnswerPayerPredictions(float probability) {
    Sdk::QuillKitNative::Script& script = Sdk::QuillKitNative::Scripted();
    EnableLiveRequests(script);
    script.liveAnswers["payer_prediction"] =
        nlohmann::json{{"result", true}, {"data", {{"probability", probability}}}}.dump();
}

void AnswerPayerSpends(float dollars) {
    Sdk::QuillKitNative::Script& script = Sdk::QuillKitNative::Scripted();
    EnableLiveRequests(script);
    script.liveAnswers["payer_spends"] =
        nlohmann::json{{"result", true}, {"data", {{"spends", dollars}}}}.dump();
}

bool PressSupportButton() {
    for (const Engine::Ref<Engine::UI::Button>& button :
         Engine::FindObjectsByType<Engine::UI::Button>()) {
        // Other buttons may share the name, so a match must also be interactable and active with
        // all its parents.
        if (button->SceneObject()->Name() == "SupportButton" && button->IsInteractable()
            && button->SceneObject()->ActiveInHierarchy()) {
            Runtime::Console::Log("Support: the player taps the splash's support button.");
            button->OnPointerClick({});
            // Only the first match is clicked, and the list is not walked further after a click
            // that may change the scene.
            return true;
        }
    }
    return false;
}

void ShowSupportFeedback(bool pressed) {
    if (!pressed) {
        Runtime::Console::Log("Support: the splash showed no support button.");
        return;
    }
    const auto sent = SupportServiceHelper::LastFeedback();
    if (!sent) {
        Runtime::Console::Log("Support: no feedback was sent.");
        return;
    }
    // The endpoint answers in real time, however fast the frames run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The frames must go on during the wait, so that work handed to the main thread can run. The
    // short sleep keeps the loop from spinning, and the deadline ends it when no answer comes.
    while (!sent->IsCompleted() && std::chrono::steady_clock::now() < until) {
        Engine::FrameLoop::Step(kFrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The result is read only after a successful completion, and it may still be empty; then no id
    // is printed.
    if (sent->IsCompletedSuccessfully() && sent->Result()) {
        Runtime::Console::Log("Support: the feedback is stored as " + sent->Result()->Id + ".");
    }
}

}  // namespace Game
