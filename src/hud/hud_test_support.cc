/*
 * Gives HUD tests their set-up and turns what the HUD did into plain values that a test can
 * compare. BlurredPicture reads a background and a camera after drawing and sums them up in one
 * string. RecordingHudServices and RecordedTutorialPointer append to public vectors in the order
 * the calls and events arrive. EnglishTextsTest starts a host whose localization service reads
 * from memory.
 */
#include "hud/hud_test_support.h"

#include <memory>
#include <utility>

#include "host/app_host/app_host.h"
#include "hud/blured_background_image.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_overlays.h"
#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/graphics.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/rect_transform.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"

namespace Game::Testing {

std::string BlurredPicture(const BluredBackgroundImage& background, const Engine::Camera& camera) {
    // Taken before the early return, so the record is emptied even when the answer is "nothing
    // drawn", and blits from one check don't leak into the next.
    const std::size_t blits = Engine::Graphics::TakeMaterialBlits().size();
    const Engine::Ref<Engine::RenderTexture>& picture = background.RenderTexture();
    if (!picture) {
        return "nothing drawn";
    }
    const auto& frame = camera.LastFrame();
    const auto& image = background.OutputImage();
    // An enabled image that still holds another texture counts as not shown.
    const bool shown = image && image->Enabled() && image->Texture() == picture;
    return std::to_string(picture->Width()) + " x " + std::to_string(picture->Height())
           + (frame && frame->target == picture ? " from the camera" : " not from the camera")
           + (shown ? ", shown, " : ", not shown, ") + std::to_string(blits) + " blits";
}

void RecordingHudServices::TrackRewardedVideoOffer(const std::string& placement) {
    offers.push_back(placement);
}

EnglishTextsTest::EnglishTextsTest(std::map<std::string, std::string> strings) {
    namespace Localization = Loomwork::Localization;
    // The map moves into the callback, which therefore owns its texts and doesn't depend on the
    // constructor's parameter.
    RunHost([strings = std::move(strings)](Halden::IAppHostBuilder& builder) {
        auto provider = std::make_shared<Localization::InMemoryLocalizationProvider>();
        provider->SetLocalizedStrings("en-US", {strings.begin(), strings.end()});
        auto config = std::make_shared<Localization::LocalizationServiceConfig>();
        config->SetLocalizationProvider(provider);
        Localization::LocalizationServiceModuleExtensions::AddLocalizationService(builder, config);
    });
}

RecordedTutorialPointer::RecordedTutorialPointer() {
    Engine::ComponentTypes::Register<ClickTutorial>();
    Engine::ComponentTypes::Register<TutorialController>();
    const auto layer = Engine::SceneObject::Create("Tutorials");
    // The layer stays inactive until the pointer is parented and both components have their parts,
    // so nothing that runs on activation finds them unset.
    layer->SetActive(false);
    layer->AddComponent<Engine::UI::RectTransform>();
    const auto canvas = layer->AddComponent<Engine::UI::Canvas>();
    const auto pointer = Engine::SceneObject::Create("ClickPointer");
    pointer->Transform().SetParent(&layer->Transform(), false);
    pointer->AddComponent<Engine::UI::RectTransform>();
    const auto click = pointer->AddComponent<ClickTutorial>();
    click->SetParts(
        {.image = pointer->AddComponent<Engine::UI::Image>(), .handNormal = {}, .handPress = {}});
    layer->AddComponent<TutorialController>()->SetParts({.canvas = canvas,
                                                         .shade = {},
                                                         .clickTutorial = click,
                                                         .slideTutorial = {},
                                                         .lockTutorial = {}});
    layer->SetActive(true);
    // Subscribing last keeps changes raised during the set-up out of `pointers`. The callback
    // holds `this`, so the recorder must stay at one address. `_shown` is declared after
    // `pointers` and so is destroyed first, which ends the recording before the vector goes.
    _shown = ClickTutorial::Changed().Subscribe([this](const std::optional<std::string>& target) {
        pointers.push_back(target ? *target : "hidden");
    });
}

}  // namespace Game::Testing
