/*
 * Opens the clans message dialog with a yes/no question, checks its two labels by localization
 * key, raises the accept button's click, and expects the Accept result and a closed screen. The
 * fixture's constructor starts the screens and registers the clans component types before the test
 * body runs. Named then picks objects out of the dialog's own scene by type and name.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "clans/clans_component_types.h"
#include "clans/message_screen.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game::Testing {
namespace {

using Clans::MessageScreen;
using Clans::MessageScreenButtons;
using Clans::MessageScreenInput;
using Clans::MessageScreenResult;

// The shipped "MessageScreen" scene, loaded as the game loads it.
class ShippedMessageScreenTest : public BuildingScreensTest {
protected:
    ShippedMessageScreenTest() {
        StartScreens("{}");
        Clans::RegisterClansComponentTypes();
    }

    template <class T>
    static Engine::Ref<T> Named(const std::string& name) {
        // The scene is checked too, because another loaded scene could hold an object of the same
        // name. The first match wins; no match gives an empty reference, which the test asserts
        // against before use.
        for (const auto& each : Engine::FindObjectsByType<T>())
            if (each->SceneObject()->Name() == name
                && each->SceneObject()->Scene().Name() == "MessageScreen")
                return each;
        return {};
    }
};

TEST_F(ShippedMessageScreenTest, TheShippedDialogShowsItsLabelsAndAnswers) {
    // Stays empty until the callback runs, so the comparison below also fails when no answer
    // arrives.
    std::optional<MessageScreenResult> answer;
    MessageScreen::Show(MessageScreenInput("Leave the clan?", "You can join again later.",
                                           MessageScreenButtons::YesNoReversed),
                        [&answer](MessageScreenResult result) { answer = result; });
    StepFrames(10, 0.2f);
    ASSERT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<MessageScreen>());
    const auto yes = Named<Loomwork::Localization::LocalizedTextModule>("AcceptLabel");
    const auto no = Named<Loomwork::Localization::LocalizedTextModule>("DeclineLabel");
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(yes->Key(), "yes_key");
    EXPECT_EQ(no->Key(), "no_key");
    const auto accept = Named<Loomwork::UI::LoomButton>("Accept");
    ASSERT_TRUE(accept);
    accept->OnClick.Raise();
    StepFrames(10, 0.2f);
    EXPECT_EQ(answer, MessageScreenResult::Accept);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<MessageScreen>());
}

}  // namespace
}  // namespace Game::Testing
