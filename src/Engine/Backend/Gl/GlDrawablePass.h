#pragma once

#include "Engine/Backend/Gl/GlImage.h"
#include "Engine/Backend/Gl/GlProgram.h"
#include "Engine/Graphics/Drawable.h"

/// Draws the `Drawable`s of one view into the bound framebuffer, one call for each batch of their `DrawList`.
class GlDrawablePass {
public:
    explicit GlDrawablePass(GlImages& images);

    /// A view with no camera gets the screen overlays.
    void Draw(const DrawView& view);

private:
    struct Turn {
        int sortingOrder;
        float nearness;
        std::size_t arrival;
        Ref<Drawable> drawable;
    };

    void FillList(const DrawView& view);
    void Apply(const DrawState& state, const DrawView& view);
    const GlProgram& ProgramFor(const DrawState& state) const;

    GlImages& _images;
    GlProgram _plain;
    GlProgram _textured;
    GlProgram _distanceField;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::vector<Turn> _turns;
    DrawList _list;
};
