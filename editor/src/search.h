// Talpad's own text search: a character-by-character scan of the editor's text with case folding
// and whole-word matching. The editor's selection is the search position: a search starts after
// the selection going down and before it going up, and a hit becomes the new selection.
#pragma once

#include <QString>

class QPlainTextEdit;

// The options the find and replace dialogs set.
struct SearchOptions {
  bool Down = true;         // towards the end of the text; otherwise towards the start
  bool MatchCase = false;   // letters must match in case
  bool WholeWord = false;   // the hit must be a word of its own
  bool Replace = false;     // the user pressed Replace
  bool ReplaceAll = false;  // the user pressed Replace All
};

// Every character except the ASCII digits and letters separates words. Positions outside the
// text read as a NUL character, which is a delimiter too.
bool isWordDelimiter(QChar c);

// Moves `position` to the start of the next word in `direction` (+1 down, -1 up), counting the
// steps off `remaining`: going down it skips the rest of the word it stands in and the delimiters
// after it; going up it skips delimiters, then the word, then steps back onto the word's first
// character. True when `remaining` is 0 or more, which it always is.
bool SkipToWordStart(const QString& text, int& position, int& remaining, int direction);

// The offset of the first hit of `searchText` in the first `textLength` characters of `text`,
// searching from the selection (start, length) in the direction of `options`; -1 when none.
// Going down the scan starts at the selection's end; going up, a search length before its start.
int SearchBuffer(const QString& text, int textLength, int selectionStart, int selectionLength,
                 const QString& searchText, const SearchOptions& options);

// Searches the editor's text from its selection and selects the hit. False, with the selection
// left as it was, when the search text is empty, the editor holds no text or nothing is found.
bool SearchEditor(QPlainTextEdit* editor, const QString& searchText, const SearchOptions& options);

// Replace and Replace All in the editor: a selection that is the find text (in any case) is
// replaced first; then the next hit is searched and selected, and with ReplaceAll replaced in
// turn until there is none. One Replace All is one step for Undo. False when the last search
// found nothing.
bool ReplaceInEditor(QPlainTextEdit* editor, const QString& findText, const QString& replaceText,
                     const SearchOptions& options);
