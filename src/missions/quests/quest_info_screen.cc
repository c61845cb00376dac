#include "missions/quests/quest_info_screen.h"

#include "platform/engine/scene_object.h"

namespace Game {

void QuestInfoScreen::Awake() {
    for (const auto& leave : {_views.closeButton, _views.touchBlocker}) {
        if (leave) {
            _clicks.push_back(leave->OnClick.Subscribe([this] { Close(false); }));
        }
    }
    if (_views.searchButton) {
        _clicks.push_back(_views.searchButton->OnClick.Subscribe([this] { Close(true); }));
    }
}

void QuestInfoScreen::OnLoaded(const QuestInfoScreenParameters& parameters) {
    if (_views.title) {
        _views.title->SetKey(parameters.TitleKey);
    }
    if (_views.description) {
        _views.description->SetKey(parameters.DescriptionKey);
    }
    if (_views.searchButton) {
        _views.searchButton->SceneObject()->SetActive(parameters.QuestDescriptor.has_value());
    }
    UIScreen::OnLoaded(parameters);
}

void QuestInfoScreen::Close(const bool& focusOnQuest) {
    if (_closing || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    _closing = true;
    UIScreen::Close(focusOnQuest);
}

}  // namespace Game
