#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "_Game/Toolkit.h"

/// Tints the screen with pooled images, called filters, that cover its rectangle and let touches through. Filters that
/// overlap add up.
class FilterMaster final : public Singleton<FilterMaster> {
public:
    static void Describe(TypeBuilder<FilterMaster>& type);

    /// Fades in to the colour's alpha and out again. With no time to fade out, it stays until `ClearAllFilters`.
    void Flash(Color color, float fadeInDuration, float fadeOutDuration);

    /// Returns the filter, which stays until it is faded out.
    Ref<UIImage> FadeInPersistent(Color color, float fadeInDuration, Ref<Sprite> sprite = {});
    /// Ignores a filter that is not in use.
    void FadeOutPersistent(Ref<UIImage> filter, float fadeOutDuration);

    void ClearAllFilters();

    /// The speed of all fades, running ones too. Above 0.
    float Rate() const { return _rate; }
    void SetRate(float rate);

private:
    struct ActiveFilter {
        Ref<UIImage> image;
        Tween fade;
    };

    void OnCreate() override;

    void InitializePool();
    Ref<UIImage> CreateFilter();
    Ref<UIImage> GetFilterFromPool();
    void ReturnFilterToPool(const ActiveFilter& filter);
    void FadeOut(Ref<UIImage> filter, float seconds);
    void RemoveFilter(Ref<UIImage> filter);

    float _rate = 1;
    int _initialPoolSize = 10;

    /// The oldest first.
    std::vector<Ref<UIImage>> _filterPool;
    std::vector<ActiveFilter> _activeFilters;
};
