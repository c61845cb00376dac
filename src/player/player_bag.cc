/*
 * Adds the save's backpack bonus to the gameplay bag value anew on each call and keeps no result,
 * so a listener of the shared event has to ask for the limit again.
 */
#include "player/player_bag.h"

#include "extensions/core/numeric_extensions.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "world/gameplay_data.h"

namespace Game::PlayerBag {

namespace {

Runtime::Event<>& UpdatedEvent() {
    static Runtime::Event<> event;
    return event;
}

RUNTIME_PROCESS_RESET(Game, [] { UpdatedEvent().Clear(); });

}  // namespace

int Limit() {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    const float bonus =
        save != nullptr ? static_cast<float>(save->CalculateFullBackpackBonus()) : 0;
    GameplayData* data = GameplayData::Instance().Get();
    const float bag = data != nullptr ? data->PlayerBag().Value() : 0;
    // The fraction is cut after the sum: 5 + 12.75 gives 17.
    return Tarn::Extensions::NumericExtensions::TruncateToInt(bonus + bag);
}

Runtime::Event<>& Updated() {
    return UpdatedEvent();
}

}  // namespace Game::PlayerBag
