/*
 * Reads a JSON header out of GLSL source, compiles each pass and keyword variant on demand, and
 * sets GL state and uniforms for a draw. Use is the main path: it applies the pass's state,
 * fetches the program through Compiled, then assigns the uniforms, with one lookup serving both
 * state and uniforms. Every Shader enters itself in a shared list, which Find and WarmUpAll walk.
 * Compiled programs, failed ones too, stay in mPrograms until their GL object is gone.
 */
#include "platform/render/Shader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <GLES3/gl3.h>

#include "base/Format.h"
#include "base/Immortal.h"
#include "base/Text.h"
#include "platform/engine/Console.h"
#include "platform/engine/Resources.h"

namespace Engine {
namespace {

// Takes a plain number because a shader property can supply it, so it may match no enumerator: 5
// gives GL_SRC_ALPHA, while 2 falls out of the switch and throws.
GLenum GlBlendFactor(int number) {
    switch (static_cast<BlendFactor>(number)) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    throw std::out_of_range(Base::Format("There is no blend factor {0}.", number));
}

std::vector<Shader*>& LoadedShaders() {
    static Base::Immortal<std::vector<Shader*>> shaders;
    return *shaders;
}

std::shared_ptr<Shader> FindLoaded(std::string_view name) {
    for (auto* shader : LoadedShaders()) {
        // The list does not own its shaders, so this skips one that no shared_ptr holds, or whose
        // last owner has just let go.
        if (shader->Name() == name && !shader->weak_from_this().expired()) return Base::Share(*shader);
    }
    return nullptr;
}

template <class Wanted>
void LoadBuiltInShaders(Wanted isWanted) {
    for (const auto& path : Resources::Source().Paths()) {
        if (path.ends_with(".shader") && isWanted(std::filesystem::path(path).stem().native())) {
            Base::RunReported([&] { Resources::Source().LoadFile(path); });
        }
    }
}

ShaderHeader ReadHeader(std::string_view source) {
    source = Base::Trim(source);
    // The search starts past the two opening characters, so that their asterisk can not also serve
    // as the start of the closing mark.
    const auto end = source.find("*/", 2);
    if (!source.starts_with("/*") || end == std::string_view::npos) {
        throw Base::FormatError("A shader opens with a comment that holds its header.");
    }
    auto header =
        Base::FromJson<ShaderHeader>(Base::JsonNode::Parse(source.substr(2, end - 2)), Base::StrictJsonContext());
    if (header.passes.empty() || header.keywords.size() > std::numeric_limits<Shader::Variant>::digits) {
        throw Base::FormatError("A shader has at least one pass, and at most 32 keywords.");
    }
    return header;
}

void Switch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

// get_if gives null for a null pointer as well as for another type, so an unset value and one of
// the wrong type both yield the fallback.
template <class Kind>
Kind ValueOr(const ShaderProperties::Value* value, Kind fallback) {
    const auto* held = std::get_if<Kind>(value);
    return held ? *held : fallback;
}

// Sets each of these states anew, on or off, because GL keeps what the previous pass left.
template <class Lookup>
void Apply(const ShaderPass& pass, Lookup lookUp) {
    // The property wins over the fixed number if it is named, set and a Vector4. Its x is clamped
    // and then truncated: 300 gives 255, 5.7 gives 5, and NaN gives 0 since fmax drops it.
    const auto byte = [&](auto fixed, const std::string& property) {
        const auto* held = property.empty() ? nullptr : std::get_if<Vector4>(lookUp(property));
        return held ? static_cast<int>(std::fmin(std::fmax(held->x, 0), 255)) : static_cast<int>(fixed);
    };
    const auto source = GlBlendFactor(byte(pass.source, pass.sourceFrom));
    const auto destination = GlBlendFactor(byte(pass.destination, pass.destinationFrom));
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Alpha is not weighted by itself, so what is drawn over something opaque stays opaque.
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
    // GL writes no depth while the test is off, so a pass that only writes depth turns it on and
    // lets everything through with GL_ALWAYS.
    Switch(GL_DEPTH_TEST, pass.testsDepth || pass.writesDepth);
    glDepthFunc(pass.testsDepth ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(pass.writesDepth);
    Switch(GL_CULL_FACE, pass.cullsBack);
    glFrontFace(GL_CW);
    glColorMask(pass.writesColor, pass.writesColor, pass.writesColor, pass.writesColor);
    Switch(GL_STENCIL_TEST, pass.stencil.has_value());
    if (const auto& stamp = pass.stencil) {
        // With drawsOnce and a reference of 1 over a buffer of 0, the first triangle stamps 1, and
        // the next one at that pixel finds 1 and is dropped.
        glStencilFunc(stamp->drawsOnce ? GL_NOTEQUAL : GL_ALWAYS, byte(stamp->reference, stamp->referenceFrom), 0xFF);
        // Only a fragment that passes the depth test too leaves its stamp.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
}

}  // namespace

/// One pass of one variant.
class Shader::Program {
public:
    struct Uniform {
        std::string name;
        GLint location = 0;
        GLenum type = 0;
        GLint textureUnit = 0;
    };

    /// Throws std::runtime_error with the compiler's words.
    void Build(const std::string& defines, const std::string& source) {
        Attach(GL_VERTEX_SHADER, "#define VERTEX\n" + defines, source);
        Attach(GL_FRAGMENT_SHADER, "#define FRAGMENT\n" + defines, source);
        glLinkProgram(object.Name());
        Check(object.Name(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
        ListUniforms();
        isUsable = true;
    }

    // Needs the program in use, as glUniform calls act on the current one. Narrower uniforms read
    // the leading numbers, so a vec2 takes x and y.
    static void Assign(const Uniform& uniform, const ShaderProperties::Value* value) {
        const auto numbers = ValueOr(value, Vector4(0));
        switch (uniform.type) {
            case GL_FLOAT: return glUniform1f(uniform.location, numbers.x);
            case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &numbers.x);
            case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &numbers.x);
            case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &numbers.x);
            // An unset matrix becomes the identity.
            case GL_FLOAT_MAT4: return glUniformMatrix4fv(uniform.location, 1, false, &ValueOr(value, Matrix4(1))[0].x);
            case GL_SAMPLER_2D: {
                const auto texture = ValueOr<std::shared_ptr<Texture>>(value, nullptr);
                // Comes before Bind, which binds to the active unit.
                glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
                (texture ? texture : Texture::White())->Bind();
                return glUniform1i(uniform.location, uniform.textureUnit);
            }
            default: return;
        }
    }

    GlObject object{GlObject::Kind::Program};
    std::vector<Uniform> uniforms;
    bool isUsable = false;

private:
    static void Check(GLuint name, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) getLog) {
        GLint isGood = 0;
        query(name, status, &isGood);
        if (isGood) return;
        std::array<char, 1024> log{};
        getLog(name, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string(Base::Trim(log.data())));
    }

    void Attach(GLenum stage, const std::string& defines, const std::string& source) const {
        // The version line has to come first, and the line directive makes the compiler's messages
        // count from the start of the shader's own text.
        const std::array parts{"#version 300 es\n", defines.c_str(), "precision highp float;\n#line 1\n",
                               source.c_str()};
        const GLuint shader = glCreateShader(stage);
        glAttachShader(object.Name(), shader);
        glShaderSource(shader, parts.size(), parts.data(), nullptr);
        glCompileShader(shader);
        glDeleteShader(shader);  // It lasts as long as it is attached.
        // A throw here leaks nothing: the shader is already marked for deletion and goes with the
        // program.
        Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    }

    void ListUniforms() {
        GLint count = 0;
        glGetProgramiv(object.Name(), GL_ACTIVE_UNIFORMS, &count);
        for (GLint index = 0, textureUnit = 0; index < count; ++index) {
            std::array<char, 256> name{};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(object.Name(), index, name.size(), nullptr, &size, &type, name.data());
            uniforms.push_back({name.data(), glGetUniformLocation(object.Name(), name.data()), type, textureUnit});
            // Only samplers advance the unit: a sampler, a vec4 and a sampler are listed with 0, 1
            // and 1, and the vec4's is ignored.
            if (type == GL_SAMPLER_2D) ++textureUnit;
        }
    }
};

// Reads the header from mSource, which is initialised first, not from the moved parameter. A
// broken header throws before the shader is listed.
Shader::Shader(std::string source) : mSource(std::move(source)), mHeader(ReadHeader(mSource)) {
    SetName(mHeader.name);
    LoadedShaders().push_back(this);
}

Shader::~Shader() {
    std::erase(LoadedShaders(), this);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (auto shader = FindLoaded(name)) return shader;
    const auto isLikely = [&](std::string_view file) { return name.find(file) != std::string_view::npos; };
    LoadBuiltInShaders(isLikely);
    if (auto shader = FindLoaded(name)) return shader;
    LoadBuiltInShaders(std::not_fn(isLikely));
    return FindLoaded(name);
}

void Shader::WarmUpAll() {
    LoadBuiltInShaders([](std::string_view) { return true; });
    // By position, because a listener to the console may load further shaders.
    for (std::size_t i = 0; i < LoadedShaders().size(); ++i) {
        auto& shader = *LoadedShaders()[i];
        shader.WarmUp(0);
        // Three keywords give the variants 1, 2 and 4; combinations are left to their first use.
        for (std::size_t bit = 0; bit < shader.mHeader.keywords.size(); ++bit) shader.WarmUp(Variant{1} << bit);
    }
}

// With keywords A, B and C in the header, C and A give bits 0 and 2, so 5. Order and repeats do
// not matter.
Shader::Variant Shader::VariantOf(std::span<const std::string> keywords) const {
    Variant variant = 0;
    for (std::size_t bit = 0; bit < mHeader.keywords.size(); ++bit) {
        if (std::ranges::count(keywords, mHeader.keywords[bit]) > 0) variant |= Variant{1} << bit;
    }
    return variant;
}

void Shader::WarmUp(Variant variant) {
    if (!GlObject::IsContextOpen()) return;
    for (int pass = 0; pass < PassCount(); ++pass) Compiled(pass, variant);
}

int Shader::CompiledCount() const {
    return static_cast<int>(std::ranges::count_if(
        mPrograms, [](const auto& entry) { return entry.second && entry.second->object && entry.second->isUsable; }));
}

bool Shader::Use(int pass, Variant variant, std::initializer_list<const ShaderProperties*> properties) {
    const auto lookUp = [&](std::string_view name) {
        for (const auto* source : properties) {
            if (const auto* value = source ? source->Find(name) : nullptr) return value;
        }
        return mHeader.defaults.Find(name);
    };
    // Throws for an unknown pass before any state changes. State is set ahead of the compile
    // check, so a false return still leaves it changed.
    Apply(mHeader.passes.at(pass), lookUp);
    const auto& program = Compiled(pass, variant);
    if (!program.isUsable) return false;
    glUseProgram(program.object.Name());
    for (const auto& uniform : program.uniforms) Program::Assign(uniform, lookUp(uniform.name));
    return true;
}

Shader::Program& Shader::Compiled(int pass, Variant variant) {
    auto& program = mPrograms[{pass, variant}];
    // A failed program still has its object, so it is returned rather than compiled and reported
    // again.
    if (program && program->object) return *program;

    auto defines = Base::Format("#define PASS {0}\n", pass);
    for (std::size_t bit = 0; bit < mHeader.keywords.size(); ++bit) {
        if (variant >> bit & 1) defines += Base::Format("#define {0}\n", mHeader.keywords[bit]);
    }
    program = std::make_unique<Program>();
    try {
        program->Build(defines, mSource);
    } catch (const std::runtime_error& error) {
        Console::Error(Base::Format("Pass {0} of the shader '{1}' does not compile: {2}", pass, Name(), error));
    }
    return *program;
}

ShaderVariantCollection::ShaderVariantCollection(std::vector<Entry> entries) : mEntries(std::move(entries)) {
    for (const auto& entry : mEntries) {
        if (!entry.shader) throw std::invalid_argument("A shader variant needs a shader.");
    }
}

// Keywords become bits only here, because their positions depend on each shader's header.
void ShaderVariantCollection::WarmUp() {
    for (const auto& [shader, keywords] : mEntries) shader->WarmUp(shader->VariantOf(keywords));
}

}  // namespace Engine
