/*
 * Opens the help popup from the shipped scene and works it through its slider and buttons. The
 * fixture installs settings, a save, store services and a screen manager, all of which the popup
 * reaches through global access points. Opener callbacks and store requests are recorded in
 * vectors, so a test can check how often something happened as well as what. One test stops at the
 * store for lack of gems, the other closes without helping.
 */
#include "clans/screens/resource_request_response_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/chat_message.h"
#include "clans/chat_message_content.h"
#include "clans/clans_component_types.h"
#include "clans/screens/clans_screens_component_types.h"
#include "clans/screens/shipped_clans_scene_test_support.h"
#include "game/play/session_screen_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/store_section_type.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {
namespace ResourceRequestResponseScreenTests {

using Loomwork::UI::UIScreenLayout;

// The stores the popup asks for, as "section container source".
class StoreRecordingServices final : public SessionScreenServices {
public:
    void ShowStoreScreenToBuy(StoreSectionType section, const std::string& containerId,
                              const std::string& source, ActionInitiator,
                              std::function<void(bool)> closed) override {
        stores.push_back(std::to_string(static_cast<int>(section)) + " " + containerId + " "
                         + source);
        // Reports at once that nothing was bought. The popup ignores this value and waits for
        // another press.
        closed(false);
    }

    std::vector<std::string> stores;
};

// The test's folders reset the process as they are made, so they come before the screens' host.
struct ResponseScreenFolders {
    Engine::ScopedTestFolders folders;
};

// The shipped help popup of the clans' content, without a clans manager (so a help that could
// go would find no chat), over a save holding 3 Wood and no gems; Wood costs half a gem a unit.
class ResourceRequestResponseScreenTest : protected ResponseScreenFolders,
                                          public Loomwork::UI::Testing::ScreensTest {
protected:
    ResourceRequestResponseScreenTest() {
        // The price is what makes units beyond the holding cost gems; without a descriptor the
        // popup would use 0 and never ask for the store.
        Testing::InstallSettings(R"({"_resourceSettings": {"_resourceSettingDescriptors": [
            {"_type": "Wood", "_tier": 0, "_priceInGold": 0.5}]}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        // The provider has to be loaded and installed first, since the storage area is looked up
        // in the current save.
        CurrentSaveArea<ResourceStorageArea>()->AddResource("PlayerStorage", ResourceType::Wood, 3,
                                                            "test");
        SessionScreenServices::SetCurrent(services);
        // Types are registered before the scene is installed, as its components are named in the
        // content.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterClansComponentTypes();
        RegisterClansScreensComponentTypes();
        InstallShippedClansScene<ResourceRequestResponseScreen>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    // The screen manager and the services are set globally, so they are cleared here to keep this
    // test's objects from reaching the next one.
    ~ResourceRequestResponseScreenTest() override {
        UIScreenLayout::SetScreenManager(nullptr);
        SessionScreenServices::SetCurrent(nullptr);
    }

    // A clanmate's request for 10 Wood, nothing collected yet.
    static std::shared_ptr<ResourceRequestChatMessage> Request() {
        return std::make_shared<ResourceRequestChatMessage>(
            nullptr, nullptr,
            std::make_shared<ResourceRequestMessageContent>(10, ResourceType::Wood), false);
    }

    Engine::Ref<ResourceRequestResponseScreen> Open() {
        // Each callback is appended to the list, so a second answer would show as a second entry
        // and not overwrite the first.
        ResourceRequestResponseScreen::Show(
            ResourceRequestResponseInput{Request(), [this](const HelpAttemptResult& result) {
                                             answers.push_back(result);
                                         }});
        // The frames let the popup load before it is looked up; the tests then assert that it was
        // found.
        StepFrames(2);
        return UIScreenLayout::FindScreen<ResourceRequestResponseScreen>();
    }

    // Takes the first slider found, which is enough while the popup's is the one in use. With none
    // it returns an empty Ref, which the test asserts against before using it.
    static Engine::Ref<Engine::UI::Slider> Slider() {
        const auto sliders = Engine::FindObjectsByType<Engine::UI::Slider>();
        return sliders.empty() ? Engine::Ref<Engine::UI::Slider>() : sliders.front();
    }

    std::shared_ptr<StoreRecordingServices> services = std::make_shared<StoreRecordingServices>();
    std::vector<HelpAttemptResult> answers;
};

// The save holds no gems, so any price above 0 leads to the store.
TEST_F(ResourceRequestResponseScreenTest, HelpShortOfGemsOpensTheStoresGemsAndSendsNothing) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    // Owning 3 of the 10 missing: the slider starts at 3, all owned, no price.
    EXPECT_EQ(screen->UserResourceAmount(), 3);
    EXPECT_EQ(screen->AmountToShare(), 3);
    EXPECT_EQ(screen->GemsPrice(), 0);

    // All 10: the 7 not owned cost nearest(3.5) = 4 gems, which the player lacks.
    ASSERT_TRUE(Slider());
    // Setting the value raises the slider's change event, which brings the amount to 10 and
    // recomputes the price, as a drag would.
    Slider()->SetValue(10);
    EXPECT_EQ(screen->GemsPrice(), 4);
    ClickButton("HelpButton");
    // Comparing the whole list also proves that the store was asked for exactly once. The last
    // word is the chat's placement, passed on as the source.
    EXPECT_EQ(services->stores,
              std::vector<std::string>{std::to_string(static_cast<int>(StoreSectionType::Bank))
                                       + " gems clanmate_help"});
    // The popup returned before marking itself answered, so the opener has heard nothing and the
    // same screen is still open.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(UIScreenLayout::FindScreen<ResourceRequestResponseScreen>(), screen);
    // The 3 Wood are untouched, because the charge is made only in the server's answer.
    EXPECT_EQ(
        CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", ResourceType::Wood),
        3);
}

// Closes twice, by the button and then directly, while the popup is on its way out. The second
// call must neither add an answer nor start another closing.
TEST_F(ResourceRequestResponseScreenTest, ClosingAnswersOnceAsNotSent) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    ClickButton("HelpCloseButton");
    screen->Close(nullptr);
    // Ten frames of 0.1 give the closing a full second to finish, after which the screen can no
    // longer be found.
    StepFrames(10, 0.1f);
    ASSERT_EQ(answers.size(), 1U);
    // The 3 is the holding read when the popup loaded; the other fields show that nothing was
    // given.
    EXPECT_EQ(answers[0].AmountAvailable, 3);
    EXPECT_FALSE(answers[0].IsResourceSent);
    EXPECT_EQ(answers[0].AmountSent, 0);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ResourceRequestResponseScreen>());
    EXPECT_TRUE(services->stores.empty());
}

}  // namespace ResourceRequestResponseScreenTests
}  // namespace Game::Clans
