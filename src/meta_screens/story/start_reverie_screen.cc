/*
 * Opens the story's conversations and plays them line by line. The TryShow methods check the save
 * and open the dialog; OnLoaded prepares the screen and starts RunMessages, which posts a line,
 * waits for a tap and, after the last one, calls Close. Taps reach the routine through one flag
 * that the button sets and the routine clears. Close fades the screen out before the base class
 * closes it, and OnDestroy settles what an interrupted close leaves open: the tweens, the HUD's
 * shadow and the opener's callback.
 */
#include "meta_screens/story/start_reverie_screen.h"

#include <memory>
#include <utility>

#include "hud/ads_banner.h"
#include "hud/blured_background_image.h"
#include "meta_screens/story/chat_log.h"
#include "meta_screens/story/chat_message.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/production_area.h"
#include "settings/game_settings.h"
#include "settings/travel_and_social_settings.h"
#include "ui/screens/hud_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

constexpr float kAfterLastSeconds = 0.2f;
// With a canvas group to fade, closing takes 0.6 + 0.5 = 1.1 s from the call to Close; without
// one, only the 0.6 s wait.
constexpr float kCloseWaitSeconds = 0.6f;
constexpr float kCloseFadeSeconds = 0.5f;
// How far the tap label moves up above the ad banner.
constexpr float kBannerLift = 50;

// The key's text; the key itself before localization is ready.
std::string Localize(const std::string& key) {
    const auto& service = Loomwork::Localization::LocalizationService::SharedInstance();
    return service->IsReady() ? service->GetLocalizedString(key) : key;
}

// Marks the conversation shown when the dialog starts loading.
void ShowMarked(std::vector<StartReverieMessage> messages, std::function<void()> mark,
                std::function<void()> closed) {
    StartReverieParameters parameters;
    parameters.Delay = StartReverieScreen::kStoryDelay;
    parameters.Messages = std::move(messages);
    // The base class is spelled out because the Show that StartReverieScreen declares hides the
    // base one, which also takes the marking callback.
    Loomwork::UI::UIScreen<StartReverieScreen, StartReverieParameters,
                           Loomwork::UI::UntypedScreenValue>::
        Show(
            std::string(), std::move(parameters),
            [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) {
                if (closed) {
                    closed();
                }
            },
            false, std::move(mark));
}

}  // namespace

void StartReverieScreen::Show(StartReverieParameters parameters, std::function<void()> closed) {
    UIScreen::Show(std::string(), std::move(parameters),
                   [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) {
                       if (closed) {
                           closed();
                       }
                   });
}

// The texts are localization keys. They are translated only when a bubble is posted, so listeners
// of MessagePosted receive the key.
std::vector<StartReverieMessage> StartReverieScreen::StartReverieMessages() {
    using enum ChatMessageOrientation;
    return {{"reverie_girl_1_key", AINPCType::Princess, Right},
            {"reverie_player_1_key", AINPCType::Player, Left},
            {"reverie_girl_2_key", AINPCType::Princess, Right},
            {"reverie_girl_3_key", AINPCType::Princess, Right}};
}

std::vector<StartReverieMessage> StartReverieScreen::AfterCrakenBossMessages() {
    using enum ChatMessageOrientation;
    return {{"after_kraken_boss_story_1_key", AINPCType::Princess, Right},
            {"after_kraken_boss_story_2_key", AINPCType::Princess, Right},
            {"after_kraken_boss_story_3_key", AINPCType::Player, Left},
            {"after_kraken_boss_story_4_key", AINPCType::Princess, Right},
            {"after_kraken_boss_story_5_key", AINPCType::Player, Left}};
}

void StartReverieScreen::ShowIfRequired(const std::string& triggerSceneName) {
    if (triggerSceneName == "Level") {
        TryShowAfterCrakenBoss();
    }
}

void StartReverieScreen::TryShowAfterCrakenBoss() {
    const auto production = CurrentSaveArea<ProductionArea>();
    // Without a save area nothing can be marked as shown, so the story is not opened either.
    if (!production || production->PrincessEscapedStoryWasShown()
        || !production->PrincessWasEscaped()) {
        return;
    }
    ShowMarked(AfterCrakenBossMessages(),
               [] {
                   // Looks the save area up again because this runs later than the check above,
                   // when the area may no longer be there.
                   if (const auto save = CurrentSaveArea<ProductionArea>()) {
                       save->SetPrincessEscapedStoryWasShown(true);
                   }
               },
               {});
}

void StartReverieScreen::TryShowStartReverie(std::function<void()> callback) {
    const auto home = CurrentSaveArea<HomeArea>();
    // Settings that are not ready count as the switch being off.
    const bool enabled =
        GameSettings::IsReady() && GameSettings::Get().GetIntroSettings().EnableStartReverie();
    if (!home || !enabled || home->StartReverieWasShown()) {
        if (home) {
            home->SetStartReverieWasShown(true);
        }
        // Runs inside this call, so a caller must be ready for its callback before the method
        // returns.
        if (callback) {
            callback();
        }
        return;
    }
    ShowMarked(
        StartReverieMessages(),
        [] {
            if (const auto save = CurrentSaveArea<HomeArea>()) {
                save->SetStartReverieWasShown(true);
            }
        },
        std::move(callback));
}

// One event shared by all dialogs and created on first use. It outlives each screen, so a
// subscriber must end its own subscription.
Runtime::Event<const StartReverieMessage&>& StartReverieScreen::MessagePosted() {
    static Runtime::Event<const StartReverieMessage&> posted;
    return posted;
}

void StartReverieScreen::Awake() {
    SetParts(Loomwork::UI::QuietScreenParts());
}

void StartReverieScreen::OnLoaded(const StartReverieParameters& parameters) {
    // Subscribed before the routine starts, so a tap during the opening delay already sets the
    // flag.
    if (_button) {
        _buttonClick = _button->OnClick.Subscribe([this] { _next = true; });
    }
    if (_tapToNextText && AdsBanner::IsActive()) {
        if (const auto rect =
                _tapToNextText->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            const Engine::Vector2 at = rect->AnchoredPosition();
            // Added to the authored position: a label at y 120 moves to 170 and keeps its x.
            rect->SetAnchoredPosition({at.x, at.y + kBannerLift});
        }
    }
    SetTransitShadow(false);
    if (_canvasBack) {
        _canvasBack->SetAlpha(1);
    }
    if (_background && GameplayCamera::Instance()) {
        _background->SetCamera(GameplayCamera::Instance()->Camera());
    }
    UIScreen::OnLoaded(parameters);
    StartRoutine(RunMessages(parameters));
}

// Takes the parameters by value because the routine goes on after OnLoaded has returned; a
// reference could outlive the object it refers to.
Engine::Routine StartReverieScreen::RunMessages(StartReverieParameters parameters) {
    if (parameters.Delay > 0) {
        co_yield Engine::WaitForSecondsRealtime{parameters.Delay};
    }
    if (_background) {
        _background->UpdateImage();
    }
    for (const StartReverieMessage& message : parameters.Messages) {
        if (_chatLog) {
            static_cast<void>(_chatLog->PostMessage(Localize(message.Text()), message.NpcType(),
                                                    message.Orientation(), true));
        }
        // Raised after the bubble exists, and also when there is no chat log.
        MessagePosted().Raise(message);
        // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
        Engine::WaitUntil tapped{[this] {
            return _next;
        }};
        co_yield std::move(tapped);
        // Cleared after the wait, not before it: clearing first would lose a tap made during the
        // delay. Several taps before this point count as one.
        _next = false;
    }
    co_yield Engine::WaitForSecondsRealtime{kAfterLastSeconds};
    Close(nullptr);
}

void StartReverieScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing is reached only from the active state, and nothing below runs unless it agrees.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    Engine::Sequence sequence = Engine::Tweens::Sequence().AppendInterval(kCloseWaitSeconds);
    if (_canvasBack) {
        sequence.Append(Engine::UI::UiTweens::Fade(*_canvasBack, 0, kCloseFadeSeconds));
    }
    // The callback holds a reference it can test, so it does nothing once the screen is gone. The
    // id lets OnDestroy kill the sequence.
    sequence
        .AppendCallback([self = Engine::Ref<StartReverieScreen>::From(this), result] {
            if (self) {
                self->SetTransitShadow(true);
                // Set before the base class closes the screen, so that OnDestroy does not raise
                // the closed event a second time.
                self->_closed = true;
                self->UIScreen::Close(result);
            }
        })
        .SetId(this);
}

void StartReverieScreen::SetTransitShadow(bool enabled) {
    // Remembered even when no HUD is found, so OnDestroy still tries to give the shadow back.
    _shadowOff = !enabled;
    if (const Engine::Ref<Loomwork::UI::HudManager> hud =
            Loomwork::UI::HudManager::GetInstanceOnScene(true)) {
        hud->EnableTransitShadow(enabled);
    }
}

void StartReverieScreen::OnDestroy() {
    // Comes first so that a pending fade cannot finish the close. A screen destroyed halfway
    // through its fade still has _closed false and takes the branch below.
    Engine::Tweens::Kill(this);
    // The click handler captures this screen, so it must not stay subscribed after it.
    _buttonClick.Reset();
    if (_shadowOff) {
        SetTransitShadow(true);
    }
    if (!_closed) {
        // Gone without its close (a scene reload): the opener still hears of it, once.
        _closed = true;
        ScreenClosed().Raise(nullptr);
        ScreenClosed().Clear();
    }
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(StartReverieScreen)

void RegisterStoryComponentTypes() {
    Engine::ComponentTypes::Register<StartReverieScreen>();
    Engine::ComponentTypes::Register<ChatLog>();
    Engine::ComponentTypes::Register<ChatMessage>();
    Engine::ComponentTypes::Register<BluredBackgroundImage>();
}

}  // namespace Game
