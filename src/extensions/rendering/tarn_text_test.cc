/*
 * Checks the text component with a fake font of round metrics, so that positions, widths and line
 * breaks can be worked out by hand. Tests build a text with the fixture's helper, set properties,
 * and then let StepFrame turn the pending marks into a mesh and material, or ask for the line
 * layout directly, which needs no frame. Texts made within one test use the same font, and so the
 * same atlas and opaque material.
 */
#include "extensions/rendering/tarn_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Tarn {
namespace {

// Letters and digits advance 10 with a box of 8 x 12 on the baseline; a space advances 5. The
// font's own size, ascent and line height are 24, so at the default size A and S are 24.
Engine::Ref<Engine::Font> FakeFont(const std::string& name) {
    auto font = Engine::Ref<Engine::Font>(Engine::ScriptableObject::CreateInstance<Engine::Font>());
    font->SetName(name);
    font->SetMetrics(24, 24, 24);
    for (char32_t c : std::u32string(U"abcdefghijklmnopqrstuvwxyz0123456789")) {
        // The advance comes first, then the box as x from 0 to 8 and y from 0 to 12; the four
        // pairs are its corners in the atlas.
        font->SetCharacterInfo(c, {10, 0, 8, 0, 12, {0, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}});
    }
    font->SetCharacterInfo(U' ', {5, 0, 0, 0, 0, {}, {}, {}, {}});
    return font;
}

class TarnTextTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // Makes a new scene object on each call and leaves its text dirty, so a StepFrame must come
    // before the mesh is read.
    Engine::Ref<TarnText> Text(const std::string& text) {
        auto component = Engine::SceneObject::Create("label")->AddComponent<TarnText>();
        component->SetFont(_font);
        component->SetText(text);
        return component;
    }

    // Dereferences the optional, so it suits only texts that have a layout; a negative maximum
    // size has to be checked through GetWrappedText itself.
    std::vector<std::u32string> Lines(TarnText& text) { return text.GetWrappedText()->String; }

    Engine::Ref<Engine::Font> _font = FakeFont("Fonts/Test");
};

TEST_F(TarnTextTest, AWordIsOneCentredLineOfQuads) {
    auto text = Text("hello");
    StepFrame();
    const Engine::Mesh& mesh = *text->Mesh();
    ASSERT_EQ(mesh.VertexCount(), 20);
    // Pen at x -25 (half the width), baseline at y -12 ((0 - A) / 2); boxes grow by half a pixel.
    EXPECT_EQ(mesh.Vertices()[0], Engine::Vector3(-25.5f, 0.5f, 0));
    // Corner 2 lies opposite corner 0: x is -25 + 8 + 0.5 and y is -12 - 0.5. The next glyph
    // starts one advance of 10 further, at -15.5.
    EXPECT_EQ(mesh.Vertices()[2], Engine::Vector3(-16.5f, -12.5f, 0));
    EXPECT_EQ(mesh.Vertices()[4], Engine::Vector3(-15.5f, 0.5f, 0));
    EXPECT_EQ(mesh.Triangles()[0], 0);
    // The second quad is two triangles that share the diagonal from 4 to 6.
    EXPECT_EQ(std::vector<int>(mesh.Triangles().begin() + 6, mesh.Triangles().begin() + 12),
              (std::vector<int>{4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(mesh.Colors()[0], Engine::Color::White());
    // An atlas of 256 texels: the corners move by half a texel.
    EXPECT_EQ(mesh.UV()[0], Engine::Vector2(0.5f / 256, 1 + 0.5f / 256));
    EXPECT_EQ(mesh.UV()[1], Engine::Vector2(0.5f + 0.5f / 256, 1 - 0.5f / 256));
    EXPECT_EQ(text->Size(), Engine::Vector2(50, 24));
    EXPECT_FALSE(text->Dirty());
}

TEST_F(TarnTextTest, SpacesTakeSlotsButGetNoQuad) {
    auto text = Text("a b");
    StepFrame();
    const Engine::Mesh& mesh = *text->Mesh();
    // Three characters reserve 3 * 4 vertices, but the quads are packed: b takes vertices 4 to 7,
    // and the slot left over by the space stays zero at the end.
    ASSERT_EQ(mesh.VertexCount(), 12);
    EXPECT_NE(mesh.Vertices()[4], Engine::Vector3());
    for (int v = 8; v < 12; ++v) {
        EXPECT_EQ(mesh.Vertices()[static_cast<std::size_t>(v)], Engine::Vector3());
    }
}

TEST_F(TarnTextTest, EffectsAreCopiesBeforeTheGlyphs) {
    auto text = Text("ab");
    text->SetEffect(TextEffect::Outline | TextEffect::Shadow);
    text->SetOutlineSize(2);
    StepFrame();
    const Engine::Mesh& mesh = *text->Mesh();
    // Ten copies of two glyphs: one for the shadow, eight for the outline and the text itself
    // last, from vertex 72.
    ASSERT_EQ(mesh.VertexCount(), 10 * 2 * 4);
    const Engine::Vector3 glyph = mesh.Vertices()[9 * 2 * 4];  // the last slot
    EXPECT_EQ(mesh.Colors()[9 * 2 * 4], Engine::Color::White());
    EXPECT_EQ(mesh.Vertices()[0], glyph + Engine::Vector3(3, -3, 0.2f));  // the shadow first
    EXPECT_EQ(mesh.Colors()[0], (Engine::Color{0, 0, 0, 0.3f}));
    EXPECT_EQ(mesh.Vertices()[2 * 4], glyph + Engine::Vector3(2, 0, 0.1f));  // then (w, 0)
    EXPECT_EQ(mesh.Colors()[2 * 4], (Engine::Color{1, 0, 0, 1}));
}

TEST_F(TarnTextTest, WrappingBreaksAtSpacesCutsLongWordsAndKeepsNumbersTogether) {
    struct Case {
        std::string text;
        int maxWidth;
        bool breakDigits;
        std::vector<std::u32string> lines;
    };

    // "abc def" needs 65, and "abcdef" reaches 40 at its fourth letter. "x 12 345" needs 70, so it
    // must break once: "12 345" takes 55 and fits in 60 when kept together, otherwise the break
    // falls at the last space.
    const Case cases[] = {
        {"abc def", 50, true, {U"abc", U"def"}},   {"abcdef", 35, true, {U"abc", U"def"}},
        {"x 12 345", 60, true, {U"x", U"12 345"}}, {"x 12 345", 60, false, {U"x 12", U"345"}},
        {"ab\ncd", 0, true, {U"ab", U"cd"}},
    };
    for (const Case& c : cases) {
        auto text = Text(c.text);
        text->SetMaxWidth(c.maxWidth);
        text->SetBreakDigits(c.breakDigits);
        EXPECT_EQ(Lines(*text), c.lines) << c.text << " in " << c.maxWidth;
    }
    auto text = Text("abc def");
    text->SetMaxWidth(50);
    // The space at the break counts for neither line; with it the first would be 35.
    EXPECT_EQ(text->GetWrappedText()->Length, (std::vector<int>{30, 30}));
    text->SetMaxWidth(-1);
    EXPECT_FALSE(text->GetWrappedText());
}

TEST_F(TarnTextTest, TheMaximumHeightKeepsAsManyLinesAsFit) {
    auto text = Text("a\nb\nc\nd\ne");
    // Two line steps of 24 fit into 48, so the third line is already dropped.
    text->SetMaxHeight(2 * 24);
    EXPECT_EQ(Lines(*text), (std::vector<std::u32string>{U"a", U"b"}));
    text->SetText("a\nb\nc");
    EXPECT_EQ(Lines(*text), (std::vector<std::u32string>{U"a", U"b"}));
    text->SetMaxHeight(0);
    EXPECT_EQ(Lines(*text).size(), 3u);
}

TEST_F(TarnTextTest, OpaqueTextsShareTheFontsMaterialAndTranslucentOnesOwnOne) {
    auto text = Text("hi");
    StepFrame();
    const Engine::Ref<Engine::Material> shared = text->Renderer()->SharedMaterial();
    EXPECT_EQ(shared->Name(), "Fonts/Test");
    EXPECT_EQ(shared->ShaderName(), "TarnText/Alpha");
    auto other = Text("other");
    StepFrame();
    EXPECT_EQ(other->Renderer()->SharedMaterial(), shared);

    text->SetColor({1, 1, 1, 0.5f});
    StepFrame();
    const Engine::Ref<Engine::Material> own = text->Renderer()->SharedMaterial();
    EXPECT_TRUE(own->Name().empty());
    EXPECT_FLOAT_EQ(own->GetFloat(TarnText::AlphaColor()), 0.5f);

    text->SetColor({1, 1, 1, 1});
    StepFrame();
    EXPECT_EQ(text->Renderer()->SharedMaterial(), shared);
    EXPECT_TRUE(own->IsDestroyed());

    text->SetColor({1, 1, 1, 1.5f});  // above 1: never written into the shared material
    StepFrame();
    EXPECT_EQ(text->Renderer()->SharedMaterial(), shared);
    // A stored opacity here would apply to every text that shares the material.
    EXPECT_FALSE(shared->HasFloat(TarnText::AlphaColor()));
}

TEST_F(TarnTextTest, EffectSettingsMarkTheMeshOnlyWhileTheirEffectIsOn) {
    auto text = Text("a");
    text->SetEffect(TextEffect::Shadow);
    StepFrame();
    text->SetOutlineColor(Engine::Color::Green());
    EXPECT_FALSE(text->Dirty());
    text->SetShadowColor(Engine::Color::Green());
    EXPECT_TRUE(text->Dirty());
    text->SetEffect(TextEffect::Outline);
    StepFrame();
    // With only the outline on, its copies come first, so vertex 0 shows the colour that was
    // stored while the outline was off.
    EXPECT_EQ(text->Mesh()->Colors()[0], Engine::Color::Green());
}

TEST_F(TarnTextTest, AnAtlasRebuildOfItsOwnFontRebuildsTheMeshAtOnce) {
    auto text = Text("ab");
    StepFrame();
    _font->SetCharacterInfo(U'é', {10, 0, 8, 0, 12, {}, {}, {}, {}});
    text->SetText("abé");
    // The request inside the layout adds é to the atlas; the notice rebuilds this text.
    _font->RequestCharactersInTexture(U"é", 24);
    // No StepFrame has run since SetText, so the cleared marks and the third quad come from the
    // notice alone.
    EXPECT_FALSE(text->Dirty());
    EXPECT_EQ(text->Mesh()->VertexCount(), 12);
    FakeFont("Fonts/Other")->RequestCharactersInTexture(U"a", 24);  // another font: nothing
}

}  // namespace
}  // namespace Tarn
