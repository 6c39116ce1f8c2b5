#pragma once
// The switches of EDI invoice sending: whether the installation uses EDI at
// all, whether sending and automatic sending are set, and whether a partner
// is an EDI partner (has a GLN).

namespace editervix {

bool EDIHasznalatban();
bool EDIFeladasBeallitva();
bool EDIAutomatikusFeladas();
bool PartnerEDIGLNKod(int PartnerKod);

}  // namespace editervix
