// The one member of CRuleImage that needs picture files, which effects/ cannot read.

#include "effects/rule_image.h"
#include "graphics/surface/surface_handle.h"

namespace miravune {

bool CRuleImage::Load(const std::string& path, int width, int height) {
    Release();
    CSurface picture;
    return picture.Load(path, 24) && CreateFromSurface(&picture, width, height);
}

}  // namespace miravune
