// The expression reader. It walks one expression factor by factor and term by term to check its
// shape and to classify every operand; it writes nothing itself, so the expression reaches the
// output through copy-through, changed only where ClassifyItem translated an operand. There is
// no precedence: a relational operator takes all that follows as its right operand.
#include <string>

#include "driver/diagnostics.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

// Deeper nesting than this (parentheses, subscripts, arguments) is no model anyone writes; it
// is stopped before it exhausts the stack.
constexpr int kMaxExpressionDepth = 500;

struct DepthGuard {
  explicit DepthGuard(TranslatorState& s) : s(s) {
    if (s.ExpressionDepth >= kMaxExpressionDepth) FatalError(s, "in expression");
    ++s.ExpressionDepth;
  }
  ~DepthGuard() { --s.ExpressionDepth; }
  TranslatorState& s;
};

// What a word after a factor does.
enum class WordEffect { kEnds, kAdds, kMultiplies };

// The operator words OR, MOD, XOR and IN act as "+", AND and DIV as "*" and "/"; END, THEN,
// ELSE, DO, TO, DOWNTO, OF, NOT end the expression, and so does UNTIL, which ends the
// statements of a REPEAT. Any other word is an error.
WordEffect WordAfterFactor(TranslatorState& s) {
  const std::string_view w = s.ItemText;
  if (w == "UNTIL") return WordEffect::kEnds;
  if (FindOperatorWord(w) == 0) FatalError(s, "invalid character following factor or missing separator");
  if (w == "OR" || w == "MOD" || w == "XOR" || w == "IN") return WordEffect::kAdds;
  if (w == "AND" || w == "DIV") return WordEffect::kMultiplies;
  return WordEffect::kEnds;
}

bool IsFactorClass(int c) {
  return c == kClassSymbol || c == kClassGFunction || c == kClassEmptyText || c == kClassNumber ||
         c == kClassLogical || c == kClassBuiltin;
}

// set -> "[" [element {"," element}] "]"   with element -> expression [".." expression]
void ReadSetConstructor(TranslatorState& s) {
  ++s.Col;
  const bool listContext = s.ListContext;
  s.ListContext = true;
  NextItem(s);
  if (!s.ItemNonEmpty && s.CurCh == ']') {
    ++s.Col;  // the empty set []
  } else {
    s.Col = s.ItemStart;
    do {
      TranslateExpression(s);
      if (s.CurCh != ']' && s.CurCh != ',') FatalError(s, "] or , expected");
    } while (s.CurCh != ']');
  }
  s.ListContext = listContext;
  s.ItemNonEmpty = true;
}

// factor -> "(" expression ")" | set | literal | name [subscripts] | call | number | constant
// Entered with the factor's first item read and classified; the item is empty for "(" and "[".
void ReadOperand(TranslatorState& s) {
  if (s.CurCh == '[' && s.ItemNonEmpty) {
    NextItem(s);  // the "[" as an item of its own
    ReadSubscripts(s);
  }
  if (std::string_view(s.ClassText) == "STRING") {
    // A string variable may be indexed by one character position, S[I]. Whatever else was read
    // to see that is read again by the caller.
    NextItem(s);
    if (s.CurCh == '[') {
      ReadSubscripts(s);
    } else {
      s.Col = s.ItemStart;
      s.ItemNonEmpty = true;
    }
  }
  if (s.ItemNonEmpty) {
    if (!IsFactorClass(s.ItemClass)) FatalError(s, "variable, function or constant expected");
    return;
  }
  if (s.CurCh == '(') {
    ++s.Col;
    TranslateExpression(s);
    if (s.CurCh != ')') FatalError(s, ") expected");
  } else if (s.CurCh == '[') {
    ReadSetConstructor(s);
  } else {
    FatalError(s, "illegal term");
  }
}

// Reads one factor with its signs. NOT and the signs "+" and "-" stand before a factor; NOT is
// read as a word, so nothing after it is passed over and NOT (A OR B) reads the parenthesis.
// False when the section ended before the factor.
bool ReadFactor(TranslatorState& s) {
  for (;;) {
    NextItem(s);
    if (s.LineNo >= s.SectionEnd) return false;
    if (s.ItemNonEmpty && std::string_view(s.ItemText) == "NOT") continue;
    if (s.ItemNonEmpty || (s.CurCh != '+' && s.CurCh != '-')) break;
    ++s.Col;
  }
  if (ItemIsStringLiteral(s)) return true;  // a string literal is a constant; it needs no class
  ClassifyItem(s);
  ReadOperand(s);
  return true;
}

bool CommaEndsExpression(const TranslatorState& s) { return s.ListContext || s.WriteMark || s.DelayMark; }

// The character that ended a term, with Col just past it: ends the expression, or starts the
// next term (true).
bool NextTermFollows(TranslatorState& s) {
  switch (s.CurCh) {
    case '+':
    case '-':
      return true;
    case '.':
      if (CharAt(s, s.Col) != '.') FatalError(s, "in expression");
      ++s.Col;  // the range symbol of a set element, 1..5
      return true;
    case ',':
      if (!CommaEndsExpression(s)) FatalError(s, "illegal  ,  after expression");
      return false;
    case ')':
    case ':':
    case ';':
    case ']':
      return false;
    case '<':
      if (CharAt(s, s.Col) == '=' || CharAt(s, s.Col) == '>') ++s.Col;
      TranslateExpression(s);
      return false;
    case '>':
      if (CharAt(s, s.Col) == '=') ++s.Col;
      TranslateExpression(s);
      return false;
    case '=':
      TranslateExpression(s);
      return false;
    default:
      FatalError(s, "in expression");
  }
}

}  // namespace

// expression -> term {("+" | "-" | OR | MOD | XOR | IN) term} [relop expression]
// term       -> factor {("*" | "/" | AND | DIV) factor}
// An operator written as a word has been read whole, so the reader moves on from just after it;
// a word that ends the expression is left as ItemText with Col just after it, so the ";" or the
// line end that follows it is still there for the statement translators.
void TranslateExpression(TranslatorState& s) {
  if (s.LineNo >= s.SectionEnd) return;
  DepthGuard depth(s);
  Trace(s, "ENTRADA A EXPRESION", false);
  for (;;) {
    bool wordOperator = false;
    for (;;) {
      if (!ReadFactor(s)) return;
      NextItem(s);
      wordOperator = s.ItemNonEmpty;
      if (wordOperator) {
        const WordEffect effect = WordAfterFactor(s);
        if (effect == WordEffect::kEnds) {
          s.CurCh = ';';
          return;
        }
        s.CurCh = effect == WordEffect::kAdds ? '+' : '*';
      }
      if (s.CurCh != '*' && s.CurCh != '/') break;
      if (!wordOperator) ++s.Col;
    }
    if (!wordOperator) ++s.Col;
    if (!NextTermFollows(s)) break;
  }
  Trace(s, "SALE DE EXPRESION", false);
}

// subscripts -> "[" expression {"," expression} "]" {"." field [subscripts]}
// The comma context is put back as it was, so that a subscripted argument may be followed by
// the next argument. The number of indexes is not compared with the declaration.
void ReadSubscripts(TranslatorState& s) {
  ++s.Col;
  const bool listContext = s.ListContext;
  s.ListContext = true;
  if (s.ItemNonEmpty || s.CurCh != '[') FatalError(s, "[ expected");
  for (;;) {
    do {
      TranslateExpression(s);
      if (s.CurCh != ']' && s.CurCh != ',') FatalError(s, "] or , expected");
    } while (s.CurCh != ']');
    if (CharAt(s, s.Col) != '.' || CharAt(s, s.Col + 1) == '.') break;
    do {
      ++s.Col;
      NextItem(s);  // the field name, A[I].F, A[I].F.G
    } while (s.CurCh == '.' && CharAt(s, s.Col + 1) != '.');
    if (s.CurCh != '[') break;
    ++s.Col;  // A[I].F[J]: the field's own subscripts
  }
  s.ListContext = listContext;
  s.ItemNonEmpty = true;
}

}  // namespace talc
