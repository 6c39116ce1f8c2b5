/*
 * Adds up what the partial reversals of a voucher took back and uses these sums up line by line.
 * Stornozott_Mennyisegek reads them into two maps; Maradek deducts one such sum from one line and
 * lowers it in place, so that lines sharing a sum do not deduct the same quantity twice.
 */
#include "stock/documents/stornomaradek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"

#include <QString>

#include <algorithm>
#include <memory>

namespace StornoMaradek {

TStornozott Stornozott_Mennyisegek(int aBizfo_Kod)
{
    TStornozott r;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select bcs.csomag_kod, sum(bcs.mennyiseg) from bizal_csomag bcs"
                                " join bizal b on b.id = bcs.bizal_id join bizfo f on f.kod = b.kod"
                                " join cikk c on c.kod = b.cikk"
                                " where f.bfo_reszstornozott_bizfo_kod = :kod and c.cikk_csomag_tipus = 100"
                                " group by bcs.csomag_kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aBizfo_Kod);
    // The query groups by package, so a key comes once and the assignment overwrites nothing; a
    // code with no reversal is simply absent from the map.
    for (q->Open(); !q->Eof(); q->Next())
        r.Csomagonkent[q->Fields()[0]->AsInteger()] = TervixCommonTools::Kerekit4Tizedes(q->Fields()[1]->AsFloat());
    std::unique_ptr<TTervixQuery> c(CreateTervixQuery(
        nullptr, QStringLiteral("select b.cikk, sum(b.mennyiseg) from bizal b join bizfo f on f.kod = b.kod"
                                " join cikk c on c.kod = b.cikk"
                                " where f.bfo_reszstornozott_bizfo_kod = :kod and c.cikk_csomag_tipus <> 100"
                                " group by b.cikk")));
    c->ParamByName(QStringLiteral("kod"))->SetAsInteger(aBizfo_Kod);
    for (c->Open(); !c->Eof(); c->Next())
        r.Cikkenkent[c->Fields()[0]->AsInteger()] = TervixCommonTools::Kerekit4Tizedes(c->Fields()[1]->AsFloat());
    return r;
}

double Maradek(double aMennyiseg, double& vStornozott)
{
    const double menny = TervixCommonTools::Kerekit4Tizedes(aMennyiseg);
    // With a line of 5 and 7 reversed, 5 is used up, 2 stays in vStornozott and 0 is returned; a
    // next line of 3 then keeps 1.
    const double elvitt = std::min(menny, TervixCommonTools::Kerekit4Tizedes(vStornozott));
    vStornozott = TervixCommonTools::Kerekit4Tizedes(vStornozott - elvitt);
    return TervixCommonTools::Kerekit4Tizedes(menny - elvitt);
}

}  // namespace StornoMaradek
