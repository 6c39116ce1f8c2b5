#pragma once
// Facts of this machine and its user, as the self-update receipts record them.

#include <QString>

namespace machineinfo {

// Host name up to its first dot; empty when unknown.
QString ComputerName();
// Login name of the effective user.
QString UserName();
// IPv4 addresses of the machine's active interfaces, loopback left out,
// joined by ","; "N/A" when there is none.
QString IPv4AddressesText();
// A text that identifies this machine and stays the same across runs
// (40 upper-case hex digits). Derived from the machine id, which it does
// not reveal.
QString MachineHash();

}  // namespace machineinfo
