// The state of the declaration pass and of its classes (the class loop, constants and variables,
// message and node records, frequency tables and statistics).
#pragma once

namespace talc {

struct DeclarationState {
};

}  // namespace talc
