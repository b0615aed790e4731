#pragma once

// A count in the preference store, such as the wins that pick a level's variant. Whatever is stored, it
// reads as a count that is safe to use: a negative one, or one of the wrong type, reads as `first`.
struct StoredCounter {
    const char* key;
    int first = 0;

    int Value() const;
    void Set(int value) const;
    // Starts over instead of overflowing.
    void Increase() const;
    void Decrease() const;

    // The variant that it picks when it goes round and round a list of that many.
    int Cycle(int variants) const;
    // For a count that is itself a position in such a list: one that lies outside starts over.
    int Within(int variants) const;
};
