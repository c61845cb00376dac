/*
 * Describes the result screen as one line of text and prints that line again when its parts
 * change. Each frame the watch finds the active screen, builds the description and compares it
 * with the last one printed. Two subscriptions on the screen cover its end: the closing event
 * silences the description, and the closed event prints the reward and the gift's fate. The frame
 * callback owns the watch, which keeps its address valid for the handlers that capture it.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/currency_reward_control.h"
#include "hud/effects/gift_controllers.h"
#include "meta_screens/result/result_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {

namespace {

constexpr const char* kResultTopic = "Result screen";

// Accepts null, so the callers can pass a part that the screen does not have. A part under a
// hidden parent does not count as shown either.
bool Shows(const Engine::Component* part) {
    return part != nullptr && part->SceneObject()->ActiveInHierarchy();
}

std::string ResultLabelText(const Engine::Ref<Engine::UI::UIText>& text) {
    return text ? text->Text() : std::string("?");
}

// What the screen shows, its parts in their order on the screen; the gift meter's percentage is
// read as it stands but does not count as a change of its own.
std::string ResultText(const ResultScreen& screen, bool withPercent) {
    std::string parts;
    const auto add = [&parts](const std::string& part) {
        parts += (parts.empty() ? "" : ", ") + part;
    };
    if (const Engine::Ref<BaseGiftController>& gift = screen.GiftController(); Shows(gift.Get())) {
        // The cast cuts the fraction off: a progress of 0.459 prints as 45%.
        add("the gift meter"
            + (withPercent ? " at " + std::to_string(static_cast<int>(gift->Progress() * 100)) + "%"
                           : std::string()));
    }
    if (Shows(screen.GiftAdButton().Get())) {
        add("the gift's ad button");
    }
    // The panel is tested before its own visibility is asked, and it must also be active in the
    // hierarchy to be told.
    if (const Engine::Ref<CurrencyRewardControl>& panel = screen.RewardControl();
        panel && panel->IsVisible() && Shows(panel.Get())) {
        add("the reward \"" + ResultLabelText(panel->RewardText()) + "\" "
            + std::string(Runtime::EnumName(screen.Input().Currency)) + " "
            + ResultLabelText(panel->RewardValueText()) + " with its ad for X"
            + std::to_string(panel->RewardMultiplier()));
    }
    if (Shows(screen.NextButton().Get())) {
        add("the next button");
    }
    if (const Engine::Ref<Loomwork::UI::LoomButton>& close = screen.CloseButton();
        Shows(close.Get())) {
        // A close button that is present but not yet interactable gets a different wording, so its
        // becoming usable counts as a change and prints a new line.
        add(close->Interactable() ? "the close button" : "the close button still fading in");
    }
    return parts.empty() ? "nothing yet" : parts;
}

// The result screen as its parts come and go, and what its close gave.
class ResultScreenWatch {
public:
    explicit ResultScreenWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<ResultScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ResultScreen>();
        if (!screen || !screen->IsActive()) {
            // Forgetting the text lets the next opening be told in full, even for the same screen
            // with the same parts. The subscriptions stay, so a closed event that comes after the
            // screen turned inactive is still heard.
            _shown.clear();
            return;
        }
        // Subscribes once per screen object; the assignments below replace the subscriptions to
        // the one before.
        if (screen != _watched) {
            _watched = screen;
            // The word marks a closing screen and cannot be mistaken for a description, which is
            // either "nothing yet" or starts with "the". While it stands, parts vanishing during
            // the closing print nothing.
            _closing =
                screen->ScreenClosing().Subscribe([this](ResultScreen&) { _shown = "closing"; });
            _closed = screen->ScreenClosed().Subscribe([this](const ResultScreenOutput& output) {
                _frontEnd.Show(kResultTopic, "closed, " + std::to_string(output.Reward)
                                                 + " given, the gift "
                                                 + (output.IsGiftUnlocked ? "opened." : "kept."));
            });
        }
        if (_shown == "closing") {
            return;
        }
        // Compared without the percentage, since a filling meter would otherwise print a line at
        // each step; the printed text includes it.
        const std::string shown = ResultText(*screen, false);
        if (shown != _shown) {
            _frontEnd.Show(kResultTopic, ResultText(*screen, true) + ".");
            _shown = shown;
        }
    }

private:
    const FrontEnd& _frontEnd;
    Engine::Ref<ResultScreen> _watched;
    Runtime::ScopedSubscription _closing;
    Runtime::ScopedSubscription _closed;
    std::string _shown;
};

}  // namespace

void WatchResultScreen(FrontEnd& frontEnd) {
    auto watch = std::make_shared<ResultScreenWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
