#include "costing/parts/papirmutacio.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkszamok.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"

#include <cmath>
#include <memory>

using namespace KalkSzamok;

namespace PapirMutacio {

std::function<bool(TDataSet* Variant, bool PapirModos)> TekPapirValasztasProc;

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

void VariansBeallitas(TTervixQuery* q, TDataSet* Tag)
{
    q->FieldByName(L("pld"))->SetAsInteger(std::max(0, PapirMutacioPldElteres(Tag)));
    q->FieldByName(L("tag"))->SetAsInteger(I(Tag, L("kod")));
    q->FieldByName(L("papiry"))->SetAsFloat(F(Tag, L("papiry")));
}

}  // namespace

TTervixQuery* TagPapirQuery(QObject* Owner)
{
    return CreateTervixQuery(Owner, L("select tagpapir.* from tagpapir where tag=:kod order by kod"), true, L("kod"));
}

void Nyitas(TTervixQuery* TagPapir, int TagKod) { TervixQuery::ReopenByParam(TagPapir, L("kod"), TagKod, true); }

int PapirMutacioPldElteres(TDataSet* Tag)
{
    const QVariant osszeg = GlobalPgConnection->QueryValue(
        L("select coalesce(sum(pld), 0) from tagpapir where tag=$1"), {I(Tag, L("kod"))});
    const double sum = osszeg.toDouble();
    if (sum == 0)
        return 0;
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, L("select * from munka where kod=:kod")));
    munka->ParamByName(L("kod"))->SetAsInteger(I(Tag, L("munka")));
    munka->Open();
    return GetGyekData()->GetTagMennyiseg(Tag, munka.get()) - int(std::nearbyint(sum));
}

double PapirKg(TDataSet* v)
{
    return double(Felfele((F(v, L("Niv")) + F(v, L("Nhozalek")) + F(v, L("Khozalek"))) * (F(v, L("PapirX")) / 1000) *
                          (F(v, L("PapirY")) / 1000) * (F(v, L("Papirsuly")) / 1000)));
}

bool UjVagyModositas(TTervixQuery* q, TDataSet* Tag, bool Modositas)
{
    if (Modositas && !q->IsEmpty()) {
        q->Edit();
    } else {
        q->Append();
        VariansBeallitas(q, Tag);
    }
    const bool ok = TekPapirValasztasProc && TekPapirValasztasProc(q, true);
    if (ok)
        q->Post();
    else
        q->Cancel();
    return ok;
}

void Maradek(TTervixQuery* q, TDataSet* Tag)
{
    q->Append();
    VariansBeallitas(q, Tag);
    for (const char* m : {"papirsuly", "papirnev", "papirar"})
        q->FieldByName(L(m))->SetAsVariant(Tag->FieldByName(L(m))->AsVariant());
    q->Post();
}

void Vegere(TTervixQuery* q)
{
    if (!q->Active() || q->IsEmpty())
        return;
    if (q->State() == dsEdit || q->State() == dsInsert)
        q->Post();
    const int kod = q->FieldByName(L("kod"))->AsInteger();
    // A new key from the sequence puts the row last; one statement, so the
    // variant is never doubled nor lost.
    const int uj = GlobalPgConnection
                       ->QueryValue(L("update tagpapir set kod=nextval(pg_get_serial_sequence('tagpapir', 'kod'))"
                                      " where kod=$1 returning kod"),
                                    {kod})
                       .toInt();
    q->Close();
    q->Open();
    q->Locate(L("kod"), uj);
}

TSzamolas PapirMutacioSzamolas(const QString& Mennyiseg, TDataSet* v, double Hatoldalzu, int Termekszam,
                               int Formaszam)
{
    TSzamolas r;
    double kg = 0;
    if (!TryStrToFloat(Mennyiseg.trimmed(), kg)) {
        r.Hiba = L("Érvénytelen mennyiség!");
        return r;
    }
    const double x = F(v, L("papirx")), y = F(v, L("papiry")), suly = F(v, L("papirSuly"));
    const struct {
        double Ertek;
        const char* Nev;
    } kell[] = {{x, "Papír méret"}, {y, "Papír méret"}, {suly, "Papír súly"}, {double(Formaszam), "Formaszám"}};
    for (const auto& k : kell)
        if (k.Ertek == 0) {
            r.Hiba = L("Érvénytelen érték: ") + L(k.Nev);
            return r;
        }
    r.Ivszam = qint64(std::trunc(kg / ((x / 1000) * (y / 1000) * (suly / 1000)) - Hatoldalzu));
    const double netto = std::trunc(std::max(double(r.Ivszam) - F(v, L("nhozalek")) - F(v, L("Khozalek")), 0.0));
    r.Pld = Termekszam > 1 ? qint64(netto) * Termekszam : qint64(std::trunc(netto / Formaszam));
    return r;
}

}  // namespace PapirMutacio
