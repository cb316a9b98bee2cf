// The instruction table: the names that make a statement a simulation instruction, in slot order.
// The slot number (from 1) is the instruction's index; the instruction dispatch table is built from
// this list, and the reserved-word check of declared names reads it too. Slots 58 and 59 hold a
// single blank, which no item ever equals.
#pragma once

#include <array>
#include <string_view>

namespace talc {

inline constexpr int kInstructionSlots = 59;

inline constexpr std::array<std::string_view, kInstructionSlots> kInstructionNames = {
    "ACT",        "AGRE",       "ASSEMBLE",    "COUNT",    "CREATE",     "ENDSIMUL",  //  1- 6
    "EXAM",       "EXTR",       "FIFO",        "BEGINSCAN", "__GO",      "__GOALL",   //  7-12
    "LIFO",       "MOVE",       "ORDER",       "POINT",    "PREEMPTION", "SCAN",      // 13-18
    "SELECT",     "SENDTO",     "SENDTOF",     "SYNCHRONIZE", "SORT",    "COPYMESS",  // 19-24
    "__STOP",     "__STOPALL",  "STAT",        "FREE",     "NOTFREE",    "REL",       // 25-30
    "DEACT",      "TAB",        "CLRSTAT",     "STOPSCAN", "UPDATE",     "TRANS",     // 31-36
    "REPLIC",     "EXTFEL",     "PUTFEL",      "METHOD",   "DISASSEMBLE", "GRAPH",    // 37-42
    "DESTROY",    "PAUSE",      "TRACE",       "UNTRACE",  "ASSI",       "INTI",      // 43-48
    "OUTG",       "RETARD",     "MENU",        "BLOCK",    "DEBLOCK",    "DISFEL",    // 49-54
    "LOAD",       "UNLOAD",     "DBUPDATE",    " ",        " ",                         // 55-59
};

// Spot checks of the slot numbers the instruction rules are known by.
static_assert(kInstructionNames[20 - 1] == "SENDTO" && kInstructionNames[28 - 1] == "FREE");
static_assert(kInstructionNames[40 - 1] == "METHOD" && kInstructionNames[57 - 1] == "DBUPDATE");

}  // namespace talc
