#pragma once

#include "PlinkardTools/MobileDebugger/Editors/InputFieldAgent.h"

namespace PlinkardTools::MobileDebugger {

/// Edits a `Vec2` or a `Vec3`, with a text input for each axis.
class VectorAgent final : public Agent {
public:
    static void Describe(TypeBuilder<VectorAgent>& type);

    void Load() override;
    std::string Unreadable() const override;

private:
    void OnCreate() override;
    void Check() const;

    void Clear();
    void LoadInputs(Vec3 vector, int count);
    void Compile();

    std::vector<Ref<InputFieldAgent>> _inputs;

    int _count = 2;
};

} // namespace PlinkardTools::MobileDebugger
