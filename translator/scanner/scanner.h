// The scanner reads the model from the line store one item at a time, in place: a word, a
// number, a string literal, or nothing when the current character is a delimiter. Callers move
// Col over delimiters themselves and go back to ItemStart to read an item again. At every line
// end it also finishes the copy-through of the line, echoes declaration and routine lines into
// the target files, and hands "#" pass-through lines to the output.
#pragma once

#include "driver/translator_state.h"

namespace talc {

// True for the characters that end a word: blank # % & ' ( ) * + , - / : ; < = > @ [ \ ] ^ {
bool IsDelimiter(char c);
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline char UpCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The character at `col` of the current line.
inline char CharAt(const TranslatorState& s, int col) { return s.Lines[s.CurLine].At(col); }

// NextItem reads the next item. It first finishes a line whose end Col stands on, then skips
// blanks and comments (across lines), and collects a word: characters up to a delimiter or
// EndMarker, lower-case letters upper-cased. A full stop ends every word except END ("END." is
// one item), ends a word that begins with a digit, and ends any word before a second full stop.
// A word that begins with a digit is read again as a number (12, 3.25, 1.5E+3, 2e10); an integer
// followed by ".." is left as collected with NumberIsInteger set and ItemIsNumber clear. A
// delimiter met at once leaves ItemText empty and ItemNonEmpty false, unless it is an apostrophe:
// then a string literal is read, ItemText is "STRING" and Col is just after it.
// On return Col points at CurCh, the character after the item; nothing after the item is consumed.
// Raises "error in number" and "constant string exceeds the line"; a line end that runs into the
// tail sentinel raises "unexpected end of program".
void NextItem(TranslatorState& s);

// EndOfLineCheck does nothing unless the character at Col is EndMarker. Otherwise it overwrites
// that EndMarker with a blank, steps past it and, by the mode flags: copies the line's rest from
// CopyStart to CurrentChannel (copy-through, also to channel 5 under AuxEcho); or, in the
// declaration pass, echoes the whole line to PRU.PAS and routine text line by line. It then moves
// to the next line that is neither empty nor consumed, counting every line in LineNo, and leaves
// Col at 0. A "#" line met there is handed to CurrentChannel without its "#" (not to channel 1
// before the declaration pass has begun) and passed over. Raises "unexpected end of program" when
// the move reaches the tail sentinel.
void EndOfLineCheck(TranslatorState& s);

// Skips blanks, across line ends; false when the character at Col is no blank.
bool SkipBlanks(TranslatorState& s);

// Skips one comment, "(*" to "*)" or "{" to "}", across line ends, and finishes the line when
// it then stands at its end; false when no comment begins at Col. Comments do not nest.
bool SkipComment(TranslatorState& s);

}  // namespace talc
