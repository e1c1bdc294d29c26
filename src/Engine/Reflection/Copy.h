#pragma once

#include "Engine/Reflection/Type.h"

/// Gives the id that a copy should hold in place of the original's.
using ReferenceMap = OwnerId (*)(OwnerId);

/// A deep copy of what is described; transient fields keep their values.
void CopyValue(const Type& type, void* to, const void* from, ReferenceMap map);

/// The record that a polymorphic field holds, seen as its own class. Empty when it holds none.
std::pair<const Type*, const void*> GetPolymorphic(const Type& fieldType, const void* field);
void SetPolymorphic(const Type& fieldType, void* field, const Value& record);
