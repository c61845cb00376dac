// The event character's orders panel of the info popup: which of its states shows for the
// character's lock, the interval's orders and the event pass, the tiles of what the order still
// needs, and the time until new orders.

#include "events_ui/game_event_orders_character_info_panel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/game_event_popup.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/islands_area.h"
#include "save/live_features_area.h"
#include "save/resource_storage_area.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {
namespace {

// A running event with a two-level pass, and two order characters: one limited to two orders an
// interval, one without a limit.
constexpr const char* kSettings = R"({"_gameEventsSettings": {"_isEventsEnabled": true,
    "_events": [{"_id": "orders", "_eventDateTime": {"_month": 3, "_day": 1},
    "_startEventOffsetDateTime": {}, "_endEventOffsetDateTime": {"_day": 14},
    "_startDownloadEventContentOffsetDateTime": {}, "_refreshInterval": 86400,
    "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "Full",
    "_passSettings": {"_passLevelPoints": [10, 10], "_productsSets": [
        {"_products": [{"_rewards": [{"_resourceType": "Money", "_amount": 1}]}]},
        {"_products": [{"_rewards": [{"_resourceType": "Money", "_amount": 2}]}]}]}}]},
    "_unlimitedResourceReceivers": {"_unlimitedStagePriceDescriptors": [
        {"_id": "limited_stall", "_maxOrdersPerEventInterval": 2},
        {"_id": "open_stall", "_maxOrdersPerEventInterval": 0}]}})";

// The fixture registers this text under the panel's message key, and the time test formats the
// same constant for its expectation, so both sides use one wording.
constexpr const char* kNoOrders = "New orders in {0}";

// Each test starts with the settings above loaded and the event "orders" running as the active
// one. MakePanel then builds a panel from bare scene objects, so a test first writes the save and
// only afterwards makes the panel.
class GameEventOrdersCharacterInfoPanelTest : public Testing::BuildingsTest {
protected:
    GameEventOrdersCharacterInfoPanelTest() {
        Start(kSettings);
        StartEnglishTexts({{GameEventOrdersCharacterInfoPanel::kNoOrdersMessageKey, kNoOrders},
                           {"timer_hours_many_key", "{0} hours"},
                           {"timer_minutes_many_key", "{0} minutes"},
                           {"timer_seconds_many_key", "{0} seconds"}});
        // This is 2 March 2027, 00:00 UTC, the same moment that EventServerTime answers, one day
        // after the event's date of 1 March. Changing one of the two clocks without the other
        // would make them disagree.
        TimeManager::SetUnixTimestamp(1'803'945'600);
        TimeManager::LoadSavedTime();
        Testing::StartEventPageServices();
        controller = Testing::StartRunningEvent("orders", manager);
        controller->SetActiveEventId("orders");
    }

    // The body of a destructor runs before the members and the base fixture go, so the controller
    // is disposed of while the manager and the scene still exist.
    ~GameEventOrdersCharacterInfoPanelTest() override {
        controller->Dispose();
        StepFrame(0);
    }

    // What a test keeps of a built panel. It has no destructor of its own, so each test destroys
    // the panel's scene object itself.
    struct Panel {
        Engine::Ref<GameEventOrdersCharacterInfoPanel> panel;
        Engine::Ref<Engine::SceneObject> completed, locked, info, noOrders;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> noOrdersText;

        // Joins the shown states in the order the panel gives them, so a panel that is both
        // completed and locked reads "completed, locked". The result is empty when no state shows.
        std::string States() const {
            std::string shown;
            for (const std::string& state : panel->ShownStates()) {
                shown += (shown.empty() ? "" : ", ") + state;
            }
            return shown;
        }

        // Each tile as "Type needed", with "done" for a check mark in the full colour.
        std::string Tiles() const {
            // The tiles keep the order in which the panel holds them, so the expected strings
            // check the order as well as the counts.
            std::string tiles;
            for (const auto& tile : panel->Tiles()) {
                // The lookup goes by name and depends on MakePanel calling the tile's child
                // "Check".
                const auto check = tile->Transform().Find("Check")->SceneObject();
                // Green is what MakePanel passes as the full colour, red as the normal one. A tile
                // counts as done just when it has both the colour and the check mark, so one
                // without the other shows up as a failed comparison.
                const bool full = tile->SceneObject()->GetComponent<Engine::UI::Image>()->Color()
                                  == Engine::Color::Green();
                // Whatever is not Wood reads as Stone, which is enough for the two resources
                // ordered here. A test with a third resource has to extend this line.
                const char* type = tile->GetResourceType() == ResourceType::Wood ? "Wood" : "Stone";
                tiles += (tiles.empty() ? "" : "; ") + std::string(type) + " "
                         + std::to_string(tile->Count())
                         + (check->ActiveSelf() && full ? " done" : "");
            }
            return tiles;
        }
    };

    // Builds the panel with its state objects, text and tile template, then starts it. The panel
    // fills itself once, at its start, so changes made to the save after this call do not reach
    // it.
    Panel MakePanel(const std::string& receiverId, Engine::Ref<GameEventInfoPopup> popup = {},
                    std::vector<std::string> characterLevels = {"Level"}) {
        Panel made;
        auto root = Engine::SceneObject::Create("OrdersPanel");
        // The root stays inactive while the parts are put together. Were it active, the panel
        // could start before SetParts has given it a receiver and its state objects.
        root->SetActive(false);
        // Makes a hidden child for one state. Since all of them begin hidden, a state that shows
        // later was switched on by the panel.
        const auto state = [&root](const char* name) {
            auto object = Engine::SceneObject::Create(name, root->Transform());
            object->SetActive(false);
            return object;
        };
        made.completed = state("Completed");
        made.locked = state("Locked");
        made.info = state("Info");
        made.noOrders = state("NoOrders");
        auto text = Engine::SceneObject::Create("NoOrdersText", made.noOrders->Transform());
        text->AddComponent<Engine::UI::UIText>();
        made.noOrdersText = text->AddComponent<Loomwork::Localization::LocalizedTextModule>();

        // The template the panel makes its tiles from. It is hidden itself, and its image serves
        // both as the tile's picture and as the faded image whose colour Tiles() reads.
        auto tile = Engine::SceneObject::Create("Tile", root->Transform());
        tile->SetActive(false);
        const auto faded = tile->AddComponent<Engine::UI::Image>();
        auto indicator = tile->AddComponent<GameEventOrderResourceIndicator>();
        indicator->SetLook({.checkMark = Engine::SceneObject::Create("Check", tile->Transform()),
                            .normalColor = Engine::Color::Red(),
                            .fullColor = Engine::Color::Green(),
                            .fadedImage = faded,
                            .amount = Engine::SceneObject::Create("Amount", tile->Transform())});

        made.panel = root->AddComponent<GameEventOrdersCharacterInfoPanel>();
        // Designated initialisers must follow the order in which Parts declares its fields. The
        // search button is left empty, so a test that wants a search calls SearchCharacter
        // directly.
        made.panel->SetParts({.parentPopup = std::move(popup),
                              .receiverId = receiverId,
                              .characterLevels = std::move(characterLevels),
                              .requimentsContainer = state("Requirements"),
                              .resourceItemTemplate = indicator,
                              .completedState = made.completed,
                              .characterLockedState = made.locked,
                              .infoState = made.info,
                              .searchButton = {},
                              .noOrdersRoot = made.noOrders,
                              .noOrdersText = made.noOrdersText});
        // Only now can the panel start, with everything in place; the frame that follows lets its
        // Start run before the caller looks at it.
        root->SetActive(true);
        StepFrame(0.01f);
        return made;
    }

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
};

// Each row sets lock, orders left and pass points, then compares states and tiles. The order is 10
// Wood and 4 Stone with 3 and 6 stored, so the tiles read 10 - 3 = 7 and 4 - 6 = -2, the latter
// done. The pass has two levels of 10 points, so 20 reaches its top and 25 lies beyond it.
TEST_F(GameEventOrdersCharacterInfoPanelTest, ItShowsTheCharactersStateAndWhatItsOrderStillNeeds) {
    const struct {
        const char* what;
        const char* receiver;
        bool unlocked;
        std::optional<int> ordersLeft;
        int passPoints;
        const char* states;
        const char* tiles;
    } cases[] = {
        {"unlocked, orders left", "limited_stall", true, 1, 0, "orders", "Wood 7; Stone -2 done"},
        {"the interval's orders used up", "limited_stall", true, 0, 0, "no orders", ""},
        {"no orders amount saved yet", "limited_stall", true, std::nullopt, 0, "no orders", ""},
        {"no limit: orders always come", "open_stall", true, 0, 0, "orders",
         "Wood 7; Stone -2 done"},
        {"locked", "limited_stall", false, 1, 0, "locked", ""},
        {"locked, no orders", "limited_stall", false, 0, 0, "locked", ""},
        {"the pass's top level", "limited_stall", true, 1, 20, "completed",
         "Wood 7; Stone -2 done"},
        {"the top level, locked", "limited_stall", false, 0, 25, "completed, locked", ""},
    };

    for (const auto& c : cases) {
        const auto features = SaveArea<LiveFeaturesArea>(CurrentSave());
        // The rows share one save, so an unlock left by an earlier row is taken back before this
        // row decides about its own.
        features->TryRemoveGameEventUnlockedCharacter(c.receiver);
        if (c.unlocked) {
            features->UnlockGameEventCharacter(c.receiver);
        }
        if (c.ordersLeft) {
            features->SetUnlimitedReceiverOrdersAmount(c.receiver, *c.ordersLeft);
        }
        // The order is saved for locked characters and used-up intervals too. Where a row expects
        // no tiles, it is therefore the state that keeps them away and not a missing order.
        features->SetNewOrderUnlimitedResourceReceiver(
            c.receiver, std::make_shared<std::vector<ResourceSet>>(
                            std::vector<ResourceSet>{ResourceSet::Create(ResourceType::Wood, 10),
                                                     ResourceSet::Create(ResourceType::Stone, 4)}));
        const auto storages = SaveArea<ResourceStorageArea>(CurrentSave());
        // The stored amounts go under the receiver's own id. Stone is stored beyond what the order
        // asks, which shows that the count goes below zero instead of stopping there.
        storages->SetResourceAmount(c.receiver, ResourceType::Wood, 3, "");
        storages->SetResourceAmount(c.receiver, ResourceType::Stone, 6, "");
        // A new pass record replaces the previous row's, so points do not add up from row to row.
        auto pass = std::make_shared<GameEventPassData>();
        pass->PassPoints = c.passPoints;
        CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData().GetGameEvent("orders")->PassData =
            pass;

        const Panel panel = MakePanel(c.receiver);
        EXPECT_EQ(panel.States(), c.states) << c.what;
        EXPECT_EQ(panel.Tiles(), c.tiles) << c.what;
        Engine::Object::Destroy(panel.panel->SceneObject().Get());
        if (c.ordersLeft) {
            features->SetUnlimitedReceiverOrdersAmount(c.receiver, 0);
        }
    }
}

TEST_F(GameEventOrdersCharacterInfoPanelTest,
       TheNoOrdersTextTellsWhenNewOrdersComeAndAPassedTimeIsZero) {
    const auto features = SaveArea<LiveFeaturesArea>(CurrentSave());
    features->UnlockGameEventCharacter("limited_stall");
    // With no orders left the panel of this limited character shows its "no orders" state, the one
    // that holds the text under test.
    features->SetUnlimitedReceiverOrdersAmount("limited_stall", 0);
    // Read once for both rows, so each refresh time and the time left expected from it are counted
    // from the same moment.
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow();
    float period = 0;

    const struct {
        const char* what;
        Runtime::DateTime refresh;
        Runtime::TimeSpan left;
    } cases[] = {
        {"in two hours", now.AddSeconds(7200), Runtime::TimeSpan::FromSeconds(7200)},
        {"already passed", now.AddSeconds(-30), Runtime::TimeSpan{}},
    };

    for (const auto& c : cases) {
        // A refresh 7200 seconds ahead must read as two hours. One 30 seconds ago must read as
        // zero, not as a negative time.
        features->SetUnlimitedReceiverNextRefreshTime("limited_stall", c.refresh);
        const Panel panel = MakePanel("limited_stall");
        ASSERT_EQ(panel.States(), "no orders") << c.what;
        panel.noOrdersText->UpdateView(true);
        // The expected time comes from the same formatter the game uses, so this checks the time
        // left and its place in the message, not how the formatter words it.
        EXPECT_EQ(panel.noOrdersText->SceneObject()->GetComponent<Engine::UI::UIText>()->Text(),
                  Runtime::Format(kNoOrders, Loomwork::Timer::TimerFormatter::ToTimerLongFormat(
                                                 c.left, period)))
            << c.what;
        Engine::Object::Destroy(panel.panel->SceneObject().Get());
    }
}

// A card opened over the island, with no event screen under it: a search for a character of
// another island closes the card and still asks the way to a ship (which records that no
// resource was asked for).
TEST_F(GameEventOrdersCharacterInfoPanelTest, ASearchFromACardWithoutTheEventScreenLeadsToAShip) {
    // The popup comes from scene data so that its canvas group can be set: the field's 3 refers to
    // the component with id 3 on the same object.
    const auto roots =
        Engine::SceneFile::Parse(
            "Popup.json",
            R"({"objects": [{"id": 1, "name": "Popup", "components": [{"id": 2, "type": "Engine.UI.RectTransform"}, {"id": 3, "type": "Engine.UI.CanvasGroup"}, {"id": 4, "type": "Game.GameEventInfoPopup", "fields": {"_canvasGroup": 3}}]}]})")
            ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    const auto popup = roots.front()->GetComponent<GameEventInfoPopup>();
    ASSERT_TRUE(popup);
    int closes = 0;
    const auto closed = popup->Closed.Subscribe([&closes](bool) { ++closes; });
    const auto islands = SaveArea<IslandsArea>(CurrentSave());
    // The last check expects None, so it proves something only if the save starts with another
    // value.
    ASSERT_NE(islands->GetLastIslandResourceFromHint(), ResourceType::None);

    // The level list names an island other than the current one, which sends the search down its
    // way-to-a-ship branch.
    const Panel panel = MakePanel("limited_stall", popup, {"FairIsland"});
    panel.panel->SearchCharacter();
    // Two seconds in steps of a tenth. The way to a ship is asked for only after the popup has
    // closed, so checking straight after the call would be too early.
    StepFrames(20, 0.1f);

    EXPECT_EQ(closes, 1);
    EXPECT_EQ(islands->GetLastIslandResourceFromHint(), ResourceType::None)
        << "no way to a ship was asked";
    Engine::Object::Destroy(panel.panel->SceneObject().Get());
    Engine::Object::Destroy(roots.front().Get());
    StepFrame(0);
}

}  // namespace
}  // namespace Game
