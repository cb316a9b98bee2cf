/*
 * Writes the model as one string in section order: network, INIT, declarations. The same chain
 * numbers run through three loops, so that each chain's ARR node gets its ACT call and its COUNT
 * and FACTOR variables get their declarations. Nothing varies between calls, so equal line counts
 * give equal text.
 */
#include "model_generator.h"

#include <string>

namespace talc::bench {

namespace {

// One chain: ARRk (I) -> QUEk (L) -> SERk (R) -> OUTk (E), with code in the source and the
// resource, about twelve lines in all.
void AppendChain(std::string& m, int k) {
  const std::string n = std::to_string(k);
  m += "  ARR" + n + " (I) QUE" + n + " ::\n";
  m += "    IT := EXPO(10.0);\n";
  m += "    COUNT" + n + " := COUNT" + n + " + 1;\n";
  m += "  QUE" + n + " (L) SER" + n + " ::\n";
  m += "  SER" + n + " (R) OUT" + n + " ::\n";
  m += "    STAY := EXPO(8.0) * FACTOR" + n + ";\n";
  m += "    IF COUNT" + n + " > 100 THEN\n";
  m += "      FACTOR" + n + " := FACTOR" + n + " * 0.5\n";
  m += "    ELSE\n";
  m += "      FACTOR" + n + " := (FACTOR" + n + " + 1.0) / 2.0;\n";
  m += "  OUT" + n + " (E) ::\n";
  m += "    TOTAL := TOTAL + 1;\n";
}

}  // namespace

std::string GenerateModel(int targetLines) {
  // A chain takes 14 lines, twelve of them in the network, beside ten fixed ones: 1000 gives 62
  // chains and 878 lines.
  const int chains = targetLines / 16 > 0 ? targetLines / 16 : 1;
  std::string m;
  m.reserve(static_cast<std::size_t>(targetLines) * 32);
  m += "MODEL BENCH;\n(* generated for the benchmark *)\nNETWORK\n";
  for (int k = 1; k <= chains; ++k) AppendChain(m, k);
  m += "INIT\n  TSIM := 1000;\n  TOTAL := 0;\n";
  for (int k = 1; k <= chains; ++k) m += "  ACT(ARR" + std::to_string(k) + ", 0);\n";
  m += "DECL\n  VAR\n    TOTAL: INTEGER;\n";
  for (int k = 1; k <= chains; ++k) {
    const std::string n = std::to_string(k);
    m += "    COUNT" + n + ": INTEGER; FACTOR" + n + ": REAL;\n";
  }
  m += "END.\n";
  return m;
}

}  // namespace talc::bench
