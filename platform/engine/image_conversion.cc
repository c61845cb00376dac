/*
 * Turns R8 pixel rows into a grey PNG in memory and back through libpng's png_image calls.
 * Textures keep the bottom row first and PNG the top row first, so both directions pass a negative
 * stride, and a picture saved and loaded again is not flipped. The failure paths free the
 * png_image and return empty data or false.
 */
#include "platform/engine/image_conversion.h"

#include <cstddef>

#include <png.h>

namespace Engine::ImageConversion {

std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture) {
    const std::vector<std::uint8_t>& pixels = texture.Pixels();
    if (pixels.empty()) {
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.Width());
    image.height = static_cast<png_uint_32>(texture.Height());
    image.format = PNG_FORMAT_GRAY;
    // A negative stride writes the rows bottom-up, as textures keep them.
    const png_int_32 stride = -static_cast<png_int_32>(texture.Width());
    // The call without a buffer only finds the size needed; the second call fills a buffer of that
    // size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> data(size);
    if (!png_image_write_to_memory(&image, data.data(), &size, 0, pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return {};
    }
    data.resize(size);
    return data;
}

bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> data, int maxSide) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (data.empty() || !png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        png_image_free(&image);
        return false;
    }
    // The size is known from the header alone, so a picture that is too large is refused before
    // memory for its pixels is taken.
    if (image.width == 0 || image.height == 0 || maxSide <= 0
        || image.width > static_cast<png_uint_32>(maxSide)
        || image.height > static_cast<png_uint_32>(maxSide)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_GRAY;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width)
                                     * static_cast<std::size_t>(height));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), -static_cast<png_int_32>(width),
                               nullptr)) {
        png_image_free(&image);
        return false;
    }
    // The texture changes only here, after the whole picture was decoded.
    texture.Reinitialize(width, height, TextureFormat::R8);
    texture.Pixels() = std::move(pixels);
    return true;
}

}  // namespace Engine::ImageConversion
