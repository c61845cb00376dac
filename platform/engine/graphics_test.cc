#include "platform/engine/graphics.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/shader.h"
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

}  // namespace
}  // namespace Engine
