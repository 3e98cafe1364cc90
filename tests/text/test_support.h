#pragma once
// Helpers shared by the text tests: readable QString values in failure messages, and test names
// made from amounts.

#include "print_qstring.h"

#include <QString>

#include <charconv>
#include <ostream>
#include <string>

// A test name for an amount: its shortest decimal text, '.' as '_' and '-' as "minus"
// (1000000.5 gives "1000000_5"), so that ctest lists the amount itself.
inline std::string AmountParamName(double amount) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    std::string name;
    for (const char* c = buffer; c != result.ptr; ++c) {
        if (*c == '-') {
            name += "minus";
        } else if (*c == '.') {
            name += '_';
        } else {
            name += *c;
        }
    }
    return name;
}
