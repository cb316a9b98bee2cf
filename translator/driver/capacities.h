// The fixed capacities of the translator's texts. They are part of the output format (where a
// generated line wraps, where a name or a message is cut), so each is defined here and only here.
#pragma once

namespace talc {

inline constexpr int kLineCapacity = 80;     // characters of a model line kept by the line store
inline constexpr int kLineBuffer = 81;       // a stored line's buffer: the text, then EndMarker fill
inline constexpr int kPieceCapacity = 81;    // OutText, a pending channel line, an item, a template result
inline constexpr int kWrapColumn = 74;       // a channel line is written before a piece would pass it
inline constexpr int kMessageCapacity = 81;  // a diagnostic message is cut to this length
inline constexpr int kNameCapacity = 23;     // most declared names, node names among them
inline constexpr int kAssignedNameCapacity = 80;  // the variable a statement assigns to, with its subscript

inline constexpr char kEndMarker = '&';      // fills a stored line after its text; ends a line for the scanner
inline constexpr char kTailSentinel = '$';   // the first character of the line after the last one

}  // namespace talc
