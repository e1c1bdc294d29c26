#pragma once

#include "Engine/Core/Routine.h"
#include "PlinkardTools/Vault/Account.h"

namespace PlinkardTools::Vault {

class VaultSave;
class VaultSettings;

/// The player's money: the currencies, the accounts that hold them, and the file that keeps those.
///
///     Vault::Initialize();
///     Vault::MainAccount = Vault::OpenAccount("mainAccount");
///     Vault::MainAccount->Gain(Vault::SoftCurrency(), 25);
///
/// Before `Initialize`, a call that needs the accounts or a currency logs an error and does nothing.
class Vault {
public:
    /// Loads the settings and the save, or logs why it cannot. A later call writes what is unsaved and reads the
    /// file again, into the same accounts.
    static void Initialize();
    static bool IsInitialized() { return _initialized; }
    /// Runs the action now if the vault is initialised, and otherwise adds it to `Initialized`.
    static void AddInitializedAction(Action action);

    /// The two steps of `Initialize`.
    static bool LoadSettings();
    static bool LoadSave();

    /// The account with that id, which is added if there is none.
    static std::shared_ptr<Account> OpenAccount(std::string_view id);
    static std::shared_ptr<Account> TryGetAccount(std::string_view id);
    static bool TryCloseAccount(std::string_view id);
    /// False only when there is no such account: a spend does not ask whether there is enough.
    static bool TryGain(std::string_view id, Ref<Currency> currency, float amount);
    static bool TrySpend(std::string_view id, Ref<Currency> currency, float amount);

    static Ref<Currency> SoftCurrency() { return TryGetCurrencyData(0); }
    static Ref<Currency> HardCurrency() { return TryGetCurrencyData(1); }
    static std::optional<int> TryGetCurrencyIndex(Ref<Currency> currency);
    static Ref<Currency> TryGetCurrencyData(int index);
    /// By asset name, in any letter case.
    static Ref<Currency> TryGetCurrencyData(std::string_view name);
    static bool IsCurrencyUsed(Ref<Currency> currency) { return TryGetCurrencyIndex(currency).has_value(); }
    /// Appends to `Items`, and leaves the settings as they are.
    static void AddCurrency(Ref<Currency> currency);

    /// "999", "1K", "1.5K", "2.5M".
    static std::string FormatCurrencyAmount(float amount);

    /// Unless it is forced, a write within the settings' interval of the last one is put off for that interval, or
    /// until the application pauses or quits.
    static void Save(bool forceSave = true);
    /// Forces a save after that much scaled time.
    static Routine DelaySave(float delay);

    static inline Ref<VaultSettings> Settings;
    static inline Ref<VaultSave> SaveData;
    /// A currency's position here is its index everywhere.
    static inline std::vector<Ref<Currency>> Items;
    /// The player's; the game sets it.
    static inline std::shared_ptr<Account> MainAccount;

    static inline Event<> Initialized;
    /// Raised by `TryGain` and `TrySpend` only.
    static inline Event<Account&, Ref<Currency>, float> Gained;
    static inline Event<Account&, Ref<Currency>, float> Spent;

private:
    class ExitWatcher;

    static bool RequireInitialized();
    static void WritePendingSave();

    static inline std::string _format;
    static inline std::vector<std::string> _formats;
    static inline bool _initialized = false;
    static inline double _lastTimeSaved = 0;
    static inline RoutineHandle _scheduledSave;
    static inline bool _isSavePending = false;
    /// Paused or quitting: another frame may never come, so no write is put off.
    static inline bool _isLeaving = false;
};

} // namespace PlinkardTools::Vault
