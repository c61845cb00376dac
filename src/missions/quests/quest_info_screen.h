#pragma once

// The quest's small information popup: a title and a description by localization key, and, when
// a quest is given, a search button whose result asks the opener to show the quest giver. The
// close button and the touch blocker close it without asking (false). The panel fades in over
// 0.2 s on real time and takes input once it stands; a close fades it out and hands the result
// over 0.3 s after the tap. Taps while it fades change nothing.
//
//     QuestInfoScreen::Show(QuestInfoScreen::SceneName, {titleKey, descriptionKey, quest},
//                           [](bool focusOnQuest) { ... });

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "settings/quest_settings.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

struct QuestInfoScreenParameters {
    std::string TitleKey;
    std::string DescriptionKey;
    std::optional<SettingsRecords::QuestMissionDescriptor> QuestDescriptor;
};

class QuestInfoScreen final
    : public Loomwork::UI::UIScreen<QuestInfoScreen, QuestInfoScreenParameters, bool> {
public:
    static constexpr const char* SceneName = "QuestInfoScreen";

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::UI::Button> searchButton;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> title;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> description;
    };

    void SetViews(Views views) { _views = std::move(views); }

    const Views& GetViews() const { return _views; }

    // Once, while open and taking input.
    void Close(const bool& focusOnQuest) override;

protected:
    void Awake() override;
    void OnLoaded(const QuestInfoScreenParameters& parameters) override;
    void OnDestroy() override;

private:
    void SetInput(bool enabled);

    std::vector<Runtime::ScopedSubscription> _clicks;
    Views _views;
    bool _input = false;
};

RUNTIME_TYPE_NAME(QuestInfoScreen, "Game.QuestInfoScreen")

}  // namespace Game
