#pragma once

#include "engine/ui/text.h"
#include "game/shell/core/mono_singleton.h"

// The player's coins, with their label. The balance may go below zero, and stops at the limits of int.
class CurrencyManager : public MonoSingleton<CurrencyManager> {
public:
    int currency = 0;
    engine::Ref<engine::Text> currencyText;

    // Loads the stored balance.
    void Initilize();
    // Both refresh the label and store the balance.
    void IncreaseCurrency(int value);
    void DecreaseCurrency(int value);
    void Save() const;

private:
    void Update() override;
    void OnDestroy() override;
    void ChangeBy(long long amount);
    void RefreshLabel() const;

    bool isLoaded = false;
};
