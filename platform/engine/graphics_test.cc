#include "platform/engine/graphics.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/rect.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/shader.h"
#include "platform/engine/texture.h"
#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

class GraphicsBlurTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

struct BlurCase {
    int width;
    int height;
    int pass;  // 0 along the rows, 1 along the columns
    float radius;
    std::vector<std::uint8_t> source;
    std::vector<std::uint8_t> expected;
};

// Each pixel becomes the mean of its line's pixels within the radius, the window cut at the
// picture's edges (so an edge pixel averages fewer neighbours), the mean truncated.
TEST_F(GraphicsBlurTest, EachPassAveragesItsAxisWithinTheRadiusCutAtTheEdges) {
    const std::vector<BlurCase> cases = {
        {5, 1, 0, 1, {0, 0, 255, 0, 0}, {0, 85, 85, 85, 0}},
        {5, 1, 0, 0, {0, 9, 255, 3, 0}, {0, 9, 255, 3, 0}},
        {3, 1, 0, 10, {0, 30, 61}, {30, 30, 30}},
        {4, 1, 0, 2, {100, 0, 0, 0}, {33, 25, 25, 0}},
        // Along the columns the rows do not mix.
        {2, 3, 1, 1, {90, 0, 0, 30, 0, 0}, {45, 15, 30, 10, 0, 15}},
    };
    static const int blurSizeId = Shader::PropertyToID("_BlurSize");
    for (const BlurCase& c : cases) {
        const auto source = RenderTexture::Create(c.width, c.height, 0, RenderTextureFormat::R8);
        const auto destination =
            RenderTexture::Create(c.width, c.height, 0, RenderTextureFormat::R8);
        source->Pixels() = c.source;
        const auto material = Material::Create("Blur");
        material->SetFloat(blurSizeId, c.radius);
        Graphics::Blit(*source, *destination, *material, c.pass);
        EXPECT_EQ(destination->Pixels(), c.expected)
            << c.width << "x" << c.height << " pass " << c.pass << " radius " << c.radius;
    }
}

// A stamp's blur redone around it gives the view a blur of the whole mask would: the two passes
// of a 64-pixel mask onto a 24-pixel view, stamps in the middle, across an edge and in a corner,
// and the first again, which changes no pixel and redoes nothing.
TEST_F(GraphicsBlurTest, ABlurRedoneAroundAStampEqualsTheWholeBlur) {
    static const int blurSizeId = Shader::PropertyToID("_BlurSize");
    const auto material = Material::Create("Blur");
    material->SetFloat(blurSizeId, 3);
    const auto mask = RenderTexture::Create(64, 64, 0, RenderTextureFormat::R8);
    std::uint32_t seed = 7;
    for (std::uint8_t& pixel : mask->Pixels()) {
        seed = seed * 1664525u + 1013904223u;
        pixel = static_cast<std::uint8_t>(seed >> 24);
    }
    const auto temp = RenderTexture::Create(24, 24, 0, RenderTextureFormat::R8);
    const auto view = RenderTexture::Create(24, 24, 0, RenderTextureFormat::R8);
    Graphics::Blit(*mask, *temp, *material, 0);
    Graphics::Blit(*temp, *view, *material, 1);
    const auto blot = Texture2D::Create("Blot", 0, 0, TextureFormat::R8);
    const Graphics::PixelMatrix matrix{0, 64, 0, 64};
    const Rect stamps[] = {{20, 30, 9, 7}, {-4, 50, 10, 20}, {58, -3, 9, 9}, {20, 30, 9, 7}};
    for (const Rect& stamp : stamps) {
        const bool again = &stamp == &stamps[3];
        const Graphics::PixelRect drawn = Graphics::DrawTexture(*mask, matrix, stamp, *blot);
        ASSERT_EQ(drawn.IsEmpty(), again) << "stamp at " << stamp.x << ", " << stamp.y;
        const Graphics::PixelRect blurred = Graphics::Blit(*mask, *temp, *material, 0, drawn);
        (void)Graphics::Blit(*temp, *view, *material, 1, blurred);

        const auto wholeTemp = RenderTexture::Create(24, 24, 0, RenderTextureFormat::R8);
        const auto wholeView = RenderTexture::Create(24, 24, 0, RenderTextureFormat::R8);
        Graphics::Blit(*mask, *wholeTemp, *material, 0);
        Graphics::Blit(*wholeTemp, *wholeView, *material, 1);
        EXPECT_EQ(view->Pixels(), wholeView->Pixels()) << "stamp at " << stamp.x << ", " << stamp.y;
    }
}

}  // namespace
}  // namespace Engine
