#pragma once

#include <optional>

namespace PlinkardTools::Menus {

class MenuManager;

/// Every button that the menu in front offers must be within a touch's reach, or the player is left on that menu for
/// ever. Content can put one out of reach with values that are sound elsewhere, which no range can tell apart: a size
/// of 0, an animation that ends at a scale of 0 or far past the screen, a canvas ordered beneath a menu that it should
/// cover. So the manager looks, a few times a second, at the menu shown last, once it has settled; a button that stays
/// out of reach for `GraceSeconds` of real time ends the game with a line that names its file, and why.
///
/// A button beyond the screen's edges, such as one on the next page of a list, beneath another part of its menu, as a
/// window of an odd shape may squeeze it, or beneath what is not a menu, such as the curtain, is only waited for; but
/// one beneath a part of its own menu that covers the whole screen is beyond reach at any shape. A menu whose passing
/// touches are meant for what lies behind it, such as a HUD over a level, is at fault in the same way when no part of
/// the screen lets a touch through.
class ReachWatch {
public:
    /// Longer than any animation that brings a button in.
    static constexpr double GraceSeconds = 2;
    static constexpr double LookSeconds = 0.25;

    void Update(const MenuManager& manager);

private:
    struct Timer {
        /// Since when each look has found the fault.
        std::optional<double> since;

        /// Whether the fault, found or not at this look, has now lasted `GraceSeconds`.
        bool HasRunOut(bool faulty);
    };

    Timer _buttons;
    Timer _wall;
    double _nextLook = 0;
};

} // namespace PlinkardTools::Menus
