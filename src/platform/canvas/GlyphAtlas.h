#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Texture.h"

namespace Engine {

/// One texture that glyph pictures are packed into, row by row. It doubles when it is full, up to a limit.
class GlyphAtlas {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit GlyphAtlas(int maxSide);

    const std::shared_ptr<Engine::Texture>& Texture() const { return mTexture; }
    /// Changes whenever texture coordinates that were handed out stop being right.
    std::uint32_t Generation() const { return mGeneration; }

    /// Finds room, with a clear pixel all around it. Nothing when the atlas is full at its largest.
    std::optional<Place> Reserve(int width, int height);
    void Clear();

private:
    struct Row {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Row* FindRow(int width, int height);
    void Grow();

    int mMaxSide;
    std::shared_ptr<Engine::Texture> mTexture;
    std::vector<Row> mRows;
    std::uint32_t mGeneration = 0;
};

}  // namespace Engine
