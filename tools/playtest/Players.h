#pragma once

class Session;

/// The scripted players. Each plays until the session throws its outcome.
namespace Players {

/// Plays like a good human.
[[noreturn]] void Skilled(Session& session);
/// Works the menus, and fires at random.
[[noreturn]] void Careless(Session& session);
/// Works the menus, and never fires.
[[noreturn]] void Idle(Session& session);

/// Taps, holds and swipes anywhere, and leaves the game and comes back. It returns at that frame, thumb lifted.
void Monkey(Session& session, int lastFrame);

} // namespace Players
