#pragma once

// For the HUD widgets' tests: a recording analytics seam, a fixture whose localization
// service serves English texts of the test's own, and the tutorial layer's pointer recorded.

#include <map>
#include <string>
#include <vector>

#include "hud/hud_services.h"
#include "platform/runtime/event.h"
#include "ui/widgets/localization/localization_test_support.h"

namespace Game::Testing {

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
