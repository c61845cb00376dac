#pragma once

// Drawing between textures. The stand-in works on the pixels of single-channel (R8) textures on
// the CPU, so what a mask would show can be read back in tests:
// - Blit copies a picture onto a texture of any size, scaling by the nearest pixel;
// - a blit through a material runs the stand-in's one material pass: a box blur along x (pass 0)
//   or y (pass 1) over the material's "_BlurSize" pixels of the destination;
// - DrawTexture draws a picture into a rectangle given in the units of a pixel matrix that maps
//   (left..right, bottom..top) onto the target, keeping the darker value of each pixel; a
//   picture without pixels draws a radial falloff (black at the centre, white at the edge);
// - the shaders' global values are kept for tests to read;
// - each blit through a material is recorded with a copy of the material as it was (the last
//   256 blits, until a test takes the record), since textures without pixels show nothing;
// - DrawMesh draws a mesh once more with a material at a matrix; the stand-in only records each
//   draw (with the material's colour at that moment) until a test takes the record.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/material.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/mesh.h"
#include "platform/engine/rect.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector4.h"

namespace Engine::Graphics {

void Blit(const RenderTexture& source, RenderTexture& destination);
void Blit(const Texture2D& source, RenderTexture& destination);
void Blit(const RenderTexture& source, RenderTexture& destination, const Material& material,
          int pass);

// Pixels x in [fromX, toX) and y in [fromY, toY) of a texture; empty when either range is.
struct PixelRect {
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;

    bool IsEmpty() const { return fromX >= toX || fromY >= toY; }
};

// The material pass again after the source's `changed` pixels changed, redoing only the
// destination pixels that read them: the rest keep what the same pass over the same source gave
// them before, which the caller ran. The destination's pixels redone.
PixelRect Blit(const RenderTexture& source, RenderTexture& destination, const Material& material,
               int pass, const PixelRect& changed);

struct MaterialBlit {
    // Identities only: the textures may be gone by the time a test reads the record.
    const RenderTexture* source = nullptr;
    const RenderTexture* destination = nullptr;
    int pass = 0;
    // A copy, with the values the blit ran with.
    Ref<Material> material;
};

// The blits through a material since the last call, oldest first; the record is emptied.
std::vector<MaterialBlit> TakeMaterialBlits();

// The world-to-pixel mapping of GL's pixel matrix: x from left to right, y from bottom to top
// span the target (either may run backwards).
struct PixelMatrix {
    float left = 0;
    float right = 1;
    float bottom = 0;
    float top = 1;
};

// The target's pixels the drawing changed (empty when it changed none: a stamp where the hero has
// been already, so the blur over it need not be redone).
PixelRect DrawTexture(RenderTexture& target, const PixelMatrix& matrix, const Rect& rect,
                      const Texture2D& picture);

// A new R8 texture with the render texture's pixels.
Ref<Texture2D> ReadPixels(const RenderTexture& source);

void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material);

struct MeshDraw {
    Ref<Mesh> mesh;
    Matrix4x4 matrix;
    Ref<Material> material;
    // The material's "_Color" when drawn.
    Color color;
};

// The draws since the last call, oldest first; the record is emptied.
std::vector<MeshDraw> TakeMeshDraws();

void SetGlobalInt(int id, int value);
int GetGlobalInt(int id);
void SetGlobalVectorArray(int id, std::span<const Vector4> values);
// Empty until set.
const std::vector<Vector4>& GetGlobalVectorArray(int id);

}  // namespace Engine::Graphics
