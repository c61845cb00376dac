/*
 * Covers the outcomes of SpriteExtensions::ToTexture: the sprite's own texture, none for a null
 * sprite, and none for a sprite created without a texture.
 */
#include "extensions/core/sprite_extensions.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"

namespace Tarn::Extensions {
namespace SpriteExtensionsTests {

// Base order matters: SceneTest is constructed before ::testing::Test and destroyed after it.
class SpriteExtensionsTest : public Engine::Testing::SceneTest, public ::testing::Test {};

TEST_F(SpriteExtensionsTest, ASpriteGivesItsTextureAndNoSpriteNone) {
    const auto texture = Engine::Texture2D::Create("flag_pattern", 16, 16);
    const auto sprite = Engine::Sprite::Create("flag_pattern", texture, {0, 0, 16, 16}, {});
    EXPECT_EQ(SpriteExtensions::ToTexture(sprite.Get()), texture);
    EXPECT_FALSE(SpriteExtensions::ToTexture(nullptr));
    // A sprite without a picture of its own gives none either.
    EXPECT_FALSE(SpriteExtensions::ToTexture(Engine::Sprite::Create("blank", {0, 0, 4, 4}).Get()));
}

}  // namespace SpriteExtensionsTests
}  // namespace Tarn::Extensions
