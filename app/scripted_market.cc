/*
 * Sells the player's goods by sending the hero to the market and pressing the screen's own button.
 * The steps depend on each other: the arrival has to open the screen, the press has to close it,
 * and only then does the hero walk back. Waits for the screen are limited in frames, and a step
 * that fails logs an error and ends the run with false. The gain is the difference between two
 * readings of the money in the player's storage.
 */
#include "app/scripted_market.h"

#include <memory>
#include <string>
#include <vector>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "buildings/screen_opening_triggers.h"
#include "buildings/shop_element.h"
#include "buildings/shop_screen.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "resources/resource_type.h"
#include "save/game_save_data.h"
#include "save/player_storage.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// Limits each of the two waits for the screen, to open and to close; the walks do not use it.
constexpr int kMaxFrames = 600;
constexpr const char* kLog = "Market: ";

// The island's market zone, which the level's scene holds.
Engine::Ref<ShopScreenTrigger> IslandMarket() {
    const std::vector<Engine::Ref<ShopScreenTrigger>> markets =
        Engine::FindObjectsByType<ShopScreenTrigger>();
    // With several markets the first one found is used. None gives an empty ref, which the caller
    // reports.
    return markets.empty() ? Engine::Ref<ShopScreenTrigger>() : markets.front();
}

// A button of the open screen, by its object's name, as a player would find it.
Engine::Ref<Engine::UI::Button> ScreenButton(Engine::SceneObject& screen, const std::string& name) {
    // The first button with the name wins; without a match the result is an empty ref.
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
    // The order matters: the hero is tested before ScriptedHeroReady dereferences it.
    if (!save || !hero || !ScriptedHeroCollector() || !ScriptedHeroReady(*hero)) {
        Runtime::Console::LogError("The market found no save or no hero.");
        return false;
    }
    const Engine::Ref<ShopScreenTrigger> market = IslandMarket();
    if (!market) {
        Runtime::Console::LogError("The island has no market.");
        return false;
    }
    // Noted before the hero moves, as the place to return to at the end.
    const Engine::Vector3 start = hero->Transform().Position();
    if (!WalkScriptedHero(*hero, market->Transform().Position())) {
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
        // The separator goes before each row but the first. A row with stock 5 and 10 to add gives
        // its type as "5 ... for 10".
        rows += (rows.empty() ? "" : ", ") + std::to_string(row->Stock()) + " "
                + Runtime::EnumName(row->SoldType()) + " for " + std::to_string(row->MoneyToAdd());
    }
    Runtime::Console::Log(std::string(kLog) + "the hero walks in; the market offers "
                          + (rows.empty() ? std::string("nothing") : rows) + ".");

    // Selling the last row closes the market by itself.
    const int before = Money(*save);
    const Engine::Ref<Engine::UI::Button> sellAll = ScreenButton(*screen->SceneObject(), "SellAll");
    const Engine::Ref<Engine::UI::Button> close = ScreenButton(*screen->SceneObject(), "Close");
    // Both buttons are required, although only one is pressed: sell-all when there are rows, close
    // when the market offers nothing.
    if (!sellAll || !close) {
        Runtime::Console::LogError("The market has no sell-all or close button.");
        return false;
    }
    (screen->Elements().empty() ? close : sellAll)->OnClick.Raise();
    // Either button is expected to end with the screen gone, so one wait serves both cases.
    Engine::FrameLoop::RunUntil([] { return !UIScreenLayout::FindScreen<ShopScreen>(); },
                                kMaxFrames, kFrameSeconds);
    if (UIScreenLayout::FindScreen<ShopScreen>()) {
        Runtime::Console::LogError("The market did not close after the sale.");
        return false;
    }
    // The balance is read again here: 120 before and 170 now prints "120 -> 170 (+50)".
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
