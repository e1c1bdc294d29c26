#pragma once

#include "PlinkardTools/Vault/Collectibles/Collectible.h"
#include "PlinkardTools/Vault/Currency.h"

class MeshRenderer;

namespace PlinkardTools::Vault {

/// A collectible that credits its amount to the account of whoever picks it up.
class CurrencyCollectible final : public Collectible {
public:
    static void Describe(TypeBuilder<CurrencyCollectible>& type);

    void Init(Ref<PlinkardTools::Vault::Currency> currency, float amount);
    /// False when it has no `Renderer`.
    bool TrySetColor(Color color) override;

    Ref<PlinkardTools::Vault::Currency> Currency;
    float Amount = 0;
    Ref<MeshRenderer> Renderer;
    std::string MaterialColorParam = "_BaseColor";

private:
    void OnEnable() override;
    void Credit(ICollecter& collecter, Collectible& collectible);
};

} // namespace PlinkardTools::Vault
