#pragma once

// For the tests of the upgrade rows, elements and screen: upgrade settings of three kinds (the
// axe: levels 1 to 3, 10 Wood and 5 Stone for level 2; the sawmill's capacity: 10 and 5 Wood for
// level 2, locked until the axe has level 2; the shovel: ten minutes per level; one upgrade slot),
// English texts, an upgrade controller, and the upgrade screen's scene with its element templates
// built in code.

#include <string>

#include "buildings/buildings_test_support.h"
#include "buildings/upgrade_requirement_info.h"
#include "buildings/upgrade_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "settings/upgrade_type.h"

namespace Engine {
class Scene;
}

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game {
class UpgradeController;
class UpgradeElement;
}  // namespace Game

namespace Game::Testing {

extern const std::string kUpgradeSettings;

class UpgradeScreensTest : public BuildingsTest {
protected:
    UpgradeScreensTest();

    ~UpgradeScreensTest() override;

    // A fresh process with the upgrade settings, the texts, a controller and the screen's scene.
    void StartUpgrades(const std::string& settings = kUpgradeSettings);

    int LevelIndex(UpgradeType type, const std::string& owner = {});

    void SetLevelIndex(UpgradeType type, int index, const std::string& owner = {});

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
    static Engine::Ref<UpgradeRequirementInfo> NewRequirementInfo(Engine::Transform& parent);

    static Engine::Ref<Loomwork::Localization::LocalizedTextModule>
    Text(const std::string& name, Engine::Transform& parent, const std::string& key = {});

    // An element with every part, its requirement list included unless `withRequirements` is off.
    static Engine::Ref<UpgradeElement> NewElement(Engine::Transform& parent,
                                                  bool withRequirements = true);

    static Engine::Ref<UpgradeScreen> OpenScreen();

    // Opens the screen and runs its opening animation.
    Engine::Ref<UpgradeScreen> Show(UpgradeScreen::Parameters parameters);

    Engine::Ref<UpgradeController> controller;
    UpgradeScreen::Views views;
    // The list's view height and the list content's height of the next screen.
    float viewHeight = 300;
    float contentHeight = 1000;

private:
    void BuildUpgradeScreen(Engine::Scene scene);
};

}  // namespace Game::Testing
