#pragma once

// The upgrades of a building together with those of the things that belong to it (a quarry and
// its workers) as one list of upgrade elements under name labels. The main building's elements
// sit in a fixed area at the top, every further group follows in the scroll view under its own
// label. The screen has no tabs and plays no animation of its own when it opens or closes; it
// only hides its content while an element leads the player to a missing resource.
//
//     UpgradeListScreen::Parameters parameters;
//     parameters.MainUpgradeInfo = {quarryId, true, QuarryName, {UpgradeType::StoneMine}};
//     parameters.AdditionalUpgradeInfo.push_back({workerId, true, WorkerName, workerTypes});
//     UpgradeListScreen::Show(std::move(parameters));

#include <functional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_element.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/upgrade_type.h"
#include "ui/screens/ui_screen.h"

namespace Game {

// A label whose text comes from a getter, asked again on UpdateText (a label that shows a
// level follows it).
class UpgradePopupSimpleName final : public Engine::Behaviour {
public:
    using TextGetter = std::function<std::string()>;

    void Initialize(TextGetter getText);

    void UpdateText();

    const Engine::Ref<Engine::UI::RichTextLabel>& Name() const { return _name; }

    void SetName(Engine::Ref<Engine::UI::RichTextLabel> name) { _name = std::move(name); }

    template <class Self = UpgradePopupSimpleName>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_name", &Self::_name)};
    }

private:
    Engine::Ref<Engine::UI::RichTextLabel> _name;
    TextGetter _getText;
};

// One group of the list: the owner id of its upgrades, whether a further group shows its label,
// the label's text and the upgrades in display order.
struct UpgradeListInfo {
    std::string Id;
    bool ShouldShowName = true;
    UpgradePopupSimpleName::TextGetter GetLocalizedText;
    std::vector<UpgradeType> UpgradeTypes;
};

struct UpgradeListScreenParameters {
    UpgradeListInfo MainUpgradeInfo;
    std::vector<UpgradeListInfo> AdditionalUpgradeInfo;
    // The name key every element of the main group shows instead of its own upgrade's name.
    std::string BonusUpgradeTextKey;
};

class UpgradeListScreen final
    : public Loomwork::UI::UIScreen<UpgradeListScreen, UpgradeListScreenParameters> {
public:
    using Parameters = UpgradeListScreenParameters;
    using UpgradeInfo = UpgradeListInfo;

    // The views of the screen's scene; each may be missing.
    struct Views {
        Engine::Ref<UpgradeElement> mainUpgradeElementTemplate;
        Engine::Ref<UpgradeElement> additionalUpgradeElementTemplate;
        Engine::Ref<Engine::SceneObject> mainContent;
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::ScrollRect> scroll;
        Engine::Ref<UpgradePopupSimpleName> nameTemplate;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
    };

    void SetViews(Views views) { _views = std::move(views); }

    // Every element, in creation order: the main group's first.
    const std::vector<Engine::Ref<UpgradeElement>>& Elements() const { return _elements; }

    // The label of the element's group; none for a group without one.
    Engine::Ref<UpgradePopupSimpleName> LabelOf(const UpgradeElement& element) const;

    // Every label made, in creation order.
    const std::vector<Engine::Ref<UpgradePopupSimpleName>>& Labels() const { return _labels; }

    // Removes every subscription and closes at once, with no result (the close button and the
    // touch blocker).
    void Close();

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // Closes while the content is interactable; otherwise the press ends here.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    Engine::Ref<UpgradePopupSimpleName> MakeLabel(const UpgradeInfo& info,
                                                  Engine::Ref<Engine::SceneObject> parent);
    Engine::Ref<UpgradeElement> MakeElement(const UpgradeElement& element,
                                            Engine::Ref<Engine::SceneObject> parent,
                                            const std::string& id, UpgradeType type);
    void RefreshElements();
    void OnNotEnoughShown(bool shown);
    void OnNotEnoughHid(bool hid);
    void PlayOpen(std::function<void()> then);
    void PlayClose(std::function<void()> then);
    void RemoveSubscriptions();

    Views _views;
    std::vector<Engine::Ref<UpgradeElement>> _elements;
    std::vector<Engine::Ref<UpgradePopupSimpleName>> _labels;
    std::unordered_map<const UpgradeElement*, Engine::Ref<UpgradePopupSimpleName>> _elementToNames;
    std::vector<Runtime::ScopedSubscription> _levelChanged;
    UpgradeChangesListener _upgradeChanges;
    std::vector<Runtime::ScopedSubscription> _closeClicks;
};

RUNTIME_TYPE_NAME(UpgradePopupSimpleName, "Game.UpgradePopupSimpleName");
RUNTIME_TYPE_NAME(UpgradeListScreen, "Game.UpgradeListScreen");

// The conversions of UpgradePopupSimpleName's fields compile once, in upgrade_list_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradePopupSimpleName);

}  // namespace Game
