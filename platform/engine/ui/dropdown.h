#pragma once

// A control that shows the caption of its current option and, when the player opens it, a list
// of all its options to pick from. The option list is shared with whoever hands it in (replaced
// by reference, never copied), so options added to that list are at once the control's. The
// current index is the control's value: setting it from code tells OnValueChanged when it
// changes.
//
// The list template is an inactive rectangle under the control; each opening makes a new list
// ("Dropdown List", active) with the template's rectangle, and the template's builder fills it
// (its scroll view, bar and the components that start with each showing). Picking an option or
// closing destroys the shown list.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/selectable.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Dropdown final : public Selectable {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };

    // Records shared with their owners: a text changed there is the control's at once.
    using OptionList = std::vector<std::shared_ptr<OptionData>>;
    // Fills each shown list made from the template.
    using ListBuilder = std::function<void(RectTransform& list)>;

    Runtime::Event<int> OnValueChanged;

    // Never none: a new control holds an empty list of its own.
    const std::shared_ptr<OptionList>& Options() const { return _options; }

    void SetOptions(std::shared_ptr<OptionList> options);

    int Value() const { return _value; }

    void SetValue(int value) { Set(value, true); }

    void SetValueWithoutNotify(int value) { Set(value, false); }

    const std::string& CaptionText() const { return _captionText; }

    void SetCaptionText(std::string text) { _captionText = std::move(text); }

    // Made with the control's first need of it.
    const Ref<RectTransform>& Template();

    void SetListBuilder(ListBuilder builder) { _listBuilder = std::move(builder); }

    // The player's tap: nothing unless the control is shown and interactable, or while open.
    void Show();
    void Hide();

    bool IsExpanded() const { return _shownList.IsSet(); }

    const Ref<RectTransform>& ShownList() const { return _shownList; }

    // The player's tap on an option of the shown list: the list goes, the option becomes the
    // value and OnValueChanged hears it, also when it was the value already.
    void PickOption(int index);

protected:
    void OnDestroy() override { Hide(); }

private:
    void Set(int value, bool notify);

    std::shared_ptr<OptionList> _options = std::make_shared<OptionList>();
    int _value = 0;
    std::string _captionText;
    Ref<RectTransform> _template;
    Ref<RectTransform> _shownList;
    ListBuilder _listBuilder;
};

RUNTIME_TYPE_NAME(Dropdown, "Engine.UI.Dropdown")

}  // namespace Engine::UI
