/*
 * Runs shader programs through glslang on the CPU and turns its first complaint into an exception.
 * `Check` starts the compiler, expands and compiles each file with the program's defines, then
 * links the stages together, which finds faults that no single file shows. Everything glslang
 * hands out is held by a smart pointer, so it is freed when an error is thrown as well.
 */
#include "Engine/Graphics/Shaders/ShaderCheck.h"

#include "Engine/Graphics/Shaders/ShaderSource.h"

#include <glslang/Include/glslang_c_interface.h>
#include <glslang/Public/resource_limits_c.h>

#include <memory>

namespace {

/// The version that a file is read as if it named none; ours always names 310 es.
constexpr int DefaultVersion = 310;

struct ShaderFree {
    void operator()(glslang_shader_t* shader) const { glslang_shader_delete(shader); }
};
struct ProgramFree {
    void operator()(glslang_program_t* program) const { glslang_program_delete(program); }
};
using Shader = std::unique_ptr<glslang_shader_t, ShaderFree>;
using Program = std::unique_ptr<glslang_program_t, ProgramFree>;

void InitializeOnce()
{
    // The result is kept, so glslang is started once, and after a failed start every later call
    // throws too.
    static const bool isInitialized = glslang_initialize_process() != 0;
    if (!isInitialized)
        throw std::runtime_error("the shader compiler cannot start");
}

glslang_stage_t StageOf(ShaderStage stage)
{
    switch (stage) {
    case ShaderStage::Vertex: return GLSLANG_STAGE_VERTEX;
    case ShaderStage::Fragment: return GLSLANG_STAGE_FRAGMENT;
    case ShaderStage::Compute: break;
    }
    // Outside the switch, so that every path returns a value.
    return GLSLANG_STAGE_COMPUTE;
}

/// The first line is the one that matters; the others tend to follow from it.
std::string FirstLine(const char* log)
{
    std::string text = log ? log : "";
    // Without a line break `find` gives `npos`, which `erase` would refuse by throwing; the size
    // erases nothing. Below, a text of spaces alone gives `npos` + 1, which is 0, and so becomes
    // empty.
    text.erase(std::min(text.find('\n'), text.size()));
    // The compiler ends some complaints with a space.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

Shader Compile(const std::string& file, const ShaderSource& source)
{
    // The default version and profile are not forced, so the `#version` line in the source
    // decides.
    const glslang_input_t input{
        .language = GLSLANG_SOURCE_GLSL,
        .stage = StageOf(source.Stage()),
        .client = GLSLANG_CLIENT_NONE,
        .client_version = GLSLANG_TARGET_CLIENT_VERSION_COUNT,
        .target_language = GLSLANG_TARGET_NONE,
        .target_language_version = GLSLANG_TARGET_LANGUAGE_VERSION_COUNT,
        .code = source.Text().c_str(),
        .default_version = DefaultVersion,
        .default_profile = GLSLANG_ES_PROFILE,
        .force_default_version_and_profile = false,
        .forward_compatible = false,
        .messages = GLSLANG_MSG_DEFAULT_BIT,
        .resource = glslang_default_resource(),
    };
    Shader shader(glslang_shader_create(&input));
    if (!shader)
        throw std::runtime_error(fmt::format("Shaders/{} cannot be compiled", file));
    // Parsing works on the preprocessed text, so the order matters. A failed first step skips the
    // second, and the log read below belongs to the step that failed.
    if (!glslang_shader_preprocess(shader.get(), &input) || !glslang_shader_parse(shader.get(), &input)) {
        // The compiler names files by number. `Located` puts the name back: "ERROR: 1:12: …"
        // becomes the second file's name followed by ":12: …".
        throw std::runtime_error(fmt::format("Shaders/{} does not compile: {}", file,
                                             source.Located(FirstLine(glslang_shader_get_info_log(shader.get())))));
    }
    return shader;
}

} // namespace

void ShaderCheck::Check(const ShaderProgram& program)
{
    InitializeOnce();
    // The program holds on to its shaders, so they must outlive it.
    std::vector<Shader> shaders;
    // Declared after `shaders`, since locals are destroyed in reverse order. The list may grow
    // meanwhile: that moves the owning pointers, not the shaders they point to.
    Program linked(glslang_program_create());
    for (const std::string& file : program.files) {
        const ShaderSource source(file, program.defines);
        shaders.push_back(Compile(file, source));
        glslang_program_add_shader(linked.get(), shaders.back().get());
    }
    // A link fault belongs to no one file, so the message names the program's first, and `files`
    // must not be empty.
    if (!glslang_program_link(linked.get(), GLSLANG_MSG_DEFAULT_BIT)) {
        throw std::runtime_error(fmt::format("Shaders/{} does not link: {}", program.files.front(),
                                             FirstLine(glslang_program_get_info_log(linked.get()))));
    }
}

void ShaderCheck::CheckAll()
{
    // The first faulty program throws and ends the loop.
    for (const ShaderProgram& program : ShaderPrograms::All())
        Check(program);
}
