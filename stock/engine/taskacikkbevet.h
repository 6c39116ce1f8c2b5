#pragma once
// The receipt of a job-bag article line's stock article into stock ("Besz.
// raktárra" of the article page): a one-line purchase voucher, or where
// stock is kept by packages one package line through the voucher generator.

#include <QString>

namespace TaskaCikkBevet {

// Quantity Mennyiseg of article Cikk at unit price Ar received for job bag
// Taska (internal number) of partner Partner on the purchase movement. The
// voucher's number, empty when nothing was booked ("Érvénytelen mozgás
// típus!" without the movement, a cancelled package choice). The package
// path raises "A mozgás csak beszerzés és csak készlet növelő lehet!".
QString Bevetelezes(int Taska, int Partner, int Cikk, int Mennyiseg, double Ar);

}  // namespace TaskaCikkBevet
