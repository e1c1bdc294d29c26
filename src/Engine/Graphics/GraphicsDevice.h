#pragma once

#include "Engine/Graphics/Images/Image.h"

class Camera;
class ComputeShader;
class RenderTexture;

/// What the engine asks of the back end outside a frame's own drawing. While one exists it is the current one.
class GraphicsDevice {
public:
    /// Null when nothing is drawn, as in most tests.
    static GraphicsDevice* Current() { return _current; }

    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// Draws a camera that has a target.
    virtual void Render(const Camera& camera) = 0;
    /// Draws the screen anew and reads it.
    virtual Image CaptureScreen() = 0;
    /// Row after row from the bottom; bytes as fractions of 255.
    virtual std::vector<Vec4> ReadValues(const RenderTexture& texture) = 0;

    virtual Vec3Int GroupSize(const ComputeShader& shader) = 0;
    virtual void Dispatch(const ComputeShader& shader, Vec3Int groups) = 0;

protected:
    GraphicsDevice() { _current = this; }
    ~GraphicsDevice() { _current = nullptr; }

private:
    static inline GraphicsDevice* _current = nullptr;
};
