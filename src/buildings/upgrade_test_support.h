#pragma once

// For the tests of the upgrade rows, elements and screen: upgrade settings of three kinds (the
// axe: levels 1 to 3, 10 Wood and 5 Stone for level 2; the sawmill's capacity: 10 and 5 Wood for
// level 2, locked until the axe has level 2; the shovel: ten minutes per level; one upgrade slot),
// English texts, an upgrade controller, and the upgrade screen's scene with its element templates
// built in code.

#include <memory>
#include <string>
#include <vector>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_test_support.h"
#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_element.h"
#include "buildings/upgrade_requirement_info.h"
#include "buildings/upgrade_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/culture_info.h"
#include "save/player_storage.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game::Testing {

inline const std::string kUpgradeSettings = R"({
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

class UpgradeScreensTest : public BuildingsTest {
protected:
    // A fresh process with the upgrade settings, the texts, a controller and the screen's scene.
    void StartUpgrades(const std::string& settings = kUpgradeSettings) {
        Start(settings);
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
        // The elements' texts; the game registers them with the hero's types.
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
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
        Engine::SceneManager::AddSceneToApplication(
            "UpgradeScreen", [this](Engine::Scene scene) { BuildUpgradeScreen(scene); });
    }

    int LevelIndex(UpgradeType type, const std::string& owner = {}) {
        return save->GetUpgradeLevelContainer(owner, type).LevelIndex();
    }

    void SetLevelIndex(UpgradeType type, int index, const std::string& owner = {}) {
        save->GetUpgradeLevelContainer(owner, type).SetLevelIndex(index);
    }

    template <class T>
    static Engine::Ref<T> Add(const std::string& name, Engine::Transform& parent) {
        return Element(name, parent)->AddComponent<T>();
    }

    template <class TRow>
    static Engine::Ref<TRow> NewRow(Engine::Transform& parent, const std::string& name) {
        auto rowObject = Element(name, parent);
        rowObject->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, 50});
        auto row = rowObject->AddComponent<TRow>();
        UpgradeRequirementElement::Parts parts;
        parts.icon = Add<Engine::UI::Image>("Icon", rowObject->Transform());
        parts.text = Add<Engine::UI::UIText>("Text", rowObject->Transform());
        parts.stateIcon = Add<Engine::UI::Image>("State", rowObject->Transform());
        parts.button = Add<Engine::UI::Button>("Show", rowObject->Transform());
        row->SetParts(std::move(parts));
        return row;
    }

    // A requirement list whose row templates (kept inactive, 50 high) sit under `parent`, with
    // rows 8 apart.
    static Engine::Ref<UpgradeRequirementInfo> NewRequirementInfo(Engine::Transform& parent) {
        auto object = Element("Requirements", parent);
        auto templates = Element("Templates", object->Transform());
        templates->SetActive(false);
        auto info = object->AddComponent<UpgradeRequirementInfo>();
        UpgradeRequirementInfo::Parts parts;
        parts.levelElementTemplate =
            NewRow<LevelUpgradeRequirementElement>(templates->Transform(), "LevelRow");
        parts.resourceElementTemplate =
            NewRow<ResourceUpgradeRequirementElement>(templates->Transform(), "ResourceRow");
        parts.layoutGroup = Add<Engine::UI::RectTransform>("Rows", object->Transform());
        parts.rect = object->AddComponent<Engine::UI::LayoutElement>();
        parts.spacing = 8;
        info->SetParts(std::move(parts));
        return info;
    }

    static Engine::Ref<Loomwork::Localization::LocalizedTextModule>
    Text(const std::string& name, Engine::Transform& parent, const std::string& key = {}) {
        auto object = Element(name, parent);
        object->AddComponent<Engine::UI::UIText>();
        auto module = object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
        if (!key.empty()) {
            module->SetKey(key);
        }
        return module;
    }

    // An element with every part, its requirement list included unless `withRequirements` is off.
    static Engine::Ref<UpgradeElement> NewElement(Engine::Transform& parent,
                                                  bool withRequirements = true) {
        auto object = Element("Element", parent);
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
        if (withRequirements) {
            parts.requirementInfo = NewRequirementInfo(under);
        }
        auto element = object->AddComponent<UpgradeElement>();
        element->SetParts(std::move(parts));
        object->SetActive(true);
        return element;
    }

    static Engine::Ref<UpgradeScreen> OpenScreen() {
        return Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>();
    }

    // Opens the screen and runs its opening animation.
    Engine::Ref<UpgradeScreen> Show(UpgradeScreen::Parameters parameters) {
        UpgradeScreen::Show(std::move(parameters));
        StepFrames(3, 0.2f);
        return OpenScreen();
    }

    Engine::Ref<UpgradeController> controller;
    UpgradeScreen::Views views;
    // The list's view height and the list content's height of the next screen.
    float viewHeight = 300;
    float contentHeight = 1000;

private:
    void BuildUpgradeScreen(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("UpgradeScreen", scene);
        Engine::Transform& under = root->Transform();
        views = {};
        views.shade = Add<Engine::UI::Image>("Shade", under);
        views.canvasGroup = Add<Engine::UI::CanvasGroup>("Panel", under);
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
        scroll->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({600, viewHeight});
        views.scroll = scroll->AddComponent<Engine::UI::ScrollRect>();
        auto content = Add<Engine::UI::RectTransform>("Content", scroll->Transform());
        content->SetSizeDelta({600, contentHeight});
        views.scroll->SetContent(content);
        auto templates = Element("Templates", under);
        templates->SetActive(false);
        views.upgradeElementTemplate = NewElement(templates->Transform());
        views.timerRewardedButtonFrame = Element("Reward", under);
        for (auto type : {UpgradeScreenTriggerType::Default, UpgradeScreenTriggerType::TownHall}) {
            auto header = Add<UpgradeScreenHeader>("Header", under);
            header->SetParts(type, Add<Engine::UI::UIText>("Title", header->Transform()));
            views.headers.push_back(header);
        }
        auto tabs = Element("Tabs", under);
        views.tabController = tabs->AddComponent<UpgradePopupTabController>();
        std::vector<UpgradePopupTabController::TabSetup> setups;
        for (const char* name : {"Main", "List"}) {
            auto tabButton = Element(std::string(name) + "Tab", tabs->Transform());
            auto button = tabButton->AddComponent<UpgradePopupTabButton>();
            button->SetParts(Add<Engine::UI::Image>("Light", tabButton->Transform()),
                             tabButton->AddComponent<Engine::UI::Button>(),
                             Add<Engine::UI::Image>("Icon", tabButton->Transform()));
            setups.push_back({button, Element(std::string(name) + "Page", under)});
        }
        views.tabController->SetParts(std::move(setups), {});
        views.layoutCellHeight = 100;
        views.layoutSpacing = 10;
        auto screen = root->AddComponent<UpgradeScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        root->SetActive(true);
    }
};

}  // namespace Game::Testing
