#pragma once

#include "Engine/Backend/Gl/GlImage.h"
#include "Engine/Backend/Gl/GlProgram.h"
#include "Engine/Graphics/Images/ComputeShader.h"

/// Runs compute shaders. Each file is compiled when it is first needed.
class GlComputePass {
public:
    explicit GlComputePass(GlImages& images) : _images(images) {}

    Vec3Int GroupSize(const ComputeShader& shader);
    void Dispatch(const ComputeShader& shader, Vec3Int groups);

private:
    const GlProgram& ProgramOf(const ComputeShader& shader);
    void SetUniforms(GLuint program, const ComputeShader& shader);

    GlImages& _images;
    std::map<std::string, GlProgram> _programs;
};
