/*
 * Checks that pixels survive a trip through PNG data and that refused data changes nothing in the
 * target. Both tests make their PNG with EncodeToPNG, so the loader is tried on the encoder's own
 * output.
 */
#include "platform/engine/image_conversion.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

class ImageConversionTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

TEST_F(ImageConversionTest, ASingleChannelPictureComesBackPixelForPixel) {
    const auto picture = Texture2D::Create("Mask", 3, 2, TextureFormat::R8);
    // Six different values over two rows, so swapped rows or columns would show.
    picture->Pixels() = {0, 10, 20, 200, 250, 255};
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*picture);
    ASSERT_GT(png.size(), 8u);
    // A PNG signature is eight bytes long, with the letters P, N, G from its second byte on.
    EXPECT_EQ(png[1], 'P');

    // The target starts without pixels, so its size can only come from the file.
    const auto read = Texture2D::Create("Read", 0, 0, TextureFormat::R8);
    ASSERT_TRUE(ImageConversion::LoadImage(*read, png, 4));
    EXPECT_EQ(read->Width(), 3);
    EXPECT_EQ(read->Height(), 2);
    EXPECT_EQ(read->Pixels(), picture->Pixels());
}

TEST_F(ImageConversionTest, DataThatIsNoPictureOrTooLargeLeavesTheTextureAsItWas) {
    const auto wide = Texture2D::Create("Wide", 5, 1, TextureFormat::R8);
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*wide);
    const std::string text = "not a picture";
    const std::vector<std::uint8_t> garbage(text.begin(), text.end());
    std::vector<std::uint8_t> torn = png;
    torn.resize(torn.size() / 2);

    const std::vector<std::uint8_t>* const inputs[] = {&garbage, &torn, &png};
    for (const std::vector<std::uint8_t>* data : inputs) {
        // Each input gets a fresh target whose size and pixels differ from the PNG's.
        const auto target = Texture2D::Create("Kept", 2, 2, TextureFormat::R8);
        target->Pixels() = {1, 2, 3, 4};
        EXPECT_FALSE(ImageConversion::LoadImage(*target, *data, 4));  // 5 wide is over 4
        EXPECT_EQ(target->Width(), 2);
        EXPECT_EQ(target->Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    }
}

}  // namespace
}  // namespace Engine
