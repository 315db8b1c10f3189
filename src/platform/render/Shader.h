#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/ShaderProperties.h"

namespace Engine {

/// A shader's property gives one by its number.
enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };
BOOST_DESCRIBE_ENUM(BlendFactor, Zero, One, SourceAlpha, OneMinusSourceAlpha)

/// Stamps the pixels that a pass draws with a number, in the stencil buffer.
struct StencilStamp {
    int reference = 0;
    /// The property that holds the number instead.
    std::string referenceFrom;
    /// Leaves out the pixels that have that stamp already, so that triangles which overlap draw a pixel once.
    bool drawsOnce = false;
};
BOOST_DESCRIBE_STRUCT(StencilStamp, (), (reference, referenceFrom, drawsOnce))

/// How the pixels of one pass meet those that are there.
struct ShaderPass {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    /// The properties that hold the numbers of those two instead.
    std::string sourceFrom;
    std::string destinationFrom;
    bool writesColor = true;
    bool testsDepth = false;
    bool writesDepth = false;
    /// Leaves out the triangles that run anticlockwise on screen.
    bool cullsBack = false;
    std::optional<StencilStamp> stencil;
};
BOOST_DESCRIBE_STRUCT(ShaderPass, (),
                      (source, destination, sourceFrom, destinationFrom, writesColor, testsDepth, writesDepth,
                       cullsBack, stencil))

struct ShaderHeader {
    std::string name;
    std::vector<std::string> keywords;
    std::vector<ShaderPass> passes{1};
    ShaderProperties defaults;
};
BOOST_DESCRIBE_STRUCT(ShaderHeader, (), (name, keywords, passes, defaults))

/// A ".shader" file: GLSL ES 3.00 without its version line, opening with a comment that holds a `ShaderHeader` in JSON.
/// The text is compiled once with VERTEX defined and once with FRAGMENT, and with PASS as the number of the pass and
/// each keyword that is on. A variant is compiled when it is first needed; one that fails gives one error line, and
/// draws nothing.
class Shader final : public Asset {
public:
    /// One bit for each keyword of the header.
    using Variant = std::uint32_t;

    /// Throws `Base::FormatError` for a broken header.
    explicit Shader(std::string source);
    ~Shader() override;

    /// A shader that is loaded or built in, by the name in its header; or null. A built-in one whose file is named for
    /// a part of that name is found without reading the others.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Compiles every such shader without keywords, and with each one of its keywords.
    static void WarmUpAll();

    int PassCount() const { return static_cast<int>(mHeader.passes.size()); }
    /// Keywords that the header does not list count for nothing.
    Variant VariantOf(std::span<const std::string> keywords) const;
    /// Compiles every pass of the variant. Does nothing without a display.
    void WarmUp(Variant variant);
    /// The passes of variants that have been compiled with success.
    int CompiledCount() const;

    /// Sets up a pass for drawing, and returns whether it can draw. A uniform takes its value from the first of
    /// `properties` that has one, or else from the defaults; without any it is zero, or a white texture. Throws
    /// std::out_of_range for a pass that the shader lacks.
    bool Use(int pass, Variant variant, std::initializer_list<const ShaderProperties*> properties);

private:
    class Program;

    Program& Compiled(int pass, Variant variant);

    std::string mSource;
    ShaderHeader mHeader;
    std::map<std::pair<int, Variant>, std::unique_ptr<Program>> mPrograms;
};

/// Shader variants to compile ahead of their first use. The shaders are the sub-objects of its ".shadervariants" file:
///
///     { "variants": [{ "shader": "asset:shaders/Blur.shader", "keywords": ["BOX"] }] }
class ShaderVariantCollection final : public Asset {
public:
    struct Entry {
        std::shared_ptr<Shader> shader;
        std::vector<std::string> keywords;
    };

    /// Throws std::invalid_argument for an entry without a shader.
    explicit ShaderVariantCollection(std::vector<Entry> entries);

    void WarmUp();

private:
    std::vector<Entry> mEntries;
};
BOOST_DESCRIBE_STRUCT(ShaderVariantCollection::Entry, (), (shader, keywords))

}  // namespace Engine
