#pragma once

#include <string>

#include "engine/drawing/DrawList.h"

namespace Engine {

/// An open movie file.
class MovieSurface : public Surface {
public:
    /// The picture to show, in seconds from the start. It only ever grows, and costs nothing until it is drawn.
    double time = 0;

    virtual Vec2 Size() const = 0;
    /// In seconds.
    virtual double Length() const = 0;
    /// Pictures a second.
    virtual double Rate() const = 0;
    /// The file turned out to be damaged.
    virtual bool Failed() const = 0;
};

/// A laid-out web page. Its positions are canvas units right and down from its top left corner.
class PageSurface : public Surface {
public:
    /// How far the page is moved up.
    float scroll = 0;

    /// Takes in the pictures and style sheets that have arrived, and fits the page to a view. True if it changed.
    virtual bool Update(Vec2 viewSize) = 0;
    virtual float Height() const = 0;
    /// The target of the link at that point, as the page writes it; empty for none.
    virtual std::string LinkAt(Vec2 point) = 0;
};

}  // namespace Engine
