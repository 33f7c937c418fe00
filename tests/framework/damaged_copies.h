/*
 * Builds a repeatable set of broken variants of one file, for decoders that must survive bad
 * input.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/math/random.h"

namespace dravelin {

/// The file cut off at every length, and `scrambled` copies with bytes changed, dropped or
/// repeated.
inline std::vector<std::string> DamagedCopies(const std::string& file, int scrambled) {
    std::vector<std::string> copies;
    for (std::size_t length = 0; length < file.size(); ++length) {
        copies.push_back(file.substr(0, length));
    }
    // The fixed seed scrambles the same way on each run, so a failing copy can be reproduced.
    RandomGenerator random(1);
    for (int i = 0; i < scrambled; ++i) {
        std::string& copy = copies.emplace_back(file);
        // Copy 0 gets one change, copy 3 four. `i % 3` fixes the kind of change for a whole copy.
        for (int change = 0; change <= i % 4; ++change) {
            const int at = random.Range(0, static_cast<int>(copy.size()));
            const int amount = random.Range(0, 256);
            if (i % 3 == 0) copy[at] = static_cast<char>(amount);
            if (i % 3 == 1) copy.erase(at, amount % 8);
            if (i % 3 == 2) copy.insert(at, copy.substr(amount % copy.size(), 16));
        }
    }
    return copies;
}

}  // namespace dravelin
