#pragma once

// The only reader and writer of the shell's stored values. Nothing is cached.
class DataHandler {
public:
    // How many levels this installation has advanced. A negative stored count starts over.
    static int LevelIndex();
    static void SetLevel(int value);
    // Starts over instead of overflowing.
    static void IncreaseLevel();

    static int CurrencyIndex();
    static void SetCurrency(int value);

    // 0 while haptics are on and 1 while they are off. Anything else that is stored reads as on.
    static int VibrationState();
    static void ChangeVibrationState(int state);
};
