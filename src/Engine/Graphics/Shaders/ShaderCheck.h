#pragma once

#include "Engine/Graphics/Shaders/ShaderPrograms.h"

/// Compiles and links the game's shader programs as the language of OpenGL ES 3.1 defines it, with no graphics
/// device, so that a mod's faulty shader ends playtest as it ends the game, before either plays. The game runs it as
/// well, before its window opens, so that both say the same.
namespace ShaderCheck {

/// Throws `std::runtime_error` with one line, "Shaders/Drawable.frag does not compile: …", that names the file at
/// fault and gives the compiler's first complaint.
void Check(const ShaderProgram& program);

/// Checks each of `ShaderPrograms::All()`.
void CheckAll();

} // namespace ShaderCheck
