#pragma once
// The material requisition of a calculation: the list of every material its
// parts, cost lines, boxes and registered technologies need, built fresh for
// the charges window and the material voucher.

#include "platform/core/exceptions.h"

#include <QString>

#include <functional>

class TDataSet;
class TIgenylesLista;

// The list would belong to another calculation than the one given.
class EIgenylesKodElteres : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EIgenylesKodElteres"); }
};

namespace Igenyles {

// Raw sheets of a part: biv itself without a cut count, otherwise biv per
// cut piece rounded up.
double NyersIv(double Biv, double Vagas);
// The grain direction of the cut piece from the raw sheet's: kept where the
// piece lies as the sheet (installation 1, or szipara), else turned.
QString VagottSzalirany(const QString& Szi, bool Szipara, bool Nyomda1);

// Builds the list for the current row of Munka. A non-empty check code that
// is not the calculation's code is logged, mailed to the developers and
// raises EIgenylesKodElteres with the list left empty.
void Anyagok(TDataSet* Munka, const QString& EllenorzoKod, TIgenylesLista& Lista);

// The roll and continuous parts' rows of a calculation (the part editors
// assign it); run once per build where roll offset or continuous forms are on.
extern std::function<void(TIgenylesLista& Lista, int MunkaKod)> TekercsIgenylesProc;

}  // namespace Igenyles
