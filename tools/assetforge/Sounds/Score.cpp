/*
 * Reads what a layer plays into notes timed in seconds. One pass is read first, either as a
 * sequence of steps or as a single note, and is then copied for each repeat after the starting
 * delay. The tempo scales the steps of a sequence, but not the length of a single note.
 */
#include "assetforge/Sounds/Score.h"

#include "assetforge/Recipes/Value.h"

#include <cmath>
#include <sstream>

namespace Forge {
namespace {

constexpr float MaxSeconds = 300;

Sweep OwnPitch(const Value& layer, bool isPitched)
{
    // Noise has no pitch, so its layer need not give one and its notes carry a constant instead.
    return isPitched ? Sweep(layer["pitch"]) : Sweep(1.f);
}

std::vector<Sweep> ReadChord(const std::string& word, const Value& line, float transposition)
{
    std::vector<Sweep> chord;
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');)
        chord.emplace_back(NoteFrequency(name, line) * transposition);
    return chord;
}

Score ReadSequence(const Value& layer, bool isPitched, float secondsPerBeat)
{
    const auto step = layer.Number("step", 1, Positive) * secondsPerBeat;
    const auto gate = layer.Number("gate", 1, {0.01f, 16});
    const auto transposition = std::exp2(layer.Number("transpose", 0, {-48, 48}) / 12);

    std::vector<Note> notes;
    std::size_t firstSounding = 0;
    int steps = 0;
    for (const auto& line : layer["notes"].OneOrMany()) {
        std::istringstream words(line.Text());
        for (std::string word; words >> word;) {
            if (word == "|")
                continue;
            const auto start = step * float(steps++);
            if (word == "-") {
                // A hold adds a whole step, whatever the gate: with steps of 0.5 s and a gate of
                // 0.8, "C4 -" lasts 0.4 + 0.5 = 0.9 s.
                for (auto i = firstSounding; i < notes.size(); ++i)
                    notes[i].Held += step;
                continue;
            }
            // Moved on for a rest too, so that a hold after it finds no notes and just prolongs
            // the silence.
            firstSounding = notes.size();
            if (word == "x")
                notes.push_back({OwnPitch(layer, isPitched), start, step * gate});
            else if (word != ".")
                for (const auto& pitch : ReadChord(word, line, transposition))
                    notes.push_back({pitch, start, step * gate});
        }
    }
    return {std::move(notes), step * float(steps)};
}

Score ReadSingleNote(const Value& layer, bool isPitched)
{
    const auto length = layer["length"].Number(Positive);
    return {{{OwnPitch(layer, isPitched), 0, length}}, length};
}

} // namespace

Score ReadScore(const Value& layer, bool isPitched, float secondsPerBeat)
{
    const auto once =
        layer.Find("notes") ? ReadSequence(layer, isPitched, secondsPerBeat) : ReadSingleNote(layer, isPitched);
    const auto start = layer.Number("start", 0, NotNegative);
    const auto repeats = layer.Integer("repeat", 1, {1, 256});

    // A start of 1 s and three passes of 2 s make 7 s, with the last pass beginning at 5.
    Score score{.Length = start + once.Length * float(repeats)};
    if (score.Length > MaxSeconds)
        layer.Fail("longer than five minutes");
    for (int repeat = 0; repeat < repeats; ++repeat)
        for (const auto& note : once.Notes)
            score.Notes.push_back({note.Pitch, start + once.Length * float(repeat) + note.Start, note.Held});
    return score;
}

} // namespace Forge
