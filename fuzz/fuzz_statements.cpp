// The statement fuzz target: arbitrary bytes as a block of statements in INIT or in the code of
// one of the nodes of a small model whose names are declared, translated by the statement
// processor alone (no pass calls it on its own yet for arbitrary code). The first byte chooses
// the block's place. Whatever the bytes, the block must translate or stop with a model error,
// and no EndMarker may reach the text it writes from a block that has none of its own.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "translator/statement_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int node = data[0] % 7;  // 0: INIT, 1 to 6: the example model's nodes
  const std::string code(reinterpret_cast<const char*>(data) + 1, size - 1);
  const talc::testing::StatementResult result = talc::testing::TranslateExample(code, node);
  // The end marker is '&'; one in the block itself (inside a literal) may rightly be copied.
  if (result.error.empty() && code.find('&') == std::string::npos && result.text.find('&') != std::string::npos)
    std::abort();
  return 0;
}
