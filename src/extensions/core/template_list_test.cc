/*
 * Drives a list loaded from a small scene text and compares the exact order of its callbacks and
 * events, in destroy mode and in keep mode. Make builds the scene and subscribes to the events,
 * the list calls append lines to one log, and TakeLog hands over what has gathered since the last
 * look. Labels written by the fill callbacks serve as the identity of the elements, so the order
 * of the list and of the child objects can be read back as text.
 */
#include "extensions/core/template_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"

namespace Tarn {
namespace {

class CostView final : public Engine::Behaviour {
public:
    std::string label;

    // The scene text sets `label` through this field name.
    static constexpr auto Fields() { return std::tuple{Runtime::Field("label", &CostView::label)}; }
};

class CostsList final : public TemplateList<CostView> {};

// These names must match the "type" entries in the scene text of Make.
RUNTIME_TYPE_NAME(CostView, "Tarn.Tests.CostView")
RUNTIME_TYPE_NAME(CostsList, "Tarn.Tests.CostsList")

// A list of costs with its template beside it in the scene; `keep` chooses keep mode. Every
// callback and event is written to `_log` as it comes.
class TemplateListTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    void Make(bool keep) {
        // Both types are registered before the text that names them is instantiated.
        Engine::ComponentTypes::Register<CostView>();
        Engine::ComponentTypes::Register<CostsList>();
        // `_source` is 4, the id of the CostView component on the second object, so the template
        // stays outside the list's own children.
        const std::string text = R"({"objects": [
            {"id": 1, "name": "Costs", "components": [{"id": 2, "type": "Tarn.Tests.CostsList",
                "fields": {"_destroyElements": )"
                                 + std::string(keep ? "false" : "true") + R"(, "_source": 4}}]},
            {"id": 3, "name": "Cost", "position": {"x": 0, "y": -40, "z": 0},
             "components": [{"id": 4, "type": "Tarn.Tests.CostView",
                "fields": {"label": "template"}}]}]})";
        const auto roots = Engine::SceneFile::Parse("Costs.json", text)
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        _list = roots[0]->GetComponent<CostsList>();
        _template = roots[1]->GetComponent<CostView>();
        // The handlers read the label when the event is raised, so a removal is logged under the
        // name the last fill gave the element.
        _list->ElementAdded().Add([this](CostView& e) { _log.push_back("added " + e.label); });
        _list->ElementWillBeRemoved().Add(
            [this](CostView& e) { _log.push_back("removing " + e.label); });
        _list->CountChanged().Add(
            [this](int count) { _log.push_back("count " + std::to_string(count)); });
    }

    // Names each element by its index and says whether it is new.
    TemplateList<CostView>::ElementInitAction Naming() {
        return [this](CostView& element, int index, bool isNew) {
            element.label = std::to_string(index);
            _log.push_back("init " + element.label + (isNew ? " new" : " reused"));
        };
    }

    // The labels of every element made, hidden ones in brackets, in the list's order.
    std::vector<std::string> Elements() const {
        std::vector<std::string> labels;
        for (const Engine::Ref<CostView>& element : *_list) {
            const bool shown = element->SceneObject()->ActiveSelf();
            labels.push_back(shown ? element->label : "(" + element->label + ")");
        }
        return labels;
    }

    // The labels of the list object's children in sibling order.
    std::vector<std::string> Children() const {
        std::vector<std::string> labels;
        Engine::Transform& parent = _list->Transform();
        for (int i = 0; i < parent.ChildCount(); ++i) {
            // Expects a CostView on every child, which holds because the list's children here are
            // all copies of the template.
            labels.push_back(parent.GetChild(i).SceneObject()->GetComponent<CostView>()->label);
        }
        return labels;
    }

    // Leaves the log empty, so each expectation covers only the calls made since the previous one.
    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }

    std::vector<std::string> _log;
    Engine::Ref<CostsList> _list;
    Engine::Ref<CostView> _template;
};

using Log = std::vector<std::string>;

TEST_F(TemplateListTest, DestroyModeCopiesTheTemplateReusesTheFirstElementsAndDestroysTheRest) {
    Make(false);
    _list->Init(3, Naming());
    // Init raises no ElementAdded, so there are no "added" lines, and with nothing to trim the
    // count is told once.
    EXPECT_EQ(TakeLog(), (Log{"init 0 new", "init 1 new", "init 2 new", "count 3"}));
    // Held by value: operator[] returns a reference into the list's vector, and the next Init
    // erases that entry.
    const Engine::Ref<CostView> third = (*_list)[2];
    EXPECT_EQ(third->SceneObject()->Transform().Parent(), &_list->Transform());
    // The copy keeps the template's local position under its new parent.
    EXPECT_EQ(third->SceneObject()->Transform().LocalPosition(), (Engine::Vector3{0, -40, 0}));

    _list->Init(2, Naming());
    // The count comes twice: RemoveElementAt tells it for the trimmed element, then Finish tells
    // it at the end of Init.
    EXPECT_EQ(TakeLog(),
              (Log{"init 0 reused", "init 1 reused", "removing 2", "count 2", "count 2"}));
    EXPECT_EQ(_list->Count(), 2);
    EXPECT_EQ(_list->Capacity(), 2);
    // The list drops the element at once, but its object lives until the end of the frame, so a
    // frame must pass before the checks on the object and the children.
    StepFrame();
    EXPECT_TRUE(third->IsDestroyed());
    EXPECT_EQ(Children(), (Log{"0", "1"}));

    // Trimming runs from the last index down, so 1 goes before 0. Without a callback there are no
    // "init" lines.
    _list->Init(0);
    EXPECT_EQ(TakeLog(), (Log{"removing 1", "count 1", "removing 0", "count 0", "count 0"}));
    EXPECT_EQ(_template->label, "template");
    EXPECT_TRUE(_template->SceneObject()->ActiveSelf());
}

TEST_F(TemplateListTest, KeepModeHidesTheSurplusAndShowsItAgainWithoutNewCopies) {
    Make(true);
    _list->Init(3, Naming());
    _list->Init(2, Naming());
    EXPECT_EQ(Elements(), (Log{"0", "1", "(2)"}));
    EXPECT_EQ(_list->Count(), 2);
    EXPECT_EQ(_list->Capacity(), 3);
    TakeLog();

    // The count is 2, so the element at index 2, still hidden, is shown again with its old label.
    // The callback runs before ElementAdded, so handlers see a filled element.
    _list->AddElement([this](CostView& element, bool isNew) {
        _log.push_back("init " + element.label + (isNew ? " new" : " reused"));
    });
    EXPECT_EQ(TakeLog(), (Log{"init 2 reused", "added 2", "count 3"}));

    _list->Init(2, Naming());
    // All three elements are wanted, so Finish trims nothing and tells the count once.
    _list->Init(3, Naming());
    EXPECT_EQ(TakeLog(), (Log{"init 0 reused", "init 1 reused", "removing 2", "count 2", "count 2",
                              "init 0 reused", "init 1 reused", "init 2 reused", "count 3"}));
    EXPECT_EQ(_list->Capacity(), 3);

    // Removing the first hides it and moves it behind the others, object and element alike.
    _list->RemoveElement(*(*_list)[0]);
    // The hidden element goes behind the shown ones, so the count walks past both of them and
    // gives 2.
    EXPECT_EQ(TakeLog(), (Log{"removing 0", "count 2"}));
    EXPECT_EQ(Elements(), (Log{"1", "2", "(0)"}));
    EXPECT_EQ(Children(), (Log{"1", "2", "0"}));

    // Hiding in place stops the count at the hidden element.
    _list->Init(3, Naming());
    // Init has just relabelled the elements by position, so the hidden one is "0" again. Two
    // elements are still shown behind it, yet the count is 0.
    _list->RemoveElementAt(0);
    EXPECT_EQ(Elements(), (Log{"(0)", "1", "2"}));
    EXPECT_EQ(_list->Count(), 0);
    EXPECT_EQ(TakeLog().back(), "count 0");
}

TEST_F(TemplateListTest, DataFillsOneElementPerItemAndClearingAnnouncesOnlyWhenAsked) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keep" : "destroy");
        // Both modes go through the same steps; the log is already empty here, as the last TakeLog
        // of a pass drains it.
        Restart();
        Make(keep);
        const auto fill = [this](CostView& element, const std::string& item, int index,
                                 bool isNew) {
            element.label = item;
            _log.push_back(std::to_string(index) + " " + item + (isNew ? " new" : " reused"));
        };
        _list->Init(std::vector<std::string>{"gold", "wood"}, fill);
        // Starts at index 2, the current count, and tells the count once for the whole range
        // without any "added" line.
        _list->AddElementsRange(std::vector<std::string>{"stone"}, fill);
        EXPECT_EQ(TakeLog(),
                  (Log{"0 gold new", "1 wood new", "count 2", "2 stone new", "count 3"}));

        _list->ClearElements();
        EXPECT_EQ(TakeLog(), Log{"count 0"});
        // Keep mode still holds its three hidden elements; destroy mode has emptied the list.
        EXPECT_EQ(_list->Capacity(), keep ? 3 : 0);
        _list->Init(std::vector<std::string>{"gems"}, fill);
        // Dropped because it differs by mode: destroy mode makes a new element, while keep mode
        // reuses the first and announces the two hidden ones again as it trims.
        TakeLog();
        _list->ClearElements(true);
        // Only "gems" is shown, so it alone is announced, even in keep mode where two hidden
        // elements follow it.
        EXPECT_EQ(TakeLog(), (Log{"removing gems", "count 0"}));
        EXPECT_EQ(Elements().size(), keep ? 3u : 0u);  // keep mode enumerates hidden ones too
    }
}

TEST_F(TemplateListTest, PositionsOutsideTheElementsAndNegativeCountsAreRefused) {
    Make(false);
    // One element makes 0 the only valid index, so 1 is the first position past the end.
    _list->Init(1);
    EXPECT_THROW((void)(*_list)[1], Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(_list->RemoveElementAt(-1), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(_list->Init(-1), Runtime::ArgumentOutOfRangeException);
    // The refused calls throw before they change anything, so the element is still there.
    EXPECT_EQ(_list->Count(), 1);
}

}  // namespace
}  // namespace Tarn
