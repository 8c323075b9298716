// What the random user feeds the program: the texts it types, the random
// numbers it queues and the settings a seed may start with.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace scenario {

// A text a user may type: nothing, a word the program knows, other scripts,
// broken or cut UTF-8, invisible and control characters, numbers at the edges
// of 16 bits, set names, very long text.
std::string typedText(std::mt19937_64& rng, const std::vector<std::string>& words);

// A random number over the whole of [0, 1): both ends, every tenth, the edges
// between sets, and anything between.
double drawnNumber(std::mt19937_64& rng);

// The number as a script writes it, read back to the same double.
std::string numberText(double d);

// A setting a seed may start with, and the odd values it takes.
struct SettingChoice {
    std::string key;
    std::vector<std::string> values;
};

}  // namespace scenario
