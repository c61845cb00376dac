/*
 * Checks the price button against a real scene object and a save made for each test. Make builds a
 * button with its label, icon and delta object, and Watch turns its events into lines of `_log`,
 * so a test compares the exact order of events as text. Tests clear the log after Initialize,
 * since that call already raises PriceUpdated. Hold and Held set and read the player's resources
 * directly, past the button.
 */
#include "hud/resource_button_module.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Sunmeadow::UI::ResourceButtonModule;
using Sunmeadow::UI::ResourceButtonModuleBase;
using Sunmeadow::UI::ResourceButtonModuleLegacy;

// Differs from white, the default colour in Make, so a colour check can tell the two states apart.
const Engine::Color kShort{1, 0.447f, 0.447f, 1};

// A save of the test's own, and both kinds of the price button with a label, an icon and a
// delta object; the log records every event of the button under test.
class ResourceButtonModuleTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // Initialize reads the settings for the icon and the module reads its holding from the save,
    // so both are installed before a test makes a button.
    ResourceButtonModuleTest() {
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
    }

    // The object stays inactive until its parts and colours are set, because OnEnable reads them:
    // it would otherwise look for a button itself and decide on the resource subscription before
    // `useColors` was known. Watch comes last, so the log holds nothing from the setup.
    template <class TModule, class TLabel>
    Engine::Ref<TModule> Make(bool useColors = false) {
        auto object = Engine::SceneObject::Create("PriceButton");
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        auto button = object->AddComponent<Loomwork::UI::LoomButton>();
        auto module = object->AddComponent<TModule>();
        auto label =
            Engine::SceneObject::Create("Price", object->Transform())->AddComponent<TLabel>();
        auto icon = Engine::SceneObject::Create("Icon", object->Transform())
                        ->AddComponent<Engine::UI::Image>();
        _delta = Engine::SceneObject::Create("Delta", object->Transform());
        module->SetParts(button, icon, _delta);
        module->SetPriceLabel(label);
        module->SetNotEnoughColors(useColors, Engine::Color::White(), kShort);
        object->SetActive(true);
        Watch(*module);
        return module;
    }

    // Each event becomes one line, such as "not enough Wood 3" or "spent Wood 10 of 10 at shop".
    // The subscriptions must be kept, as a scoped one ends when it is destroyed.
    void Watch(ResourceButtonModuleBase& module) {
        _subscriptions.push_back(
            module.SuccessPurchase.Subscribe([this] { _log.push_back("success"); }));
        _subscriptions.push_back(module.NotEnough.Subscribe([this](ResourceType type, int missing) {
            _log.push_back("not enough " + Runtime::EnumName(type) + " " + std::to_string(missing));
        }));
        _subscriptions.push_back(module.PriceUpdated.Subscribe(
            [this](bool enough) { _log.push_back(enough ? "price enough" : "price short"); }));
        _subscriptions.push_back(module.ResourceSpent.Subscribe(
            [this](ResourceButtonModuleBase&, ResourceType type, int amount, int held,
                   const std::string& placement) {
                _log.push_back("spent " + Runtime::EnumName(type) + " " + std::to_string(amount)
                               + " of " + std::to_string(held) + " at " + placement);
            }));
    }

    static ResourceStorageArea& Storage() { return *CurrentSaveArea<ResourceStorageArea>(); }

    // Changing the amount here also notifies the modules subscribed to the player's resources,
    // which the colour test relies on.
    static void Hold(ResourceType type, int count) {
        Storage().SetResourceAmountForPlayer(type, count, "test");
    }

    static int Held(ResourceType type) { return Storage().GetResourceForPlayer(type); }

    Engine::Ref<Engine::SceneObject> _delta;
    std::vector<std::string> _log;
    // Declared after `_log`, so it is destroyed first and no handler is left subscribed once the
    // log is gone.
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

struct PriceCase {
    const char* name;
    ResourceType type;
    int price;
    int held;
    bool takeResources;
    std::vector<std::string> log;  // after Initialize, from the click on
    // Not checked for type None, which has no holding to compare.
    int heldAfter;
};

// Each case runs a full cycle of Initialize and click. With a price of 10 and 7 held the click
// reports 3 missing and leaves 7; with 10 held it takes all, which pins down that an equal holding
// is enough. The check-only case keeps its 9 Stone and logs no spending.
TEST_F(ResourceButtonModuleTest, AClickPaysTheShownPriceOrReportsTheShortfall) {
    const PriceCase cases[] = {
        {"a free type succeeds at once", ResourceType::None, 10, 0, true, {"success"}, 0},
        {"a free amount spends nothing", ResourceType::Wood, 0, 5, true, {"success"}, 5},
        {"held equal to the price spends all",
         ResourceType::Wood,
         10,
         10,
         true,
         {"spent Wood 10 of 10 at shop", "success"},
         0},
        {"three short", ResourceType::Wood, 10, 7, true, {"not enough Wood 3"}, 7},
        {"a check only", ResourceType::Stone, 4, 9, false, {"success"}, 9},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        _log.clear();
        // Type None cannot be held, so its case sets Wood instead.
        Hold(c.type == ResourceType::None ? ResourceType::Wood : c.type, c.held);
        auto module = Make<ResourceButtonModuleLegacy, Engine::UI::UIText>();
        module->SetTakeResources(c.takeResources);
        module->Initialize(c.type, c.price, "shop");
        const bool shown = c.type != ResourceType::None && c.price > 0;
        EXPECT_EQ(module->PriceLabel()->SceneObject()->ActiveSelf(), shown);
        EXPECT_EQ(_delta->ActiveSelf(), shown);
        // Drops the PriceUpdated line that Initialize caused; what follows comes from the click
        // alone.
        _log.clear();
        module->Button()->OnClick.Raise();
        EXPECT_EQ(_log, c.log);
        if (c.type != ResourceType::None) {
            EXPECT_EQ(Held(c.type), c.heldAfter);
        }
        // Every case makes its own button, so the old one is destroyed and a frame run before the
        // next.
        Engine::Object::Destroy(module->SceneObject().Get());
        StepFrame(0.1f);
    }
}

// An amount of -5 becomes 0 but the label still shows it as "0", because UpdateAmount does not
// decide whether there is a price. The other way round, a button initialized with 0 stays free
// after an update to 25, and its click succeeds although no Wood was given to the player.
TEST_F(ResourceButtonModuleTest, TheAmountChangesAloneAndAFreeButtonStaysFree) {
    auto module = Make<ResourceButtonModuleLegacy, Engine::UI::UIText>();
    module->Initialize(ResourceType::Wood, 10, "exchange");
    _log.clear();
    module->UpdateAmount(10);
    EXPECT_TRUE(_log.empty());  // the same amount: nothing, not even a refresh
    module->UpdateAmount(-5);
    EXPECT_EQ(module->Amount(), 0);
    EXPECT_EQ(module->PriceLabel()->Text(), "0");

    module->Initialize(ResourceType::Wood, 0, "exchange");
    module->UpdateAmount(25);
    EXPECT_FALSE(module->HasPrice());
    _log.clear();
    module->Button()->OnClick.Raise();
    EXPECT_EQ(_log, (std::vector<std::string>{"success"}));
}

// 1999 is 1.999 thousand: cut to one decimal it reads 1.9K, where rounding would reach 2. Below a
// thousand the number stands without a suffix.
TEST_F(ResourceButtonModuleTest, AmountsShowInShortNotationCutToOneDecimal) {
    auto module = Make<ResourceButtonModule, Engine::UI::RichTextLabel>();
    module->Initialize(ResourceType::Wood, 1999, "shop");
    EXPECT_EQ(module->PriceLabel()->Text(), "1.9K");
    module->UpdateAmount(250);
    EXPECT_EQ(module->PriceLabel()->Text(), "250");
}

// With 2 Stone held against a price of 5 the label starts in the short colour, but only when the
// colours are in use. Raising Stone to 5 then refreshes the view once. Without the colours there
// is no subscription, so the log stays empty and the label is white throughout.
TEST_F(ResourceButtonModuleTest, TheNotEnoughColourFollowsThePlayersResourcesOnlyWhenAsked) {
    for (const bool useColors : {false, true}) {
        SCOPED_TRACE(useColors ? "with the colours" : "without");
        Hold(ResourceType::Stone, 2);
        auto module = Make<ResourceButtonModule, Engine::UI::RichTextLabel>(useColors);
        module->Initialize(ResourceType::Stone, 5, "shop");
        EXPECT_EQ(module->PriceLabel()->Color(), useColors ? kShort : Engine::Color::White());
        _log.clear();
        // The module is notified for the whole storage and filters by type itself, so Wood must
        // add no line to the log.
        Hold(ResourceType::Wood, 50);  // another type changes nothing
        Hold(ResourceType::Stone, 5);
        EXPECT_EQ(module->PriceLabel()->Color(), Engine::Color::White());
        EXPECT_EQ(_log, useColors ? std::vector<std::string>{"price enough"}
                                  : std::vector<std::string>{});
        Engine::Object::Destroy(module->SceneObject().Get());
        StepFrame(0.1f);
    }
}

TEST_F(ResourceButtonModuleTest, AModuleWithoutAButtonSaysSoAndStaysInert) {
    Runtime::ConsoleCapture console;
    // The object is active from the start, so adding the component enables it at once and the
    // missing button is logged inside AddComponent. The name in the message comes from the kind's
    // ModuleType.
    auto object = Engine::SceneObject::Create("Lonely");
    object->AddComponent<ResourceButtonModuleLegacy>();
    EXPECT_THAT(console.Messages(),
                ::testing::Contains("Sunmeadow.UI.ResourceButtonModuleLegacy requires an any "
                                    "LoomButton to bind to."));
}

}  // namespace
}  // namespace Game
