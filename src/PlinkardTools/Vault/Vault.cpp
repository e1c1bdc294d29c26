/*
 * Holds the settings, currencies and save data through which accounts are reached. Initialize
 * loads the settings, then the save that they name, and only then marks the vault ready; account
 * calls made earlier log an error and come back empty. Saves are spaced out: Save either writes at
 * once or starts a routine that calls it again later. A watcher component, kept across scene
 * loads, pushes a waiting save through when the application pauses or quits.
 */
#include "PlinkardTools/Vault/Vault.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Core/Text/LetterCase.h"
#include "Engine/Engine.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "PlinkardTools/Vault/VaultSettings.h"

#include <algorithm>

namespace PlinkardTools::Vault {

using Core::DesignPatterns::CoroutineService;

/// Hears the application's notices on behalf of the vault.
class Vault::ExitWatcher final : public Component {
    void OnCreate() override { GetSceneObject().KeepAcrossLoads(); }
    void OnApplicationQuit() override { OnApplicationPause(true); }

    void OnApplicationPause(bool isPaused) override
    {
        // Set before the save is tried, because Save skips the waiting time while this is true.
        _isLeaving = isPaused;
        WritePendingSave();
    }
};

void Vault::Initialize()
{
    if (!LoadSettings() || !LoadSave())
        return;

    // A second call puts the list back to that of the settings, without what AddCurrency has
    // added.
    Items = Settings->Items;
    _formats = Settings->Formats;
    _format = Settings->Format;
    // A further call makes no second watcher, but Initialized is raised again.
    if (!std::exchange(_initialized, true))
        SceneObject::Create("Vault")->AddComponent<ExitWatcher>();
    Initialized.Raise();
}

void Vault::AddInitializedAction(Action action)
{
    if (action && _initialized)
        action();
    else if (action)
        Initialized.Add(&Owner::Process(), std::move(action));
}

bool Vault::LoadSettings()
{
    const auto settings = Resources::Load<VaultSettings>("VaultSettings");
    if (!settings) {
        Log::Error("Vault Settings not found in /Resources - Can't Load Settings");
        return false;
    }
    Settings = settings;
    return true;
}

bool Vault::LoadSave()
{
    if (!Settings) {
        Log::Error("Settings is null - Can't Load Save");
        return false;
    }
    if (!Settings->Save) {
        Log::Error("Vault Save Data is not set in Vault Settings - Can't Load Save");
        return false;
    }
    WritePendingSave();
    SaveData = Settings->Save;
    SaveData->Load();
    return true;
}

std::shared_ptr<Account> Vault::OpenAccount(std::string_view id)
{
    return RequireInitialized() ? SaveData->OpenAccount(id) : nullptr;
}

std::shared_ptr<Account> Vault::TryGetAccount(std::string_view id)
{
    return RequireInitialized() ? SaveData->TryGetAccount(id) : nullptr;
}

bool Vault::TryCloseAccount(std::string_view id)
{
    return RequireInitialized() && SaveData->TryCloseAccount(id);
}

// The result tells whether the account was found, not whether the amount went in: if Gain returns
// false, no event is raised and this still returns true.
bool Vault::TryGain(std::string_view id, Ref<Currency> currency, float amount)
{
    const auto account = TryGetAccount(id);
    if (!account)
        return false;
    if (account->Gain(currency, amount))
        Gained.Raise(*account, currency, amount);
    return true;
}

// As with TryGain, true does not mean that the amount was spent.
bool Vault::TrySpend(std::string_view id, Ref<Currency> currency, float amount)
{
    const auto account = TryGetAccount(id);
    if (!account)
        return false;
    if (account->Spend(currency, amount))
        Spent.Raise(*account, currency, amount);
    return true;
}

std::optional<int> Vault::TryGetCurrencyIndex(Ref<Currency> currency)
{
    const auto found = std::ranges::find(Items, currency);
    // A null currency gets no index, even if the list has an empty entry.
    if (!currency || found == Items.end())
        return std::nullopt;
    return static_cast<int>(found - Items.begin());
}

Ref<Currency> Vault::TryGetCurrencyData(int index)
{
    return RequireInitialized() && index >= 0 && index < std::ssize(Items) ? Items[index] : nullptr;
}

Ref<Currency> Vault::TryGetCurrencyData(std::string_view name)
{
    if (!RequireInitialized())
        return {};
    const auto found = std::ranges::find_if(
        Items, [&](Ref<Currency> currency) { return currency && LetterCase::Equal(currency->Name(), name); });
    return found != Items.end() ? *found : nullptr;
}

void Vault::AddCurrency(Ref<Currency> currency)
{
    // Added at the end, so that the indices already in use keep their meaning.
    if (RequireInitialized() && currency && !IsCurrencyUsed(currency))
        Items.push_back(currency);
}

std::string Vault::FormatCurrencyAmount(float amount)
{
    constexpr float Step = 1000;

    // An infinite amount would stay above Step however often it is divided, and the loop below
    // would not end.
    if (_formats.empty() || !std::isfinite(amount))
        return Format::Number(amount, "0");

    float scaled = amount;
    std::size_t steps = 0;
    for (; scaled >= Step; ++steps)
        scaled /= Step;
    // 1,500,000 is divided twice, to 1.5, and takes the suffix at position 2. Exactly 1000 becomes
    // 1 with no decimal, since the pattern below asks for more than Step.
    const std::string& suffix = _formats[std::min(steps, _formats.size() - 1)];
    return Format::Composite(_format, Format::Number(scaled, amount > Step ? "0.0" : "0"), suffix, amount);
}

void Vault::Save(bool forceSave)
{
    if (!RequireInitialized())
        return;

    // With an interval of 5 seconds and the last write at 100, a call at 102 is put off until 107,
    // and another at 104 moves that to 109. By then 9 seconds have passed, so the data is written.
    _isSavePending = !forceSave && !_isLeaving && Time::Now() - _lastTimeSaved <= Settings->MinSaveInterval;
    if (_isSavePending) {
        _scheduledSave.Stop();
        _scheduledSave = CoroutineService::Start(DelaySave(Settings->MinSaveInterval));
    } else {
        _lastTimeSaved = Time::Now();
        SaveData->Save();
    }
}

Routine Vault::DelaySave(float delay)
{
    co_await Seconds{delay};
    Save();
}

bool Vault::RequireInitialized()
{
    if (!_initialized)
        Log::Error("The vault is used before Vault::Initialize");
    return _initialized;
}

void Vault::WritePendingSave()
{
    if (_isSavePending) {
        _scheduledSave.Stop();
        Save();
    }
}

} // namespace PlinkardTools::Vault
