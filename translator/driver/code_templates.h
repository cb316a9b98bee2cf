// The code templates: numbered pieces of target text with one-character placeholders.
// Every producer names the row it writes and the placeholder it fills (SubstituteTemplate does the
// filling); no producer retypes the text of a row.
#pragma once

#include <string_view>

namespace talc {

inline constexpr int kTemplateRows = 530;      // rows are numbered 1 to kTemplateRows
inline constexpr int kTemplateCapacity = 100;  // the longest text a row may hold

// The text of row `row`. Rows that no producer writes are empty; a row number outside
// 1..kTemplateRows is a programming error and gives the empty text too.
std::string_view CodeTemplate(int row);

}  // namespace talc
