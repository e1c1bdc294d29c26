#include "_Game/Hud/Text/Typer.h"

#include "Engine/Core/Text/Utf8.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"

REGISTER_TYPE(Typer);

namespace {

/// Frames from one character to the next: at 60 frames a second, no slower than two characters a second, so that no
/// line keeps its reader waiting for minutes.
constexpr Range FrameDelays{0, 30};

} // namespace

void Typer::Describe(TypeBuilder<Typer>& type)
{
    type.Field("frameDelay", &Typer::frameDelay).With(FrameDelays);
    type.Field("_text", &Typer::_text).With(Optional{});
}

void Typer::Initialize()
{
    if (!_text)
        _text = GetComponent<Text>();
}

void Typer::Write(std::string str, bool instant)
{
    if (_writing)
        Stop();
    // With no label there is nothing to wait for, and whoever waits for the end must not wait for ever.
    if (instant || !_text) {
        if (_text)
            _text->SetText(str);
        EndWriting();
    } else {
        _routine = StartRoutine(WriteByCharacter(std::move(str)));
    }
}

void Typer::Stop()
{
    _routine.Stop();
    EndWriting();
}

void Typer::Clear()
{
    Stop();
    if (_text)
        _text->SetText({});
}

void Typer::BeginWriting()
{
    _writing = true;
    Began.Raise();
}

void Typer::EndWriting()
{
    _writing = false;
    Ended.Raise();
}

Routine Typer::WaitForFrames(int frameCount)
{
    for (int i = 0; i < frameCount; ++i)
        co_await NextFrame{};
}

Routine Typer::WriteByCharacter(std::string str)
{
    _text->SetText({});
    BeginWriting();

    const std::string_view whole = str;
    for (std::size_t shown = 0; shown < whole.size() && _text;) {
        const bool isTag = whole[shown] == '<';
        const std::size_t last = isTag ? whole.find('>', shown) : shown + Utf8::First(whole.substr(shown)).length - 1;
        if (last == std::string_view::npos)
            break;
        shown = last + 1;
        _text->SetText(whole.substr(0, shown));
        if (!isTag)
            co_await WaitForFrames(frameDelay);
    }
    EndWriting();
}
