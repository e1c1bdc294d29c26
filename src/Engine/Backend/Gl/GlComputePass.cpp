/*
 * Runs compute shaders, matching the inputs set on each one against what its linked program
 * reports that it uses. Dispatch checks the group counts, finds or builds the program, sets ints
 * and images, uploads the storage buffers, and only then starts the work. An input that is
 * missing, too small or of the wrong kind throws before that last step, so no group runs, though
 * some bindings may already have changed.
 */
#include "Engine/Backend/Gl/GlComputePass.h"

#include "Engine/Backend/Gl/GlCommands.h"

#include <set>

namespace {

/// A uniform or a storage block that a program uses.
struct Resource {
    GLuint program;
    GLenum kind;
    GLuint index;

    GLint Get(GLenum property) const
    {
        GLint value = 0;
        glGetProgramResourceiv(program, kind, index, 1, &property, 1, nullptr, &value);
        return value;
    }

    std::string Name() const
    {
        // GL counts the terminating null in GL_NAME_LENGTH, so "Tint" reports 5; the null is
        // written into the string and then popped, or no lookup by name would match.
        std::string name(Get(GL_NAME_LENGTH), '\0');
        glGetProgramResourceName(program, kind, index, static_cast<GLsizei>(name.size()), nullptr, name.data());
        name.pop_back();
        return name;
    }
};

std::vector<Resource> ResourcesOf(GLuint program, GLenum kind)
{
    GLint count = 0;
    glGetProgramInterfaceiv(program, kind, GL_ACTIVE_RESOURCES, &count);
    std::vector<Resource> resources;
    for (GLint index = 0; index < count; ++index)
        resources.push_back({program, kind, static_cast<GLuint>(index)});
    return resources;
}

[[noreturn]] void Refuse(const ComputeShader& shader, const Resource& resource, std::string_view fault)
{
    throw std::runtime_error(fmt::format("Shaders/{}: {} {}", shader.File(), resource.Name(), fault));
}

template <class T>
const T& InputFor(const ComputeShader& shader, const Resource& resource, const ComputeShader::ByName<T>& inputs)
{
    const auto found = inputs.find(resource.Name());
    if (found == inputs.end())
        Refuse(shader, resource, "is not set");
    return found->second;
}

/// Without a `binding` qualifier all get point 0, where one would silently stand in for the others.
void Claim(const ComputeShader& shader, const Resource& resource, GLint binding, std::set<GLint>& taken)
{
    if (!taken.insert(binding).second)
        Refuse(shader, resource, "needs a binding of its own");
}

std::vector<GlBuffer> BindBuffers(GLuint program, const ComputeShader& shader)
{
    std::vector<GlBuffer> buffers;
    // Storage buffers and image units are numbered apart, so each kind has its own set, and a
    // buffer at 0 does not clash with an image at 0.
    std::set<GLint> taken;
    for (const Resource& block : ResourcesOf(program, GL_SHADER_STORAGE_BLOCK)) {
        const std::vector<std::byte>& bytes = InputFor(shader, block, shader.GetInputs().buffers);
        // GL reports the least size that the block needs, counting an unsized array at its end as
        // one element. A block of just `vec4 items[]` thus needs 16 bytes, and more are welcome.
        if (std::ssize(bytes) < block.Get(GL_BUFFER_DATA_SIZE))
            Refuse(shader, block, "has too few bytes");
        const GLint binding = block.Get(GL_BUFFER_BINDING);
        Claim(shader, block, binding, taken);
        Gl::Upload(buffers.emplace_back(), bytes, GL_STREAM_DRAW);
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, buffers.back());
    }
    return buffers;
}

void CheckGroups(const ComputeShader& shader, Vec3Int groups)
{
    for (int axis = 0; axis < groups.length(); ++axis) {
        GLint limit = 0;
        glGetIntegeri_v(GL_MAX_COMPUTE_WORK_GROUP_COUNT, axis, &limit);
        // Each axis has its own limit. A negative count must be stopped here, since
        // glDispatchCompute takes unsigned numbers and would see a huge one; zero passes and runs
        // nothing.
        if (groups[axis] < 0 || groups[axis] > limit)
            throw std::runtime_error(
                fmt::format("Shaders/{} cannot run {} groups along one axis", shader.File(), groups[axis]));
    }
}

} // namespace

Vec3Int GlComputePass::GroupSize(const ComputeShader& shader)
{
    std::array<GLint, 3> size{};
    glGetProgramiv(ProgramOf(shader), GL_COMPUTE_WORK_GROUP_SIZE, size.data());
    return {size[0], size[1], size[2]};
}

void GlComputePass::Dispatch(const ComputeShader& shader, Vec3Int groups)
{
    CheckGroups(shader, groups);
    const GlProgram& program = ProgramOf(shader);
    // The uniforms go straight to the named program, so it need not be in use yet.
    SetUniforms(program, shader);
    // Held in a local so that the buffers last until the dispatch has been issued.
    const std::vector<GlBuffer> buffers = BindBuffers(program, shader);

    program.Use();
    glDispatchCompute(groups.x, groups.y, groups.z);
    // The textures may next be sampled, read back or written again.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

const GlProgram& GlComputePass::ProgramOf(const ComputeShader& shader)
{
    // Programs are kept by file, so two shaders of one file share a program and its uniform
    // values. That does no harm because each dispatch sets them all again, and refuses if one is
    // missing.
    auto found = _programs.find(shader.File());
    if (found == _programs.end())
        found = _programs.emplace(shader.File(), GlProgram(ShaderProgram{.files = {shader.File()}})).first;
    return found->second;
}

void GlComputePass::SetUniforms(GLuint program, const ComputeShader& shader)
{
    std::set<GLint> taken;
    for (const Resource& uniform : ResourcesOf(program, GL_UNIFORM)) {
        const GLint type = uniform.Get(GL_TYPE);
        const GLint location = uniform.Get(GL_LOCATION);
        if (type == GL_INT) {
            glProgramUniform1i(program, location, InputFor(shader, uniform, shader.GetInputs().ints));
        } else if (type == GL_IMAGE_2D) {
            const Ref<RenderTexture> texture = InputFor(shader, uniform, shader.GetInputs().textures);
            if (!texture)
                Refuse(shader, uniform, "has been destroyed");
            GLint unit = 0;
            // The value of an image uniform is its unit, which a `binding` qualifier in the shader
            // sets, so it is read back here rather than chosen.
            glGetUniformiv(program, location, &unit);
            Claim(shader, uniform, unit, taken);
            glBindImageTexture(unit, _images.Get(*texture).Name(), 0, GL_FALSE, 0, GL_WRITE_ONLY, GL_RGBA16F);
        } else {
            Refuse(shader, uniform, "is neither an int nor an image2D");
        }
    }
}
