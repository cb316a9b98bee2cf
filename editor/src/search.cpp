// The search scan. Offsets are those of the editor's plain text, where a line break is one
// character; the whole text is searched, whatever its length.
#include "search.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QChar charAt(const QString& text, int position) {
  return position >= 0 && position < text.size() ? text.at(position) : QChar(0);
}

// Without MatchCase both the text and the search text are compared upper-cased, character by
// character, so that a folding never changes the length of what is compared.
QChar mapped(QChar c, bool matchCase) {
  return matchCase ? c : c.toUpper();
}

bool matchesAt(const QString& text, int position, const QString& searchText, bool matchCase) {
  for (int i = 0; i < searchText.size(); ++i)
    if (mapped(charAt(text, position + i), matchCase) != mapped(searchText.at(i), matchCase))
      return false;
  return true;
}

// The editor's text with its offsets. toPlainText() would turn no-break spaces into blanks, so
// that a find text holding one could never be found; the raw text keeps them, and separates the
// lines with paragraph separators, one character each as "\n" is.
QString editorText(const QPlainTextEdit* editor) {
  return editor->document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

// Replaces the selection, within the edit block of the replacements before it when `joinEdit`.
// Going up, the caret is put before the new text, so that the next search cannot find the
// replacement itself again.
void replaceSelection(QPlainTextEdit* editor, const QString& text, bool down, bool joinEdit) {
  QTextCursor cursor = editor->textCursor();
  if (joinEdit)
    cursor.joinPreviousEditBlock();
  else
    cursor.beginEditBlock();
  const int start = cursor.selectionStart();
  cursor.insertText(text);
  cursor.endEditBlock();
  if (!down)
    cursor.setPosition(start);
  editor->setTextCursor(cursor);
}

}  // namespace

bool isWordDelimiter(QChar c) {
  const char16_t u = c.unicode();
  const bool alphanumeric =
      (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
  return !alphanumeric;
}

bool SkipToWordStart(const QString& text, int& position, int& remaining, int direction) {
  const bool down = direction > 0;
  // Going down: leave the word the scan stands in; going up: leave the delimiters before it.
  // A scan going down that stands on the first letter of a word keeps that word: it is the one
  // to test (otherwise a whole word right at the caret, the first word of the text for one,
  // could never be found).
  const bool atWordStart = position <= 0 || isWordDelimiter(charAt(text, position - 1));
  while (remaining > 0 && !(down && atWordStart) && down != isWordDelimiter(charAt(text, position))) {
    position += direction;
    --remaining;
  }
  // Then the delimiters going down, the word itself going up.
  while (remaining > 0 && down == isWordDelimiter(charAt(text, position))) {
    position += direction;
    --remaining;
  }
  // Going up the scan has overshot onto the delimiter before the word: back onto its first letter.
  if (!down && isWordDelimiter(charAt(text, position))) {
    position -= direction;
    ++remaining;
  }
  return remaining >= 0;
}

int SearchBuffer(const QString& text, int textLength, int selectionStart, int selectionLength,
                 const QString& searchText, const SearchOptions& options) {
  if (textLength <= 0)
    return -1;
  int direction, start, remaining;
  if (options.Down) {
    direction = 1;
    start = selectionStart + selectionLength;
    remaining = textLength - start - searchText.size();
    if (remaining < 0 || start + remaining > textLength)
      return -1;
  } else {
    direction = -1;
    start = selectionStart - searchText.size();
    remaining = start;
  }
  if (start < 0 || start > textLength)
    return -1;
  // Characters past textLength are never read as text: the scan sees a NUL there.
  const QString scanned = text.left(textLength);
  int position = start;
  while (remaining >= 0) {
    if (options.WholeWord)
      SkipToWordStart(scanned, position, remaining, direction);
    // A match counts as a word when it ends the scan or a delimiter follows it.
    if (matchesAt(scanned, position, searchText, options.MatchCase) &&
        (!options.WholeWord || remaining == 0 ||
         isWordDelimiter(charAt(scanned, position + searchText.size()))))
      return position;
    position += direction;
    --remaining;
  }
  return -1;
}

bool SearchEditor(QPlainTextEdit* editor, const QString& searchText, const SearchOptions& options) {
  const QString text = editorText(editor);
  if (searchText.isEmpty() || text.isEmpty())
    return false;
  QTextCursor cursor = editor->textCursor();
  const int start = cursor.selectionStart();
  const int hit = SearchBuffer(text, text.size(), start, cursor.selectionEnd() - start, searchText,
                               options);
  if (hit < 0)
    return false;
  cursor.setPosition(hit);
  cursor.setPosition(hit + searchText.size(), QTextCursor::KeepAnchor);
  editor->setTextCursor(cursor);
  return true;
}

bool ReplaceInEditor(QPlainTextEdit* editor, const QString& findText, const QString& replaceText,
                     const SearchOptions& options) {
  bool replaced = false;
  // An empty find text matches no selection, not even an empty one.
  if (!findText.isEmpty() &&
      editor->textCursor().selectedText().compare(findText, Qt::CaseInsensitive) == 0) {
    replaceSelection(editor, replaceText, options.Down, false);
    replaced = true;
  }
  bool found = SearchEditor(editor, findText, options);
  while (found && options.ReplaceAll) {
    replaceSelection(editor, replaceText, options.Down, replaced);
    replaced = true;
    found = SearchEditor(editor, findText, options);
  }
  return found;
}
