#pragma once

#include "assetforge/Sounds/Pitch.h"

namespace Forge {

/// Times are in seconds.
struct Note {
    Sweep Pitch;
    float Start;
    float Held;
};

/// What one layer plays.
struct Score {
    std::vector<Note> Notes;
    /// When its last step ends, rests included and releases not.
    float Length = 0;
};

/// Reads a layer's one "pitch" and "length", or its "notes": a word to each step, which is a note, a chord
/// ("C4+E4+G4"), "x" for the layer's own pitch, "-" to hold on or "." to rest. Bar lines ("|") are for the eye.
Score ReadScore(const Value& layer, bool isPitched, float secondsPerBeat);

} // namespace Forge
