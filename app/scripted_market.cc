#include "app/scripted_market.h"

#include <memory>
#include <string>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "buildings/screen_opening_triggers.h"
#include "buildings/shop_element.h"
#include "buildings/shop_screen.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "resources/resource_type.h"
#include "save/game_save_data.h"
#include "save/player_storage.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"

namespace Game {

namespace {

constexpr int kMaxFrames = 600;
// Where the market stands from the hero: on the way to the town hall, short of its zone.
const Engine::Vector3 kMarketOffset{0, 0, -5};
constexpr const char* kLog = "Market: ";

Engine::Ref<Engine::SceneObject> Element(const std::string& name, Engine::Transform& parent) {
    auto object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
}

// The rows' factory: one row template with its sell and buy values, button and slider.
void AddRowFactory(Engine::Transform& under) {
    auto templates = Element("MarketTemplates", under);
    templates->SetActive(false);
    auto object = Element("Row", templates->Transform());
    ShopElement::Parts parts;
    parts.sellValue = Element("Sell", object->Transform())->AddComponent<Engine::UI::UIText>();
    parts.buyValue = Element("Buy", object->Transform())->AddComponent<Engine::UI::UIText>();
    parts.button = Element("Button", object->Transform())->AddComponent<Engine::UI::Button>();
    parts.slider = Element("Slider", object->Transform())->AddComponent<Engine::UI::Slider>();
    parts.sliderActiveBack =
        Element("Fill", object->Transform())->AddComponent<Engine::UI::Image>();
    auto row = object->AddComponent<ShopElement>();
    row->SetParts(std::move(parts));
    Element("MarketRows", under)->AddComponent<ShopElementFactory>()->SetTemplates({row});
}

// The market's scene: a panel with its close, sell-all and touch-blocker buttons.
void BuildShopScreen(Engine::Scene scene) {
    auto root = Engine::SceneObject::Create("ShopScreen", scene);
    root->SetActive(false);
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::CanvasGroup>();
    Engine::Transform& under = root->Transform();
    ShopScreen::Views views;
    views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
    views.canvasGroup = Element("Panel", under)->AddComponent<Engine::UI::CanvasGroup>();
    views.closeButton = Element("Close", under)->AddComponent<Engine::UI::Button>();
    views.sellAll = Element("SellAll", under)->AddComponent<Engine::UI::Button>();
    views.touchBlocker = Element("Blocker", under)->AddComponent<Engine::UI::Button>();
    views.whiteMarketInfo = Element("White", under);
    views.blackMarketInfo = Element("Black", under);
    auto screen = root->AddComponent<ShopScreen>();
    Loomwork::UI::UIScreenBase::Parts parts;
    parts.openedHaptic = Loomwork::HapticFeedbackType::None;
    screen->SetParts(std::move(parts));
    screen->SetViews(std::move(views));
    root->SetActive(true);
}

// The island's market zone, open to the hero whatever the save's multi-converter switch says.
void PlaceMarket(const Engine::Vector3& at) {
    Engine::Transform& level = Location::Instance()->SceneObject()->Transform();
    AddRowFactory(level);
    auto object = Engine::SceneObject::Create("Market", level);
    object->SetActive(false);
    object->Transform().SetPosition(at);
    object->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    object->GetComponent<Engine::BoxCollider>()->SetSize({3, 2, 3});
    object->AddComponent<ShopScreenTrigger>()->SetForceMultyConverter(true);
    object->SetActive(true);
}

// A button of the open screen, by its object's name, as a player would find it.
Engine::Ref<Engine::UI::Button> ScreenButton(Engine::SceneObject& screen, const std::string& name) {
    for (const Engine::Ref<Engine::UI::Button>& button :
         screen.GetComponentsInChildren<Engine::UI::Button>()) {
        if (button->SceneObject()->Name() == name) {
            return button;
        }
    }
    return {};
}

int Money(GameSaveData& save) {
    return save.GetResource(std::string(PlayerStorage::kPlayerStorageId), ResourceType::Money);
}

}  // namespace

bool PlayScriptedMarket() {
    using Loomwork::UI::UIScreenLayout;
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    const Engine::Ref<PlayerCharacter> hero = ScriptedHero();
    if (!save || !hero || !ScriptedHeroCollector() || !ScriptedHeroReady(*hero)) {
        Runtime::Console::LogError("The market found no save or no hero.");
        return false;
    }
    if (!UIScreenLayout::ScreenManager()) {
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }
    Engine::SceneManager::AddSceneToApplication("ShopScreen", &BuildShopScreen);

    const Engine::Vector3 start = hero->Transform().Position();
    PlaceMarket(start + kMarketOffset);
    if (!WalkScriptedHero(*hero, start + kMarketOffset)) {
        Runtime::Console::LogError("The hero did not reach the market.");
        return false;
    }
    Engine::Ref<ShopScreen> screen;
    Engine::FrameLoop::RunUntil(
        [&] {
            screen = UIScreenLayout::FindScreen<ShopScreen>();
            return screen && screen->Interactable();
        },
        kMaxFrames, kFrameSeconds);
    if (!screen) {
        Runtime::Console::LogError("The market zone did not open the market.");
        return false;
    }
    std::string rows;
    for (const Engine::Ref<ShopElement>& row : screen->Elements()) {
        rows += (rows.empty() ? "" : ", ") + std::to_string(row->Stock()) + " "
                + Runtime::EnumName(row->SoldType()) + " for " + std::to_string(row->MoneyToAdd());
    }
    Runtime::Console::Log(std::string(kLog) + "the hero walks in; the market offers "
                          + (rows.empty() ? std::string("nothing") : rows) + ".");

    // Selling the last row closes the market by itself.
    const int before = Money(*save);
    const Engine::Ref<Engine::UI::Button> sellAll = ScreenButton(*screen->SceneObject(), "SellAll");
    const Engine::Ref<Engine::UI::Button> close = ScreenButton(*screen->SceneObject(), "Close");
    if (!sellAll || !close) {
        Runtime::Console::LogError("The market has no sell-all or close button.");
        return false;
    }
    (screen->Elements().empty() ? close : sellAll)->OnClick.Raise();
    Engine::FrameLoop::RunUntil([] { return !UIScreenLayout::FindScreen<ShopScreen>(); },
                                kMaxFrames, kFrameSeconds);
    if (UIScreenLayout::FindScreen<ShopScreen>()) {
        Runtime::Console::LogError("The market did not close after the sale.");
        return false;
    }
    Runtime::Console::Log(std::string(kLog) + "sold all; Money " + std::to_string(before) + " -> "
                          + std::to_string(Money(*save)) + " (+"
                          + std::to_string(Money(*save) - before) + "); the market closes.");
    if (!WalkScriptedHero(*hero, start)) {
        Runtime::Console::LogError("The hero did not walk back from the market.");
        return false;
    }
    return true;
}

}  // namespace Game
