/*
 * Builds the world that the upgrade tests run in: settings, texts, an upgrade controller and a
 * hand-made upgrade screen scene. StartUpgrades comes first; it registers the component types and
 * hands the scene manager a callback to BuildUpgradeScreen, which assembles the screen from the
 * smaller builders. The created parts are kept in views, so tests can press buttons and read texts
 * without searching the scene. Level helpers read and write the save directly, while Show and
 * OpenScreen give access to the running screen.
 */
#include "buildings/upgrade_test_support.h"

#include <memory>
#include <vector>

#include "buildings/buildings_component_types.h"
#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_element.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game::Testing {

// The four kinds differ on purpose-relevant points: Axe has values and three price lists, the
// second with two resources; SawmillCapacity has an empty first price list and a second that names
// Wood twice, 10 and 5; Shovel has no prices but a time of 600 at level 0; TownHall has neither
// prices nor times. SawmillCapacity is also locked behind Axe from level 1. Tests splice fields in
// after the opening of _upgradeSettings, so that text must keep its spacing.
const std::string kUpgradeSettings = R"({
    "_upgradeSettings": {
        "_delayedUpgradesEnabled": true,
        "_enableUpgradeSlots": true, "_initialUpgradeSlotCount": 1, "_maxUpgradeSlotCount": 2,
        "_upgradeScreenMoneyAmount": 100, "_upgradeScreenMoneyProgressionStep": 10,
        "_upgradeScreenMoneyProgressionPeriod": 10,
        "_upgradeContentDescriptors": [
            {"_upgradeType": "Axe", "_nameKey": "axe_name", "_descriptionKey": "axe_description"},
            {"_upgradeType": "SawmillCapacity", "_nameKey": "sawmill_name"},
            {"_upgradeType": "Shovel", "_nameKey": "shovel_name"},
            {"_upgradeType": "TownHall", "_nameKey": "townhall_name"}],
        "_upgradeEconomyDescriptors": [
            {"_upgradeType": "Axe", "_initialLevel": 1, "_maxLevel": 3, "_values": [1, 1.5, 2.25],
             "_priceLists": [{"_priceList": [{"_type": "Wood", "_count": 10}]},
                             {"_priceList": [{"_type": "Wood", "_count": 10},
                                             {"_type": "Stone", "_count": 5}]},
                             {"_priceList": [{"_type": "Wood", "_count": 20}]}]},
            {"_upgradeType": "SawmillCapacity", "_initialLevel": 1, "_maxLevel": 5,
             "_priceLists": [{"_priceList": []},
                             {"_priceList": [{"_type": "Wood", "_count": 10},
                                             {"_type": "Wood", "_count": 5}]}]},
            {"_upgradeType": "Shovel", "_initialLevel": 1, "_maxLevel": 5},
            {"_upgradeType": "TownHall", "_initialLevel": 1, "_maxLevel": 5}],
        "_delayedUpgradeDescriptors": [
            {"_upgrades": ["Shovel"], "_timeSets": [{"_level": 0, "_time": 600}]}],
        "_lockedUpgrades": [
            {"_upgradeType": "SawmillCapacity", "_fromLevel": 1,
             "_lockedUpgradeType": {"upgradeType": "Axe", "id": ""}}]},
    "_missionSettings": {"_tutorialCameraFocusTime": 2}})";

UpgradeScreensTest::UpgradeScreensTest() = default;

UpgradeScreensTest::~UpgradeScreensTest() = default;

// The order matters: settings are started first, component types are registered before the
// controller is added, and the screen manager is in place before a test can show a screen.
void UpgradeScreensTest::StartUpgrades(const std::string& settings) {
    Start(settings);
    Engine::Tweens::Install();
    Engine::UI::RegisterComponentTypes();
    RegisterBuildingsComponentTypes();
    // The elements' texts; the game registers them with the hero's types.
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    // The name keys repeat those of kUpgradeSettings, and a kind added there needs its text here.
    // The formats are kept short, so a level of 2 through level_format reads just "2".
    StartEnglishTexts({{"lv_short_2_key", "Lv. {0}"},
                       {"lv_short_key", "+{0} lv"},
                       {"max_key", "MAX"},
                       {"timer_hour_short_key", "{0}h"},
                       {"timer_min_short_key", "{0}m"},
                       {"timer_sec_short_key", "{0}s"},
                       {"level_format", "{0}"},
                       {"axe_name", "Axe"},
                       {"axe_description", "Power {0} to {1}"},
                       {"sawmill_name", "Sawmill"},
                       {"shovel_name", "Shovel"},
                       {"townhall_name", "Town hall"}});
    controller = Engine::SceneObject::Create("Upgrades")->AddComponent<UpgradeController>();
    controller->Initialize();
    // Only a builder is registered here, and the screen's objects come into being when it is
    // called. It captures this, so the fixture has to outlive its use.
    Engine::SceneManager::AddSceneToApplication(
        "UpgradeScreen", [this](Engine::Scene scene) { BuildUpgradeScreen(scene); });
}

int UpgradeScreensTest::LevelIndex(UpgradeType type, const std::string& owner) {
    return SaveArea<PurchasesArea>(save)->GetUpgradeLevelContainer(owner, type).LevelIndex();
}

void UpgradeScreensTest::SetLevelIndex(UpgradeType type, int index, const std::string& owner) {
    // Writes into the save's container without going through the controller, so a test can set up
    // a level with no purchase. The index may be -1, which tests use for a locked kind.
    SaveArea<PurchasesArea>(save)->GetUpgradeLevelContainer(owner, type).SetLevelIndex(index);
}

Engine::Ref<UpgradeRequirementInfo>
UpgradeScreensTest::NewRequirementInfo(Engine::Transform& parent) {
    auto object = Element("Requirements", parent);
    auto templates = Element("Templates", object->Transform());
    // The row templates hang under an inactive parent, so they stay inactive in the scene whatever
    // their own flag says.
    templates->SetActive(false);
    auto info = object->AddComponent<UpgradeRequirementInfo>();
    UpgradeRequirementInfo::Parts parts;
    parts.levelElementTemplate =
        NewRow<LevelUpgradeRequirementElement>(templates->Transform(), "LevelRow");
    parts.resourceElementTemplate =
        NewRow<ResourceUpgradeRequirementElement>(templates->Transform(), "ResourceRow");
    // Rows get a parent of their own, apart from the templates.
    parts.layoutGroup = Add<Engine::UI::RectTransform>("Rows", object->Transform());
    parts.rect = object->AddComponent<Engine::UI::LayoutElement>();
    parts.spacing = 8;
    info->SetParts(std::move(parts));
    return info;
}

Engine::Ref<Loomwork::Localization::LocalizedTextModule>
UpgradeScreensTest::Text(const std::string& name, Engine::Transform& parent,
                         const std::string& key) {
    auto object = Element(name, parent);
    // The text component goes on before the module, so it is already there when the module is
    // added to the same object.
    object->AddComponent<Engine::UI::UIText>();
    auto module = object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
    // Without a key the module is left unset, as for the Name and Description texts of an element.
    if (!key.empty()) {
        module->SetKey(key);
    }
    return module;
}

Engine::Ref<UpgradeElement> UpgradeScreensTest::NewElement(Engine::Transform& parent,
                                                           bool withRequirements) {
    auto object = Element("Element", parent);
    // The object stays off while it is put together, so UpgradeElement is not enabled before
    // SetParts has given it its parts. It is switched on as the last step.
    object->SetActive(false);
    Engine::Transform& under = object->Transform();
    UpgradeElement::Parts parts;
    parts.content = Element("Content", under);
    parts.buttonsRoot = Element("Buttons", under);
    parts.icon = Add<Engine::UI::Image>("Icon", under);
    parts.levelText = Text("Level", under, "level_format");
    parts.nextLevelText = Text("NextLevel", under, "level_format");
    parts.levelBadge = Element("Badge", under);
    parts.extendedLevelBadge = Element("ExtendedBadge", under);
    parts.nameText = Text("Name", under);
    parts.description = Text("Description", under);
    auto buy = Element("Buy", parts.buttonsRoot->Transform());
    // The upgrade button and the plain button it works with share one object; SetParts ties them
    // together.
    parts.upgradeButton = buy->AddComponent<UpgradeButton>();
    UpgradeButton::Parts buttonParts;
    buttonParts.button = buy->AddComponent<Engine::UI::Button>();
    buttonParts.timeText = Add<Engine::UI::UIText>("Time", buy->Transform());
    parts.upgradeButton->SetParts(std::move(buttonParts));
    parts.disabledButton = Element("Disabled", parts.buttonsRoot->Transform());
    parts.skipButton = Add<Engine::UI::Button>("Skip", parts.buttonsRoot->Transform());
    parts.expandButton = Add<Engine::UI::Button>("Slot", parts.buttonsRoot->Transform());
    parts.timeProgressBar = Add<UpgradeTimeProgressBar>("Progress", under);
    parts.shade = Element("Shade", under);
    // Without this the part stays unset, so tests can cover elements both with and without a
    // requirements block.
    if (withRequirements) {
        parts.requirementInfo = NewRequirementInfo(under);
    }
    auto element = object->AddComponent<UpgradeElement>();
    element->SetParts(std::move(parts));
    object->SetActive(true);
    return element;
}

Engine::Ref<UpgradeScreen> UpgradeScreensTest::OpenScreen() {
    return Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>();
}

Engine::Ref<UpgradeScreen> UpgradeScreensTest::Show(UpgradeScreen::Parameters parameters) {
    UpgradeScreen::Show(std::move(parameters));
    // The screen gets three frames to load and open before it is looked up; the result is null
    // when none is open by then.
    StepFrames(3, 0.2f);
    return OpenScreen();
}

void UpgradeScreensTest::BuildUpgradeScreen(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("UpgradeScreen", scene);
    Engine::Transform& under = root->Transform();
    // Starts from empty views, so a second build neither keeps references to an earlier scene nor
    // adds its headers to the old ones.
    views = {};
    views.shade = Add<Engine::UI::Image>("Shade", under);
    views.canvasGroup = Add<Engine::UI::CanvasGroup>("Panel", under);
    // The panel's own rectangle, taken from the object that carries the canvas group.
    views.root = views.canvasGroup->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    views.closeButton = Add<Engine::UI::Button>("Close", under);
    views.touchBlocker = Add<Engine::UI::Button>("Blocker", under);
    views.secondaryCaption = Element("SecondaryCaption", under);
    views.upgradeElement = NewElement(under);
    auto workerName = Element("WorkerName", under);
    views.workerName = workerName->AddComponent<UpgradePopupWorkerName>();
    views.workerName->SetParts(Add<Engine::UI::Button>("Change", workerName->Transform()),
                               Add<Engine::UI::InputField>("Field", workerName->Transform()));
    auto scroll = Element("List", under);
    // viewHeight and contentHeight are read only here, so a test that wants other sizes has to set
    // them before the screen is built.
    scroll->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({600, viewHeight});
    views.scroll = scroll->AddComponent<Engine::UI::ScrollRect>();
    auto content = Add<Engine::UI::RectTransform>("Content", scroll->Transform());
    content->SetSizeDelta({600, contentHeight});
    views.scroll->SetContent(content);
    auto templates = Element("Templates", under);
    // NewElement switches its object on at the end; the inactive parent is what keeps this
    // template from running.
    templates->SetActive(false);
    views.upgradeElementTemplate = NewElement(templates->Transform());
    views.timerRewardedButtonFrame = Element("Reward", under);
    {
        // The reward frame holds two children, one to pay with a ticket or an ad and one for the
        // timer, and the component on the frame itself joins them.
        auto frame = views.timerRewardedButtonFrame;
        auto pay = Element("Pay", frame->Transform());
        auto module = pay->AddComponent<TicketRewardedVideoButtonModule>();
        AddTicketAndAdButtons(*module);
        auto timer = Element("Timer", frame->Transform());
        frame->AddComponent<TimerRewardedButton>()->SetParts(
            module, Add<Engine::UI::UIText>("Amount", pay->Transform()),
            timer->AddComponent<Loomwork::UI::LoomButton>(),
            timer->AddComponent<Engine::UI::UIText>());
    }
    // Only these two looks get a header; a test of another look has to add its own.
    for (auto type : {UpgradeScreenTriggerType::Default, UpgradeScreenTriggerType::TownHall}) {
        auto header = Add<UpgradeScreenHeader>("Header", under);
        header->SetParts(type, Add<Engine::UI::UIText>("Title", header->Transform()));
        views.headers.push_back(header);
    }
    auto tabs = Element("Tabs", under);
    views.tabController = tabs->AddComponent<UpgradePopupTabController>();
    std::vector<UpgradePopupTabController::TabSetup> setups;
    // The order gives the tab indices: Main is 0 and List is 1, matching the TabIndex values that
    // UpgradeScreenTrigger sets.
    for (const char* name : {"Main", "List"}) {
        auto tabButton = Element(std::string(name) + "Tab", tabs->Transform());
        auto button = tabButton->AddComponent<UpgradePopupTabButton>();
        button->SetParts(Add<Engine::UI::Image>("Light", tabButton->Transform()),
                         tabButton->AddComponent<Engine::UI::Button>(),
                         Add<Engine::UI::Image>("Icon", tabButton->Transform()));
        setups.push_back({button, Element(std::string(name) + "Page", under)});
    }
    views.tabController->SetParts(std::move(setups), {});
    // A cell and its gap take 110 together, which keeps expected offsets easy to work out.
    views.layoutCellHeight = 100;
    views.layoutSpacing = 10;
    auto screen = root->AddComponent<UpgradeScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    // The views are handed over once all of them are filled in; anything added to views later
    // would need another call.
    screen->SetViews(views);
    // Switched on last, when the screen component has both its parts and its views.
    root->SetActive(true);
}

}  // namespace Game::Testing
