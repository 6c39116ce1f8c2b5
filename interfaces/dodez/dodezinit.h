#pragma once
// Registers the Dodez link's services with the lower subsystems: the
// customer search of the partner register, the item register's partner
// code, item picker and settings window, and the posted-voucher check of
// the stock vouchers (this link's postings and the SAP link's).

namespace DodezInit {
void Initialization();
// True (after telling the user) when the voucher was posted to Dodez or to SAP.
bool BizonylatFeladvaTiltas(int BizfoKod);
}  // namespace DodezInit
