#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace Engine {

/// A picture asset (SVG, PNG or JPEG), or none. Cheap to copy; the back end rasterises it when it is first drawn.
class Sprite {
public:
    struct Info {
        std::string path;
        std::string file;
        Vec2 size;
        /// The borders that do not stretch, from an SVG's `data-slice`.
        Insets slice;
        /// Repeats instead of stretching, from an SVG's `data-tile`.
        bool tile = false;
    };

    /// None when there is no such asset.
    static Sprite Find(std::string_view path);
    /// The same for one that must exist: a missing one is logged as a fault.
    static Sprite Load(std::string_view path);
    static Sprite FromFile(const std::string& file);
    static void ReleaseUnused();

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const Sprite&) const = default;
    const Info* operator->() const { return info.get(); }
    /// The last part of the path; empty for none.
    std::string Name() const;

private:
    std::shared_ptr<const Info> info;
};

}  // namespace Engine
