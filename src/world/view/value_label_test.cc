/*
 * Builds a label on scene objects, calls both forms of Initialize() and reads the text, the
 * outline colours and the alpha back from its parts.
 */
#include "world/view/value_label.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/outline.h"

namespace Game {
namespace {

class ValueLabelTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(ValueLabelTest, AValueSetsTheTextAndColoursTheOutlinesOfActiveObjectsOnly) {
    auto root = Engine::SceneObject::Create("Label");
    ValueLabel::Parts parts;
    parts.canvasGroup = root->AddComponent<Engine::UI::CanvasGroup>();
    parts.percentText = root->AddComponent<Engine::UI::UIText>();
    parts.outlinesBase = Engine::SceneObject::Create("Outlines", root->Transform());
    auto own = parts.outlinesBase->AddComponent<Engine::UI::Outline>();
    auto child = Engine::SceneObject::Create("Child", parts.outlinesBase->Transform())
                     ->AddComponent<Engine::UI::Outline>();
    auto hidden = Engine::SceneObject::Create("Hidden", parts.outlinesBase->Transform());
    hidden->SetActive(false);
    auto hiddenOutline = hidden->AddComponent<Engine::UI::Outline>();
    auto label = root->AddComponent<ValueLabel>();
    // The label gets a copy, but the copied references name the same components, so the test can
    // read the results through its own `parts`.
    label->SetParts(parts);

    label->Initialize(75, Engine::Color::Red());
    EXPECT_EQ(parts.percentText->Text(), "75%");
    EXPECT_EQ(own->EffectColor(), Engine::Color::Red());
    EXPECT_EQ(child->EffectColor(), Engine::Color::Red());
    // The search for outlines passes over the inactive child, so its colour stays as it was.
    EXPECT_NE(hiddenOutline->EffectColor(), Engine::Color::Red());

    // The string form shows the text unchanged and adds no percent sign.
    label->Initialize("x2", Engine::Color::Blue());
    EXPECT_EQ(parts.percentText->Text(), "x2");
    EXPECT_EQ(child->EffectColor(), Engine::Color::Blue());

    label->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(parts.canvasGroup->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(label->Alpha(), 0.25f);
}

TEST_F(ValueLabelTest, WithoutItsPartsALabelChangesNothing) {
    auto label = Engine::SceneObject::Create("Label")->AddComponent<ValueLabel>();
    // SetParts() was not called, so the three references are empty: each write is skipped, and
    // Alpha() gives its fallback of 1 even after SetAlpha(0).
    label->Initialize(10, Engine::Color::Red());
    label->SetAlpha(0);
    EXPECT_FLOAT_EQ(label->Alpha(), 1);
}

}  // namespace
}  // namespace Game
