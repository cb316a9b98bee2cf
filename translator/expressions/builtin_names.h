// The built-in function table: 56 positions looked up by exact text, each with the number of
// parameters the function takes. Positions 1 to 15 are the random distributions, which get a
// random-stream argument. The function-call translator's table is built from this list, and the
// reserved-word check of declared names reads it too. Position 56 holds a single blank, which no
// item ever equals.
#pragma once

#include <array>
#include <string_view>

namespace talc {

inline constexpr int kBuiltinPositions = 56;
inline constexpr int kLastDistribution = 15;
inline constexpr int kListFunction = -1;  // a list statistic: takes one list reference, EL_ or IL_

struct BuiltinFunction {
  std::string_view Name;
  int Params;  // number of parameters, or kListFunction
};

// WHEREX is spelt without the trailing blank that would keep it from ever matching, so that it is
// recognised like WHEREY.
inline constexpr std::array<BuiltinFunction, kBuiltinPositions> kBuiltinFunctions = {{
    {"BIN", 2},        {"ERLG", 2},     {"EXPO", 1},     {"GAUSS", 2},    {"NORM", 2},     //  1- 5
    {"RANDOM", 0},     {"TRIA", 3},     {"UNIF", 2},     {"UNIFI", 2},    {"BER", 1},      //  6-10
    {"BETA", 2},       {"GAMMA", 2},    {"POISSON", 1},  {"LOGNORM", 2},  {"WEIBULL", 2},  // 11-15
    {"LL", kListFunction}, {"ORD", 1},  {"TRUNC", 1},    {"ABS", 1},      {"ARCTAN", 1},   // 16-20
    {"COS", 1},        {"EXP", 1},      {"INT", 1},      {"LN", 1},       {"ROUND", 1},    // 21-25
    {"SIN", 1},        {"SQRT", 1},     {"READKEY", 0},  {"MAX", 2},      {"MIN", 2},      // 26-30
    {"MODUL", 2},      {"PFIRST", kListFunction}, {"PLAST", kListFunction}, {"RND", 1},     // 31-34
    {"KEYPRESSED", 0}, {"NOSOUND", 0},  {"OFS", 1},      {"SEG", 1},      {"MINI", 2},     // 35-39
    {"MAXI", 2},       {"MAXL", kListFunction}, {"MINL", kListFunction}, {"MEDL", kListFunction},  // 40-43
    {"DMEDL", kListFunction}, {"ENTR", kListFunction}, {"TFREE", kListFunction},           // 44-46
    {"MSTL", kListFunction}, {"DMSTL", kListFunction}, {"EOF", 1}, {"VOIDFEL", 0},        // 47-50
    {"WHEREX", 0},     {"WHEREY", 0},   {"LENGTH", 1},   {"FILESIZE", 1}, {"COPY", 3},     // 51-55
    {" ", 0},                                                                              // 56
}};

// Spot checks of positions the call translator relies on.
static_assert(kBuiltinFunctions[15 - 1].Name == "WEIBULL" && kBuiltinFunctions[16 - 1].Name == "LL");
static_assert(kBuiltinFunctions[30 - 1].Name == "MIN" && kBuiltinFunctions[55 - 1].Name == "COPY");

}  // namespace talc
