#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "host/geometry.h"
#include "sample/kit/paint.h"

typedef struct _cairo cairo_t;

namespace miravune::sample {

constexpr SIZE kScreen{800, 600};

enum class Blend {
    Over,
    Light,  // brightens what is there
    Atop,   // only where something is drawn already
    Erase,
};

// A picture with transparency, drawn with smooth edges; it starts clear. One thread at a time.
class Picture {
public:
    using Drawing = std::function<void()>;

    explicit Picture(SIZE size);

    SIZE Size() const { return m_Size; }
    Box Bounds() const { return BoxOf(m_Size); }

    // Covers the whole picture.
    void Wash(const Paint& paint, Blend blend = Blend::Over);
    void Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over);
    void Stroke(const Shape& shape, const Paint& paint, double width);
    // A blurred fill, for shadows and halos. It reaches about `blur` pixels beyond the shape.
    void Haze(const Shape& shape, Color color, double blur, Blend blend = Blend::Over);
    // A round light that dies away towards `radius`.
    void Glow(Point center, double radius, Color color);
    void Draw(const Picture& other, Point at = {}, double opacity = 1);

    // These hold for whatever `drawing` draws on this picture.
    void Inside(const Shape& shape, const Drawing& drawing);
    void Placed(Point origin, double scale, const Drawing& drawing) { Placed(origin, scale, 0, drawing); }
    void Placed(Point origin, double scale, double turns, const Drawing& drawing);
    // Draws twice, the second time mirrored about x = 0.
    void BothSides(const Drawing& drawing);

    void Blur(double reach);
    // Multiplies every colour by `light`, and keeps the transparency.
    void Tint(Color light);
    Picture Resized(SIZE size) const;

    // 0xAARRGGBB, with the colours multiplied by alpha; the top row comes first.
    std::span<uint32_t> Pixels();
    std::span<const uint32_t> Pixels() const;

private:
    SIZE m_Size;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_pCairo;
};

}  // namespace miravune::sample
