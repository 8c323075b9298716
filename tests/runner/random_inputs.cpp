#include "runner/random_inputs.h"

#include <charconv>
#include <cmath>

namespace scenario {

namespace {

using namespace std::string_literals;

std::vector<std::string> samples() {
    std::vector<std::string> s = {
        "",
        "a",
        "投影",
        "int a[4]={0,0,0,0};",
        " ",
        "\u3000",
        "😀👍🏽",
        "\"quoted\" \\ back",
        "%s%n%d",
        // Line breaks of every kind.
        "line one\r\nline two\r\n",
        "\r\n",
        "\n\n\r",
        // Broken UTF-8: a stray byte, a character cut at either end, an overlong
        // form, a lone surrogate, past the last code point.
        "\xff\xfe",
        "\xe6\x8a",
        "投\xe5",
        "\x80\x80",
        "\xc0\xaf",
        "\xed\xa0\x80",
        "\xf4\x90\x80\x80",
        // Characters that show nothing or turn the text around.
        "\u200b",
        "a\u200bb",
        "\u200f第2套",
        "\u202eabc",
        "\ufeff80917",
        // Control characters, the zero byte among them.
        "\0"s,
        "a\0b"s,
        "\x01\x02\x03\x1f",
        "\b\b",
        "\t\x07\x1b[0m\x7f",
        // Numbers at the edges of 16 and 32 bits, and texts that look like numbers.
        "0",
        "-0",
        "-1",
        "12345678",
        "32767",
        "32768",
        "-32768",
        "-32769",
        "65535",
        "65536",
        "2147483648",
        "1e308",
        "1e309",
        "-1e308",
        "NaN",
        "inf",
        "0x10",
        "&H10",
        "1.5",
        " 12 ",
        "１２",
        // Set names, real and not.
        "第40套",
        "第41套",
        "第 2 套",
        "第２套",
    };
    for (int n = 0; n <= 11; ++n) s.push_back("第" + std::to_string(n) + "套");
    return s;
}

std::string longText(bool latin) {
    const std::string unit = latin ? "abcdefghij" : "汉字输入测试";
    std::string s;
    while (s.size() < 20000) s += unit;
    return s;
}

template <class T>
const T& any(std::mt19937_64& rng, const std::vector<T>& v) {
    return v[rng() % v.size()];
}

}  // namespace

std::string typedText(std::mt19937_64& rng, const std::vector<std::string>& words) {
    static const std::vector<std::string> texts = samples();
    const auto dice = rng() % 20;
    if (dice < 6 && !words.empty()) return any(rng, words);
    if (dice == 6) return longText(rng() % 2 == 0);
    return any(rng, texts);
}

double drawnNumber(std::mt19937_64& rng) {
    if (rng() % 4 == 0) {
        // An edge between sets of ten or of forty, 0 among them, or the number just below it
        // (just below 1 for 0).
        const int sets = rng() % 2 ? 10 : 40;
        const double edge = static_cast<double>(rng() % sets) / sets;
        if (rng() % 2) return edge;
        return std::nextafter(edge == 0 ? 1.0 : edge, 0.0);
    }
    return static_cast<double>(rng() >> 11) * 0x1.0p-53;  // 53 random bits: all of [0, 1)
}

std::string numberText(double d) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, d).ptr;
    return std::string(buf, end);
}

}  // namespace scenario
