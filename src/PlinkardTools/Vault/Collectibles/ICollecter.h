#pragma once

#include "Engine/Core/Math/Vector.h"

#include <memory>

namespace PlinkardTools::Vault {

class Account;
class Collectible;

/// A component that also derives from this picks up the collectibles whose triggers its object's collider enters.
/// The object needs a rigid body, as anything does that triggers are to notice.
class ICollecter {
public:
    /// Whether it accepts collectibles now.
    virtual bool Active() const = 0;
    virtual void OnCollect(Collectible& collectible) = 0;
    /// Where collectibles fly to.
    virtual Vec3 Position() const = 0;
    /// Where currency collectibles credit their amount.
    virtual std::shared_ptr<Account> GetAccount() const = 0;
    virtual bool IsMoving() const = 0;

protected:
    ~ICollecter() = default;
};

} // namespace PlinkardTools::Vault
