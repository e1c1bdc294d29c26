#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

class Text;

/// Writes a text into a label one character at a time. A tag appears whole, and takes no time. With no label, a write
/// ends as soon as it is asked for.
class Typer final : public Component {
public:
    static void Describe(TypeBuilder<Typer>& type);

    /// Finds the label on its own object, unless it has been given one.
    void Initialize();

    /// Stops the write before it.
    void Write(std::string str, bool instant = false);
    void Stop();
    /// Stops, and empties the label.
    void Clear();
    bool Writing() const { return _writing; }

    void BeginWriting();
    void EndWriting();
    static Routine WaitForFrames(int frameCount);

    /// Frames from one character to the next.
    int frameDelay = 1;

    Event<> Began;
    /// However a write ends, an instant one too.
    Event<> Ended;

private:
    void OnCreate() override { Initialize(); }

    Routine WriteByCharacter(std::string str);

    Ref<Text> _text;
    RoutineHandle _routine;
    bool _writing = false;
};
