/*
 * Binds the page to the current events controller at the first enabling that finds one, and
 * refetches the board at later enablings. Binding runs in one pass: it dresses the page in the
 * active event's looks if there are any, sets the initialized flag, fetches the board and starts
 * the countdown. The countdown's timer is kept until the page is destroyed.
 */
#include "events_ui/game_event_leaderboard_page.h"

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/event_countdown.h"
#include "events_ui/leaderboard_tab_page.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "social/leaderboards_manager.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

GameEventLeaderboardPage::GameEventLeaderboardPage() = default;

GameEventLeaderboardPage::~GameEventLeaderboardPage() = default;

void GameEventLeaderboardPage::OnEnable() {
    if (_isInitialized) {
        RefreshBoard();
    } else {
        TryInitializePage();
    }
}

void GameEventLeaderboardPage::TryInitializePage() {
    const std::shared_ptr<GameEventsController> controller = CurrentGameEventsController();
    // Leaving the flag unset here makes the next enabling try the whole binding again.
    if (!controller) {
        return;
    }
    if (const Engine::Ref<GameEventViewContent> looks = controller->ActiveEventViewContent()) {
        ApplyEventStyle(*looks);
    }
    _isInitialized = true;
    RefreshBoard();
    if (_timerView) {
        _timer = StartEventCountdown(_timerView, controller);
    }
}

namespace {

// A picture of the looks: shown exactly when the looks bring its sprite.
void ShowLooksPicture(const Engine::Ref<Engine::UI::Image>& image,
                      const Engine::Ref<Engine::Sprite>& sprite) {
    if (!image) {
        return;
    }
    // A hidden picture keeps the sprite it had, since only a present sprite is assigned.
    image->SceneObject()->SetActive(static_cast<bool>(sprite));
    if (sprite) {
        image->SetSprite(sprite);
    }
}

}  // namespace

void GameEventLeaderboardPage::ApplyEventStyle(const GameEventViewContent& looks) {
    // Each call that gets here with a decoration instantiates another copy under the root, so the
    // page calls this only from its one-time binding.
    if (_decorRoot && looks.LeaderBoardDecor()) {
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*looks.LeaderBoardDecor(),
                                                               &_decorRoot->Transform());
    }
    const std::optional<LeaderboarPageStyleConfig>& style = looks.LeaderBoardPageConfiguration();
    if (!style) {
        return;
    }
    ShowLooksPicture(_leaderBoardHeaderImage, style->TopBackground);
    ShowLooksPicture(_topPattern, style->TopPattern);
    ShowLooksPicture(_bottomPattern, style->BottomPattern);
    // Hostile looks keep tiles of a size that can be drawn.
    const float multiplier = style->PatternMultiplier;
    // NaN fails every comparison, so testing the lower bound with >= sends it to 0.01 along with
    // the values that are too small. For example 1e30 becomes 100, -3 becomes 0.01 and 2 stays 2.
    _patternMultiplier = multiplier >= 0.01f ? (multiplier <= 100 ? multiplier : 100) : 0.01f;
    for (const Engine::Ref<Engine::UI::Image>& pattern : {_topPattern, _bottomPattern}) {
        if (pattern) {
            pattern->SetImageType(Engine::UI::Image::Type::Tiled);
        }
    }
    for (const Engine::Ref<Engine::UI::Graphic>& gradient : _headerGradients) {
        if (gradient) {
            gradient->SceneObject()->SetActive(style->UseHeaderGradient);
        }
    }
}

void GameEventLeaderboardPage::RefreshBoard() {
    if (_board && LeaderboardsManager::Instance()) {
        _board->RefreshLeaderboardData(true, true);
    }
}

void GameEventLeaderboardPage::OnDestroy() {
    // The timer is null if the page never bound or has no timer view.
    if (_timer) {
        _timer->Dispose();
        _timer.reset();
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboardPage)

}  // namespace Game
