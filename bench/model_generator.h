// Synthetic models for the benchmark: a network of source, queue, resource, gate and exit chains
// whose nodes carry statements and expressions, an INIT section and declarations, grown to about
// the number of lines asked for.
#pragma once

#include <string>

namespace talc::bench {

std::string GenerateModel(int targetLines);

}  // namespace talc::bench
