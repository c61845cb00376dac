/*
 * Does the graphics work on the CPU, on pictures of one byte per pixel. Plain blits scale by the
 * nearest pixel, material blits apply one axis of a box blur, and DrawTexture lowers pixels
 * towards a picture's values. Material blits and mesh draws are also recorded in process-wide
 * lists, which the Take functions hand over and empty. Shader globals live beside them, keyed by
 * property id, and a process reset discards all of this state together.
 */
#include "platform/engine/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "platform/engine/shader.h"
#include "platform/runtime/process_resets.h"

namespace Engine::Graphics {
namespace {

struct Globals {
    std::unordered_map<int, int> ints;
    std::unordered_map<int, std::vector<Vector4>> vectorArrays;
    std::vector<MeshDraw> meshDraws;
    std::vector<MaterialBlit> materialBlits;
};

// Bounds the blit record of a run in which no test takes it.
constexpr std::size_t kMaxMaterialBlits = 256;

Globals& GetGlobals() {
    static Globals globals;
    return globals;
}

RUNTIME_PROCESS_RESET(Engine, [] { GetGlobals() = Globals{}; });

// Pictures are stored row by row: x 3, y 2 in a picture 10 wide is index 23. The casts come first
// so that the product is computed in size_t and not in int.
std::size_t PixelIndex(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
           + static_cast<std::size_t>(x);
}

// The nearest source pixel of a destination pixel when the pictures have different sizes.
int Nearest(int destination, int destinationSize, int sourceSize) {
    // Maps the destination pixel's centre, (d + 0.5) * source / destination, with both sides
    // doubled to stay in whole numbers. Shrinking 4 pixels to 2, destination 0 takes 1 * 4 / 4 = 1
    // and destination 1 takes 3 * 4 / 4 = 3.
    const int scaled = static_cast<int>((static_cast<long long>(destination) * 2 + 1) * sourceSize
                                        / (static_cast<long long>(destinationSize) * 2));
    return std::clamp(scaled, 0, sourceSize - 1);
}

// The source picture scaled to width x height by the nearest pixel; empty when either side has
// no pixels.
std::vector<std::uint8_t> Scaled(const std::vector<std::uint8_t>& source, int sourceWidth,
                                 int sourceHeight, int width, int height) {
    if (source.empty() || sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) {
        return {};
    }
    if (sourceWidth == width && sourceHeight == height) {
        return source;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width)
                                     * static_cast<std::size_t>(height));
    // Every row takes its pixels from the same source columns.
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        columns[static_cast<std::size_t>(x)] = Nearest(x, width, sourceWidth);
    }
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row =
            &source[PixelIndex(0, Nearest(y, height, sourceHeight), sourceWidth)];
        std::uint8_t* out = &pixels[PixelIndex(0, y, width)];
        for (int x = 0; x < width; ++x) {
            out[x] = row[columns[static_cast<std::size_t>(x)]];
        }
    }
    return pixels;
}

// The scaled picture is built in a vector of its own before it replaces the destination's, so
// source and destination may be the same texture. If either side has no pixels the destination
// stays as it was.
void ScaledCopy(const std::vector<std::uint8_t>& source, int sourceWidth, int sourceHeight,
                RenderTexture& destination) {
    if (destination.Pixels().empty()) {
        return;
    }
    std::vector<std::uint8_t> pixels =
        Scaled(source, sourceWidth, sourceHeight, destination.Width(), destination.Height());
    if (!pixels.empty()) {
        destination.Pixels() = std::move(pixels);
    }
}

}  // namespace

void Blit(const RenderTexture& source, RenderTexture& destination) {
    ScaledCopy(source.Pixels(), source.Width(), source.Height(), destination);
}

void Blit(const Texture2D& source, RenderTexture& destination) {
    ScaledCopy(source.Pixels(), source.Width(), source.Height(), destination);
}

namespace {

void RecordMaterialBlit(const RenderTexture& source, const RenderTexture& destination,
                        const Material& material, int pass) {
    std::vector<MaterialBlit>& blits = GetGlobals().materialBlits;
    // At 256 entries the oldest goes before the new one is added, so the record keeps the latest
    // blits in the order they were made.
    if (blits.size() >= kMaxMaterialBlits) {
        blits.erase(blits.begin());
    }
    blits.push_back({&source, &destination, pass, Material::Create(material)});
}

// Rounds the property to a whole number of pixels, so 2.5 becomes 3, and turns negative values
// into 0. With radius 0 the window is a single pixel and the blur is a plain scaled copy.
int BlurRadius(const Material& material) {
    static const int blurSizeId = Shader::PropertyToID("_BlurSize");
    return std::max(0, static_cast<int>(std::lround(material.GetFloat(blurSizeId))));
}

// A box filter along one axis (x for pass 0, y otherwise) of the source scaled to the
// destination by the nearest pixel, written into the destination's pixels of `region`: each is
// the mean of the pixels within the radius on its line, the window cut at the picture's edges.
// The window's sum slides along the line, so a pass costs the same whatever the radius.
void BoxBlur(const std::vector<std::uint8_t>& source, int sourceWidth, int sourceHeight,
             RenderTexture& destination, int pass, int radius, const PixelRect& region) {
    // Source positions are worked out once for each column and row, because the loops below read
    // the same ones many times. The source must not be the destination's own vector: pixels are
    // written while later windows still read from it.
    const int width = destination.Width();
    const int height = destination.Height();
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        columns[static_cast<std::size_t>(x)] = Nearest(x, width, sourceWidth);
    }
    std::vector<int> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<std::size_t>(y)] = Nearest(y, height, sourceHeight);
    }
    const auto scaled = [&](int x, int y) {
        return source[PixelIndex(columns[static_cast<std::size_t>(x)],
                                 rows[static_cast<std::size_t>(y)], sourceWidth)];
    };
    const bool alongX = pass == 0;
    const int length = alongX ? width : height;
    const int from = alongX ? region.fromX : region.fromY;
    const int to = alongX ? region.toX : region.toY;
    std::vector<std::uint8_t>& pixels = destination.Pixels();
    // A line is a row of the region when blurring along x and a column otherwise. The window may
    // read beyond the region, up to the edges of the picture, but writes stay inside it.
    for (int line = alongX ? region.fromY : region.fromX; line < (alongX ? region.toY : region.toX);
         ++line) {
        const auto value = [&](int i) {
            return alongX ? scaled(i, line) : scaled(line, i);
        };
        const auto out = [&](int i) -> std::uint8_t& {
            return alongX ? pixels[PixelIndex(i, line, width)] : pixels[PixelIndex(line, i, width)];
        };
        // Starts with the whole window of the first pixel to be written, which need not lie at the
        // picture's edge when the region is a part of it.
        int sum = 0;
        for (int i = std::max(0, from - radius); i < std::min(length - 1, from + radius) + 1; ++i) {
            sum += value(i);
        }
        for (int i = from; i < to; ++i) {
            const int low = std::max(0, i - radius);
            const int high = std::min(length - 1, i + radius);
            out(i) = static_cast<std::uint8_t>(sum / (high - low + 1));
            if (i + radius + 1 < length) {
                sum += value(i + radius + 1);
            }
            if (i - radius >= 0) {
                sum -= value(i - radius);
            }
        }
    }
}

// Nearest clamps to 0 .. sourceSize - 1, which needs a source side of at least 1, and the blur
// reads source bytes without checking for an empty vector.
bool CanBlur(const RenderTexture& source, const RenderTexture& destination) {
    return !destination.Pixels().empty() && !source.Pixels().empty() && source.Width() > 0
           && source.Height() > 0;
}

}  // namespace

// Blurs the whole destination along the axis that the pass selects. The call is recorded even when
// there are no pixels to work on, so a picture without pixels still shows up in TakeMaterialBlits.
void Blit(const RenderTexture& source, RenderTexture& destination, const Material& material,
          int pass) {
    RecordMaterialBlit(source, destination, material, pass);
    if (!CanBlur(source, destination)) {
        return;
    }
    // A copy: the source may be the destination.
    const std::vector<std::uint8_t> copy = source.Pixels();
    BoxBlur(copy, source.Width(), source.Height(), destination, pass, BlurRadius(material),
            {0, 0, destination.Width(), destination.Height()});
}

// Redoes a blur pass just where a change of the source can show. Pixels outside the returned
// region keep their old values, so the destination must already hold this pass of the earlier
// source, made with the same radius. The returned region can serve as `changed` for a following
// pass that reads this destination.
PixelRect Blit(const RenderTexture& source, RenderTexture& destination, const Material& material,
               int pass, const PixelRect& changed) {
    RecordMaterialBlit(source, destination, material, pass);
    // The partial pass reads the source in place, so a texture blurred onto itself goes through
    // the whole-picture blit, which works from a copy.
    if (!CanBlur(source, destination) || changed.IsEmpty() || &source == &destination) {
        if (&source == &destination) {
            Blit(source, destination, material, pass);
            return {0, 0, destination.Width(), destination.Height()};
        }
        return {};
    }
    const int width = destination.Width();
    const int height = destination.Height();
    // The destination pixels whose nearest source pixel is among the changed ones, with a pixel
    // to spare for the rounding, then every pixel whose window reaches them.
    const auto scale = [](int at, int sourceSize, int size) {
        // Multiplies before dividing, in long long, so that no precision is lost early and the
        // product does not overflow an int.
        return static_cast<int>(static_cast<long long>(at) * size / sourceSize);
    };
    const int radius = BlurRadius(material);
    const int alongX = pass == 0 ? radius : 0;
    const int alongY = pass == 0 ? 0 : radius;
    // The window lies along one axis, so the radius widens the region on that axis alone. For a
    // change of columns 20 to 30 in a source 100 wide, a destination 50 wide and radius 3 in pass
    // 0, the region runs from 10 - 1 - 3 = 6 to 15 + 2 + 3 = 20, the end excluded.
    const PixelRect region{
        std::max(0, scale(changed.fromX, source.Width(), width) - 1 - alongX),
        std::max(0, scale(changed.fromY, source.Height(), height) - 1 - alongY),
        std::min(width, scale(changed.toX, source.Width(), width) + 2 + alongX),
        std::min(height, scale(changed.toY, source.Height(), height) + 2 + alongY)};
    if (!region.IsEmpty()) {
        BoxBlur(source.Pixels(), source.Width(), source.Height(), destination, pass, radius,
                region);
    }
    return region;
}

// Draws the picture into the rectangle by keeping the lower of the old and new value for each
// pixel, so overlapping draws add up to their minimum and repeating a draw changes nothing more.
// The matrix gives the world range that the target's width and height cover.
PixelRect DrawTexture(RenderTexture& target, const PixelMatrix& matrix, const Rect& rect,
                      const Texture2D& picture) {
    const int width = target.Width();
    const int height = target.Height();
    std::vector<std::uint8_t>& pixels = target.Pixels();
    const float spanX = matrix.right - matrix.left;
    const float spanY = matrix.top - matrix.bottom;
    // Zero spans and zero sides are refused because each is divided by further down.
    if (pixels.empty() || spanX == 0 || spanY == 0 || rect.width == 0 || rect.height == 0) {
        return {};
    }
    // The rectangle's corners in pixels; a backwards matrix swaps them.
    const float x0 = (rect.XMin() - matrix.left) / spanX * static_cast<float>(width);
    const float x1 = (rect.XMax() - matrix.left) / spanX * static_cast<float>(width);
    const float y0 = (rect.YMin() - matrix.bottom) / spanY * static_cast<float>(height);
    const float y1 = (rect.YMax() - matrix.bottom) / spanY * static_cast<float>(height);
    // Sorting the corners lets the loops run upwards under a backwards matrix too. As u and v are
    // measured from the lower corner, the picture itself is not mirrored.
    const float minX = std::min(x0, x1);
    const float maxX = std::max(x0, x1);
    const float minY = std::min(y0, y1);
    const float maxY = std::max(y0, y1);
    const int fromX = std::max(0, static_cast<int>(std::floor(minX)));
    const int toX = std::min(width, static_cast<int>(std::ceil(maxX)));
    const int fromY = std::max(0, static_cast<int>(std::floor(minY)));
    const int toY = std::min(height, static_cast<int>(std::ceil(maxY)));
    const std::vector<std::uint8_t>& source = picture.Pixels();
    // The bounds start swapped so that the first lowered pixel sets them: for columns 20 to 40, a
    // hit at x = 25 gives min(40, 25) = 25 and max(20, 26) = 26.
    PixelRect changed{toX, toY, fromX, fromY};
    for (int y = fromY; y < toY; ++y) {
        const float v = (static_cast<float>(y) + 0.5f - minY) / (maxY - minY);
        for (int x = fromX; x < toX; ++x) {
            std::uint8_t& pixel = pixels[PixelIndex(x, y, width)];
            if (pixel == 0) {
                continue;  // cleared already: where the hero has been, most of the blot is
            }
            const float u = (static_cast<float>(x) + 0.5f - minX) / (maxX - minX);
            std::uint8_t value;
            if (!source.empty()) {
                // A pixel partly covered by the rectangle can have its centre outside it, which
                // puts u below 0 or above 1; the clamp then takes the picture's border pixel.
                const int sx = std::clamp(static_cast<int>(u * static_cast<float>(picture.Width())),
                                          0, picture.Width() - 1);
                const int sy =
                    std::clamp(static_cast<int>(v * static_cast<float>(picture.Height())), 0,
                               picture.Height() - 1);
                value = source[PixelIndex(sx, sy, picture.Width())];
            } else {
                // std::hypot and std::lround, written out: the blot is drawn every frame the
                // hero moves, and the two calls were most of its time. In double, as the
                // library computes a float's hypotenuse, so every pixel keeps its value.
                const double du = u - 0.5f;
                const double dv = v - 0.5f;
                // A picture without pixels is drawn as a round blot: 0 at the centre, 1 at the
                // middle of a side, and more in the corners, which the clamp holds at 1. At u =
                // 0.75 and v = 0.5 the distance is 0.25 * 2 = 0.5, the shade 127.5 and the value
                // 128.
                const float distance = static_cast<float>(std::sqrt(du * du + dv * dv)) * 2.0f;
                const float shade = std::clamp(distance, 0.0f, 1.0f) * 255.0f;
                value = static_cast<std::uint8_t>(static_cast<double>(shade) + 0.5);
            }
            if (value < pixel) {
                pixel = value;
                changed = {std::min(changed.fromX, x), std::min(changed.fromY, y),
                           std::max(changed.toX, x + 1), std::max(changed.toY, y + 1)};
            }
        }
    }
    return changed.IsEmpty() ? PixelRect{} : changed;
}

// Copies the bytes, so later drawing into the source does not reach the texture. Without source
// pixels the texture keeps what Create gave it.
Ref<Texture2D> ReadPixels(const RenderTexture& source) {
    Ref<Texture2D> texture =
        Texture2D::Create(source.Name(), source.Width(), source.Height(), TextureFormat::R8);
    if (!source.Pixels().empty()) {
        texture->Pixels() = source.Pixels();
    }
    return texture;
}

void SetGlobalInt(int id, int value) {
    GetGlobals().ints[id] = value;
}

// An id that was never set reads as 0, just like one set to 0, and the lookup adds no entry.
int GetGlobalInt(int id) {
    const auto found = GetGlobals().ints.find(id);
    return found != GetGlobals().ints.end() ? found->second : 0;
}

// Replaces the whole array, so a shorter one leaves no old values at the end. The span must not
// view the array already stored under this id, because assign may overwrite or free it while
// reading.
void SetGlobalVectorArray(int id, std::span<const Vector4> values) {
    GetGlobals().vectorArrays[id].assign(values.begin(), values.end());
}

// The reference stays good when other ids are added, but its contents change with the next set of
// the same id, and a process reset ends it.
const std::vector<Vector4>& GetGlobalVectorArray(int id) {
    static const std::vector<Vector4> kEmpty;
    const auto found = GetGlobals().vectorArrays.find(id);
    return found != GetGlobals().vectorArrays.end() ? found->second : kEmpty;
}

// Reads the colour at the time of the call, so the record keeps it even if the material's colour
// changes before the draws are taken. The list grows until TakeMeshDraws or a process reset
// empties it.
void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material) {
    if (!mesh || !material) {
        return;
    }
    static const int colorId = Shader::PropertyToID("_Color");
    GetGlobals().meshDraws.push_back({mesh, matrix, material, material->GetColor(colorId)});
}

std::vector<MaterialBlit> TakeMaterialBlits() {
    // Hands the list to the caller and leaves an empty one behind, so each blit is taken at most
    // once.
    return std::exchange(GetGlobals().materialBlits, {});
}

std::vector<MeshDraw> TakeMeshDraws() {
    std::vector<MeshDraw> draws;
    draws.swap(GetGlobals().meshDraws);
    return draws;
}

}  // namespace Engine::Graphics
