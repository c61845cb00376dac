#pragma once

// For the HUD widgets' tests: a recording analytics seam, a fixture whose localization
// service serves English texts of the test's own, the tutorial layer's pointer recorded, and
// what a blurred background drew.

#include <map>
#include <string>
#include <vector>

#include "hud/hud_services.h"
#include "platform/runtime/event.h"
#include "ui/widgets/localization/localization_test_support.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game {
class BluredBackgroundImage;
}  // namespace Game

namespace Game::Testing {

// The background's picture as "540 x 960 from the camera, shown, 5 blits" (the blits through a
// material since the graphics' record was last taken, which this takes), or "nothing drawn".
std::string BlurredPicture(const BluredBackgroundImage& background, const Engine::Camera& camera);

// Writes each rewarded offer it is told of into `offers`.
class RecordingHudServices : public HudServices {
public:
    void TrackRewardedVideoOffer(const std::string& placement) override;

    std::vector<std::string> offers;
};

class EnglishTextsTest : public Loomwork::Localization::Testing::LocalizationTest {
protected:
    // A host with the localization service over `strings` in "en-US".
    explicit EnglishTextsTest(std::map<std::string, std::string> strings = {});
};

// The HUD's tutorial layer with its click pointer alone (its types registered), writing into
// `pointers` each target's name as the pointer shows ("" for a point) and "hidden" as it hides.
class RecordedTutorialPointer {
public:
    RecordedTutorialPointer();

    std::vector<std::string> pointers;

private:
    Runtime::ScopedSubscription _shown;
};

}  // namespace Game::Testing
