// The chest screens as the player answers them: the take answers once, the close keeps the
// chest, and an ancient chest's price is paid before its answer or, short of it, keeps the
// screen open.

#include "minigames/mine/mine_mini_game_chest_screens.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/resource_button_module.h"
#include "minigames/mine/mine_mini_game_component_types.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings_fwd.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// Both screens over scenes of their own, over a save of its own.
class MineChestScreensTest : public Loomwork::UI::Testing::ScreensTest {
protected:
    // The scenes are registered before any test calls Show. Settings are an empty object, and the
    // save provider is shared with the test, so both see the same storage.
    MineChestScreensTest() {
        RegisterMineMiniGameComponentTypes();
        Testing::InstallSettings("{}");
        Testing::InstallSaveProvider(provider);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Loomwork::UI::Testing::AddQuietScreenScene<MineMiniGameRoyalChestScreen>(
            "MineMiniGameRoyalChestScreen",
            [this](MineMiniGameRoyalChestScreen& screen, Engine::SceneObject& root) {
                screen.SetViews(Views(root));
            });
        Loomwork::UI::Testing::AddQuietScreenScene<MineMiniGameLockedChestScreen>(
            "MineMiniGameLockedChestScreen",
            [this](MineMiniGameLockedChestScreen& screen, Engine::SceneObject& root) {
                screen.SetViews(Views(root));
                auto price = Element("PriceButton", &root);
                auto button = price->AddComponent<Loomwork::UI::LoomButton>();
                priceButton = price->AddComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
                priceButton->SetParts(button, {});
                // The video module is left unset, so this scene serves the price and the free
                // button only.
                screen.SetUnlockButtons(priceButton, {});
            });
    }

    // The screen manager is set through a static call, so it is cleared here to keep it from
    // outliving the test.
    ~MineChestScreensTest() override { UIScreenLayout::SetScreenManager(nullptr); }

    // Fills close and get with the parts of the scene built last, so a test presses the buttons of
    // the screen it has just opened. The returned values must follow the member order of
    // MineChestScreenViews, since several share a type and a swap would compile.
    MineChestScreenViews Views(Engine::SceneObject& root) {
        close = Add<Engine::UI::Button>("Close", &root);
        auto buttons = Add<Engine::UI::CanvasGroup>("Buttons", &root);
        get = Add<Engine::UI::Button>("Get", buttons->SceneObject().Get());
        return {close, buttons, get, Add<Engine::UI::CanvasGroup>("Panel", &root),
                Add<Engine::UI::CanvasGroup>("Shade", &root)};
    }

    // Builds the record from JSON, where "{}" leaves every field at its default. Two frames of
    // 0.05 s make 0.1 s, less than the 0.2 s opening, so the tests press while it still plays;
    // they raise the events directly and do not depend on the panel's input being on.
    template <class TScreen>
    void Open(const std::string& chest) {
        SettingsRecords::SpecialContentChest record;
        ASSERT_TRUE(Runtime::PopulateFromJsonText(chest, Runtime::RecordRef(record)));
        TScreen::Show(record,
                      [this](bool taken) { answers.push_back(taken ? "taken" : "closed"); });
        StepFrames(2, 0.05f);
        ASSERT_TRUE(UIScreenLayout::FindScreen<TScreen>()) << "the screen opens";
    }

    // Reads the balance from the save itself, so the test sees the payment and not what a button
    // displays.
    int Money() {
        return AreaOf<ResourceStorageArea>(*provider->Data())
            .GetResource(std::string(PlayerStorage::kPlayerStorageId), ResourceType::Money);
    }

    std::shared_ptr<Testing::RecordingProvider> provider =
        std::make_shared<Testing::RecordingProvider>();
    Engine::Ref<Engine::UI::Button> close;
    Engine::Ref<Engine::UI::Button> get;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> priceButton;
    // Collects the answers in order over every screen a test opens, so a second opening adds to
    // the first one's.
    std::vector<std::string> answers;
};

TEST_F(MineChestScreensTest, TheTakeAnswersOnceAndTheCloseKeepsTheChest) {
    Open<MineMiniGameRoyalChestScreen>("{}");
    get->OnClick.Raise();
    // Arrives while the first press is still closing the screen, so GetReward returns at its
    // closing check.
    get->OnClick.Raise();
    // Ten frames of 0.1 s make a full second, well past the 0.4 s or so the closing takes before
    // it answers.
    StepFrames(10, 0.1f);
    EXPECT_EQ(answers, (std::vector<std::string>{"taken"})) << "two presses answer once";
    EXPECT_FALSE(UIScreenLayout::FindScreen<MineMiniGameRoyalChestScreen>());

    Open<MineMiniGameRoyalChestScreen>("{}");
    close->OnClick.Raise();
    // The screen is already closing with false, and this press must not replace that answer with
    // true.
    get->OnClick.Raise();
    StepFrames(10, 0.1f);
    EXPECT_EQ(answers, (std::vector<std::string>{"taken", "closed"}))
        << "a take after the close changes nothing";
}

TEST_F(MineChestScreensTest, ThePriceIsPaidBeforeTheAnswerAndShortOfItTheScreenStays) {
    // The player starts with 30 against a price of 50, so the first press falls 20 short.
    AreaOf<ResourceStorageArea>(*provider->Data())
        .AddResource(std::string(PlayerStorage::kPlayerStorageId), ResourceType::Money, 30, "test",
                     true);
    Open<MineMiniGameLockedChestScreen>(R"({"_unlockPrice": {"_type": "Money", "_count": 50}})");
    EXPECT_FALSE(get->SceneObject()->ActiveSelf()) << "only the price button shows";
    priceButton->Press();
    StepFrames(10, 0.1f);
    // A shortage must neither answer nor take part of the price: the 30 stay whole and the screen
    // is still there for a second try.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Money(), 30);
    ASSERT_TRUE(UIScreenLayout::FindScreen<MineMiniGameLockedChestScreen>());

    // Another 30 makes 60, enough for the price, and 60 - 50 leaves the 10 expected below.
    AreaOf<ResourceStorageArea>(*provider->Data())
        .AddResource(std::string(PlayerStorage::kPlayerStorageId), ResourceType::Money, 30, "test",
                     true);
    priceButton->Press();
    // Checked before any frame is stepped: the press itself takes the money, while the answer has
    // to wait for the closing to play.
    EXPECT_EQ(Money(), 10) << "paid before the screen answers";
    StepFrames(10, 0.1f);
    EXPECT_EQ(answers, (std::vector<std::string>{"taken"}));
}

}  // namespace
}  // namespace Game
