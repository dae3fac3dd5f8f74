// What one "%d" or "%lld" read makes of a text, as glibc's scanf reads it on
// x86-64: leading white space is skipped, then an optional sign and every
// decimal digit are consumed, and the first other byte is left for the next
// read. A number beyond the range of a 64-bit long is held at its limits (as
// strtol holds it); "%lld" stores that, "%d" its low 32 bits. A text without
// digits converts nothing: a sign before the failure is consumed, and the
// variable keeps what it held.
//
// Every program that reads integers this way (common::scan_int and
// scan_long_long) carries its own copy of the reader, so each family's table
// builder checks each such program on these texts, through a small function
// per program that says how the program shows the value it read.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace harness {

struct DecimalRead {
    std::string text;            // the input of the read
    bool converts;               // false: no digits, the variable is left alone
    int as_int = 0;              // what "%d" stores
    long long as_long_long = 0;  // what "%lld" stores
    std::string rest;            // what the read leaves unread, where the next read starts
    std::string note;
};

// Every text, one or two for each path of the reader: the signs, white space,
// leading zeros, digits ended by a non-digit, a lone sign, and each limit of
// int and of long long with one past it.
inline const std::vector<DecimalRead>& decimal_reads() {
    static const std::vector<DecimalRead> reads = {
        {"+7", true, 7, 7},
        {"-1", true, -1, -1},
        {"-0", true, 0, 0, "", "a negative zero is 0"},
        {" \t\n7", true, 7, 7, "", "white space first"},
        {"007", true, 7, 7, "", "leading zeros"},
        {"7x", true, 7, 7, "x", "digits end at the x, left unread"},
        {"-", false, 0, 0, "", "a lone sign is consumed"},
        {"+", false, 0, 0, "", "a lone sign is consumed"},
        {"2147483647", true, 2147483647, 2147483647LL},
        {"2147483648", true, -2147483647 - 1, 2147483648LL, "", "past int"},
        {"-2147483648", true, -2147483647 - 1, -2147483648LL},
        {"-2147483649", true, 2147483647, -2147483649LL, "", "past int"},
        {"4294967296", true, 0, 4294967296LL, "", "past int"},
        {"4294967297", true, 1, 4294967297LL, "", "past int"},
        {"9223372036854775806", true, -2, 9223372036854775806LL},
        {"9223372036854775807", true, -1, 9223372036854775807LL},
        {"9223372036854775808", true, -1, 9223372036854775807LL, "", "past long long: held at its limit"},
        {"-9223372036854775808", true, 0, -9223372036854775807LL - 1},
        {"-9223372036854775809", true, 0, -9223372036854775807LL - 1, "", "past long long: held at its limit"},
        {"99999999999999999999", true, -1, 9223372036854775807LL, "", "past long long: held at its limit"},
    };
    return reads;
}

// One text for each main path: a negative number, a negative zero, digits
// ended by a non-digit, a lone sign, a first digit 0 (the least digit), int's
// limit passed, each limit of long long met exactly and passed; then the
// texts of `also`. Every program that shows what it read is checked on these,
// and the plainest reporter of a family on them all.
inline std::vector<DecimalRead> main_decimal_reads(const std::vector<std::string>& also = {}) {
    std::vector<std::string> texts = {"-1", "-0", "7x", "-", "007", "2147483648", "9223372036854775807",
                                      "99999999999999999999", "-9223372036854775808", "-9223372036854775809"};
    texts.insert(texts.end(), also.begin(), also.end());
    std::vector<DecimalRead> chosen;
    for (const std::string& text : texts) {
        auto it = std::find_if(decimal_reads().begin(), decimal_reads().end(),
                               [&](const DecimalRead& r) { return r.text == text; });
        if (it == decimal_reads().end()) throw std::logic_error("no decimal read of the text " + text);
        chosen.push_back(*it);
    }
    return chosen;
}

}  // namespace harness
