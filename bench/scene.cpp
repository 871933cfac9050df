// Updating and drawing a scene's layers for one frame.

#include <array>

#include "areas.h"
#include "game/app/screen.h"
#include "graphics/draw/picture_stage.h"
#include "graphics/surface/dirty_surface.h"
#include "measure.h"

namespace miravune::bench {
namespace {

// A stage under as many small sprites as a full message has glyphs.
struct Scene {
    Scene() {
        screen.Create(kScreenSize.cx, kScreenSize.cy, 32);
        stage.Create(kScreenSize.cx, kScreenSize.cy);
        layers.AddOnTop(&stage);
        for (int i = 0; CSprite & glyph : glyphs) {
            glyph.Create(24, 24);
            // Four rows of 30 that touch side by side: glyph 50 is in column 20 of row 1, at x =
            // 40 + 20 * 24 = 520 and y = 460 + 28 = 488.
            glyph.MoveTo(40 + i % 30 * 24, 460 + i / 30 * 28);
            layers.AddOnTop(&glyph);
            ++i;
        }
        // The first draw of the new layers happens here, outside the timing.
        layers.DrawDirty(&screen);
    }

    CDirtySurface screen;
    CPictureStage stage;
    std::array<CSprite, 120> glyphs;
    // Declared last so that it is destroyed first, while the stage and glyphs whose addresses it
    // was given still exist.
    CLayerManager layers;
};

void AddFrame(const std::string& name, void (*change)(Scene&), const std::string& limit = {}) {
    const auto run = [change](State& state) {
        Scene scene;
        int64_t pixels = 0;
        Time(state, [&] {
            // The sum below reads this list, so rectangles left from the previous frame would be
            // counted again.
            scene.screen.GetDirtyRectList()->Clear();
            change(scene);
            scene.layers.Update();
            scene.layers.DrawDirty(&scene.screen);
            for (const RECT& rect : *scene.screen.GetDirtyRectList()) pixels += rect.Width() * rect.Height();
        });
        ShowPixels(state, pixels);
    };
    Add(name, run, limit);
}

}  // namespace

void AddScene() {
    AddFrame(
        "scene/unchanged", [](Scene&) {}, "0 pixels");
    AddFrame("scene/one_glyph", [](Scene& scene) { scene.glyphs[50].Invalidate(); });
    AddFrame("scene/whole", [](Scene& scene) { scene.layers.Invalidate(); });
    // Commits anew before every frame, so each one timed is the first after a commit.
    AddFrame("scene/commit", [](Scene& scene) { scene.stage.Commit(TransitionMode::CrossFade, 30); });
    AddFrame("scene/cut", [](Scene& scene) { scene.stage.Commit(TransitionMode::None, 0); });
}

}  // namespace miravune::bench
