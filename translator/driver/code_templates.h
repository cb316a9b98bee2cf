// The code templates: numbered pieces of target text with one-character placeholders.
// Every producer names the row it writes and the placeholder it fills (SubstituteTemplate does the
// filling); no producer retypes the text of a row.
#pragma once

#include <array>
#include <string_view>

namespace talc {

inline constexpr int kTemplateRows = 530;      // rows are numbered 1 to kTemplateRows
inline constexpr int kTemplateCapacity = 100;  // the longest text a row may hold

// The table, indexed by row number (code_templates.cpp); read it through CodeTemplate.
extern const std::array<std::string_view, kTemplateRows + 1> kTemplateByRow;

// The text of row `row`. Rows that no producer writes are empty; a row number outside
// 1..kTemplateRows is a programming error and gives the empty text too. Producers look a row up
// for nearly every piece they write, so the look-up is made where they call it.
inline std::string_view CodeTemplate(int row) {
  if (row < 1 || row > kTemplateRows) return {};
  return kTemplateByRow[row];
}

}  // namespace talc
