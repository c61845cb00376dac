/*
 * Runs the request button inside a small scene with a real button and label, and checks the
 * label's text, the icon and whether it can be pressed. The fixture gives the clans manager a
 * clock that reads a member, so a test moves time by assigning that member and stepping a frame.
 * One test covers the pending, prompt and progress states, the other a countdown and its end. No
 * chat is set up, so the end of a countdown finds no request.
 */
#include "clans/screens/resource_request_button.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/publisher/publisher_web_calls.h"
#include "clans/chat.h"
#include "clans/clans_manager.h"
#include "clans/screens/clans_screens_component_types.h"
#include "hud/hud_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/date_time.h"
#include "settings/clans_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {
namespace ResourceRequestButtonTests {

// A fixed moment, so the countdown texts do not depend on when or where the test runs.
const Runtime::DateTime kNow{2026, 3, 15, 12, 0, 0, Runtime::DateTimeKind::Utc};

// A base class of its own, listed first in the fixture, so that the folders are made before the
// texts' base and removed after it.
struct RequestButtonFolders {
    Engine::ScopedTestFolders folders;
};

// The chat footer's request button as the clans' content wires it (its button and its label),
// beside a clans manager on a clock of the test's, in English.
class ResourceRequestButtonTest : protected RequestButtonFolders, public Testing::EnglishTextsTest {
protected:
    // The component types are registered before the scene text is instantiated, since it refers to
    // them by name. The manager also comes first, as the button takes both its time and its prompt
    // from it.
    ResourceRequestButtonTest()
        : EnglishTextsTest({{"clan_request_resource_key", "Ask the clan"}}) {
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterClansScreensComponentTypes();
        manager = Engine::SceneObject::Create("ClansManager")->AddComponent<ClansManager>();
        // The lambda reads the member at each call and does not copy its value, which lets a later
        // assignment to it move the clock.
        manager->Init(settings, [this] { return now; });
        const auto roots = Engine::SceneFile::Parse("RequestButton.json", R"({"objects": [
                {"id": 1, "name": "ChatRequestButton", "components": [
                    {"id": 2, "type": "Engine.UI.RectTransform"},
                    {"id": 3, "type": "Engine.UI.Image"},
                    {"id": 4, "type": "Loomwork.UI.LoomButton"},
                    {"id": 5, "type": "Game.Clans.ResourceRequestButton",
                     "fields": {"_btnRequest": 4, "_text": 7}}]},
                {"id": 6, "name": "ChatRequestButtonLabel", "parent": 1, "components": [
                    {"id": 8, "type": "Engine.UI.RectTransform"},
                    {"id": 7, "type": "Engine.UI.UIText"}]}]})")
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        // Only the object with id 1 has no parent, so it is the root; the label is its child and
        // is found by name below.
        root = roots.front();
        button = root->GetComponent<ResourceRequestButton>();
        pressable = root->GetComponent<Loomwork::UI::LoomButton>();
        label = root->Transform()
                    .Find("ChatRequestButtonLabel")
                    ->SceneObject()
                    ->GetComponent<Engine::UI::UIText>();
    }

    // The player's request for `requested` of `resource`, `amount` collected.
    static ResourceRequestData Request(const std::string& resource, int amount, int requested,
                                       std::optional<Runtime::DateTime> next = std::nullopt,
                                       bool closed = false) {
        // Builds the backend's record and wraps it, so the button reads its request through the
        // same class as in the game. Leaving out the next time makes Init skip the countdown.
        Quillbay::Services::ResourceRequestData data;
        data.MessageId = "m1";
        data.IsClosed = closed;
        data.Metadata = Quillbay::Services::ResourceRequestMetadata{"channel", resource, amount,
                                                                    requested, next};
        return ResourceRequestData(data);
    }

    void Show(const ResourceRequestData* request) {
        button->Init(request);
        // A frame lets the button's Update run after Init, so the checks also cover what a frame
        // does to the shown state.
        StepFrame(0.02f);
    }

    ClansSettings settings;
    Runtime::DateTime now = kNow;
    Engine::Ref<ClansManager> manager;
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<ResourceRequestButton> button;
    Engine::Ref<Loomwork::UI::LoomButton> pressable;
    Engine::Ref<Engine::UI::UIText> label;
};

TEST_F(ResourceRequestButtonTest, BusyUntilTheRequestIsKnownThenThePromptOrTheProgress) {
    // Init has not been called yet, so this is the state left by Awake.
    StepFrame(0.02f);
    EXPECT_EQ(label->Text(), "...");
    EXPECT_FALSE(pressable->Interactable());

    struct Case {
        const char* resource;
        int amount;
        bool closed;
        const char* text;
        ResourceType icon;
    };

    // 3 of 20 shows progress, while 0 collected or a closed request shows the prompt, even at 20
    // of 20. Money and an unknown name keep their progress text and lose only the icon.
    for (const Case& c : {Case{"Wood", 3, false, "3/20", ResourceType::Wood},
                          Case{"Wood", 0, false, "Ask the clan", ResourceType::None},
                          Case{"Wood", 20, true, "Ask the clan", ResourceType::None},
                          Case{"Money", 3, false, "3/20", ResourceType::None},
                          Case{"Unobtainium", 3, false, "3/20", ResourceType::None}}) {
        const ResourceRequestData request = Request(c.resource, c.amount, 20, {}, c.closed);
        // The request lives for one turn of the loop; the button may outlast it because Init keeps
        // values and no pointer.
        Show(&request);
        EXPECT_EQ(label->Text(), c.text) << c.resource << " " << c.amount;
        EXPECT_EQ(button->IconResource(), c.icon) << c.resource;
        EXPECT_TRUE(pressable->Interactable());
    }
    // No request at all gives the same prompt as a closed one.
    Show(nullptr);
    EXPECT_EQ(label->Text(), "Ask the clan");

    // A request operation on its way: dots, and no press.
    button->SetPendingState(true);
    EXPECT_EQ(label->Text(), "...");
    EXPECT_FALSE(pressable->Interactable());
}

TEST_F(ResourceRequestButtonTest, ItCountsDownToTheNextRequestAndThenShowsThePrompt) {
    // 3600 + 120 + 5 is 3725 seconds, shown as one hour, two minutes and five seconds. The 3 of 20
    // collected stays hidden while the countdown runs.
    const ResourceRequestData request = Request("Wood", 3, 20, kNow.AddSeconds(3600 + 2 * 60 + 5));
    Show(&request);
    EXPECT_EQ(label->Text(), "01:02:05");
    EXPECT_EQ(button->IconResource(), ResourceType::Wood);

    // An hour later 125 seconds remain. Init is not called again, so the new text comes from
    // Update alone.
    now = kNow.AddSeconds(3600);
    StepFrame(0.02f);
    EXPECT_EQ(label->Text(), "00:02:05");

    // Past the time: the chat's request as it is now; without a chat, none, so the prompt.
    now = kNow.AddSeconds(4000);
    // 4000 seconds is past the end at 3725, so Update switches to the active state with a null
    // request and the Wood icon goes too.
    StepFrame(0.02f);
    EXPECT_EQ(label->Text(), "Ask the clan");
    EXPECT_EQ(button->IconResource(), ResourceType::None);
}

}  // namespace ResourceRequestButtonTests
}  // namespace Game::Clans
