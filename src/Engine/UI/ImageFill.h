#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/UI/UIImage.h"

/// The part of an image that a fill amount shows. It cuts the image's patches, so a sliced sprite fills as a plain
/// one does.
class ImageFill {
public:
    ImageFill(const Rect& area, FillMethod method, float amount) : _area(area), _method(method), _amount(amount) {}

    /// Adds as much as is shown of a patch that lies in the area.
    void Add(DrawList& list, const Rect& patch, const Rect& uv, Color32 color) const;

private:
    Rect _area;
    FillMethod _method;
    float _amount;
};
