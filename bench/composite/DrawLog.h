#pragma once

// The file in which the recorder notes, in order, every call by which a program draws and shows its frames, and from
// which the compositing bench plays them again. Each record is a tag and its fields, in the machine's byte order.

#include <cstdint>
#include <cstdio>
#include <vector>

namespace DrawLog {

enum class Tag : uint32_t {
    /// id, format, access, width, height
    CreateTexture = 1,
    /// id, x, y, width, height, then width × height pixels of 0xAARRGGBB
    UpdateTexture,
    /// id
    DestroyTexture,
    /// id, blend mode
    TextureBlend,
    /// id, scale mode
    TextureScale,
    /// blend mode
    DrawBlend,
    /// the colour's four bytes, packed
    DrawColor,
    /// texture id (0 for none), vertex count, the vertices, index count, the indices
    Geometry,
    /// texture id, whether a source is given, the source, whether a destination is given, the destination
    Copy,
    /// whether a rectangle is given, the rectangle
    Clip,
    Viewport,
    /// texture id (0 for the window)
    Target,
    Clear,
    /// whether a rectangle is given, the rectangle
    ReadPixels,
    /// nanoseconds of the monotonic clock
    Present,
    /// nanoseconds, then x, y, width, height, counted from the window's lower left
    CopyPart,
    /// x, y, width, height, then the pixels
    PutImage,
    /// nanoseconds
    Flush,
};

struct Box {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

/// One vertex as the renderer takes it.
struct Vertex {
    float x;
    float y;
    uint8_t color[4];
    float u;
    float v;
};
static_assert(sizeof(Vertex) == 20);

class Writer {
public:
    explicit Writer(std::FILE* file) : file(file) {}
    template <class Value>
    void Put(const Value& value) {
        std::fwrite(&value, sizeof(Value), 1, file);
    }
    void Bytes(const void* data, size_t size) { std::fwrite(data, 1, size, file); }

private:
    std::FILE* file;
};

class Reader {
public:
    explicit Reader(std::FILE* file) : file(file) {}
    template <class Value>
    bool Get(Value& value) {
        return std::fread(&value, sizeof(Value), 1, file) == 1;
    }
    template <class Value>
    Value Take() {
        Value value{};
        Get(value);
        return value;
    }
    bool Bytes(void* data, size_t size) { return std::fread(data, 1, size, file) == size; }

private:
    std::FILE* file;
};

}  // namespace DrawLog
