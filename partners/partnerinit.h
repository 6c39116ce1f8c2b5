#pragma once
// Start-up of the partner register's library.

namespace PartnerInit {

void Initialization();

}  // namespace PartnerInit
