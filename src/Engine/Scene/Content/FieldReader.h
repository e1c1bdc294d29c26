#pragma once

#include "Engine/Scene/Content/ContentNode.h"
#include "Engine/Scene/Transform.h"

/// Sets an object's fields from content, following the references in them. `fileRoot` is what "/" means in the file
/// that the node is from; it is empty for a scene and for an asset.
void ReadContentFields(Object& object, const ContentNode& node, Ref<Transform> fileRoot = {});

/// The asset class that a node names with "type", or inherits through "basedOn".
const Type& ReadAssetClass(const ContentNode& node);

/// Sets an asset's fields from the files that the node is based on, and then from the node.
void ReadAssetFields(Asset& asset, const ContentNode& node);
