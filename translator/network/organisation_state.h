// The state of network organisation and of the generators it calls (message procedures and
// storage, statistics records): list numbers, the list-name table and the counters later passes read.
#pragma once

namespace talc {

struct OrganisationState {
};

}  // namespace talc
