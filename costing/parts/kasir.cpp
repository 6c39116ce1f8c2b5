/*
 * Keeps the kasirtag row of a part and carries the part's materials into the letter's items. The
 * panel side reads, creates and deletes that row through SQL keyed by the part's code, while Vagas
 * fills its cut size in an already loaded dataset. The letter side looks the part up by its kod
 * and either extends the current item's papir or appends items of its own. A part without a
 * matching row leaves the letter unchanged.
 */
#include "costing/parts/kasir.h"

#include "costing/editor/setpapir.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techkontrollerunit.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"

#include <cstdlib>
#include <memory>
#include "platform/core/utf8.h"

namespace Kasir {

namespace {

QString Fordit(const QString& Szoveg)
{
    // Without a controller or a translating function the text passes through unchanged.
    if (GyekDataModule::TechKontroller && GyekDataModule::TechKontroller->Forditofuggveny())
        return GyekDataModule::TechKontroller->Forditofuggveny()(Szoveg);
    return Szoveg;
}

// Sql must have a :tag parameter, which gets the part's kod. The query comes back open and belongs
// to the caller.
std::unique_ptr<TTervixQuery> TagSor(const char* Sql, TDataSet* Tag)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L(Sql)));
    q->ParamByName(L("tag"))->SetAsInteger(Tag->FieldByName(L("kod"))->AsInteger());
    q->Open();
    return q;
}

}  // namespace

QString PanelSQL()
{
    // Subselects keep the row when its machine or material is not set; the name is then null. Note
    // that :kod takes the part's code, not kasirtag's own.
    return L("select kasirtag.*, (select kasirgep.nev from kasirgep where kasirgep.kod=kasirtag.kasirgep) as gepnev,\n"
             "(select kasirfo.nev from kasirfo where kasirfo.kod=kasirtag.kasirpapir) as anyagnev\n"
             "from kasirtag where tag=:kod");
}

int KasirSorLetrehozas(TPgConnection* Kapcsolat, int TagKod)
{
    // At most one row per part: a second press finds the first.
    Kapcsolat->ExecSQL(L("insert into kasirtag (tag, kasirgep) select $1, (select min(kod) from kasirgep)"
                         " where not exists (select 1 from kasirtag where tag=$1)"),
                       {TagKod});
    // Returns the row's kod whether it was just inserted or already there.
    return Kapcsolat->QueryValue(L("select min(kod) from kasirtag where tag=$1"), {TagKod}).toInt();
}

void KasirSorTorles(TPgConnection* Kapcsolat, int TagKod)
{
    Kapcsolat->ExecSQL(L("delete from kasirtag where tag=$1"), {TagKod});
}

QString TorlesKerdes() { return L("Valóban törli a kasírozási adatokat?"); }

// The sign of N reaches the size calculation but is not stored: N = -2 saves kasirvagas 2. On
// false no field has been changed.
bool Vagas(TDataSet* KasirTag, int N)
{
    double vx = 0, vy = 0;
    if (!SetPapir::VagottMeretSzamitas(vx, vy, N, KasirTag->FieldByName(L("kasirx"))->AsFloat(),
                                       KasirTag->FieldByName(L("kasiry"))->AsFloat(), false))
        return false;
    KasirTag->FieldByName(L("vagottx"))->SetAsFloat(vx);
    KasirTag->FieldByName(L("vagotty"))->SetAsFloat(vy);
    KasirTag->FieldByName(L("kasirvagas"))->SetAsFloat(std::abs(N));
    return true;
}

QString LevelPapir(const QString& AnyagNev, const QString& Megjegyzes, const QString& Papir)
{
    // The outer trim drops the joining space when one part is empty: "Fólia", " matt " and "A"
    // give "Fólia matt + A", an empty note "Fólia + A".
    return (AnyagNev.trimmed() + QLatin1Char(' ') + Megjegyzes.trimmed()).trimmed() + L(" + ") + Papir;
}

void KasirLevelTetel(TDataSet* Tag, TDataSet* Levelal)
{
    // kasirnev replaces the master name unless it is null. The inner join yields no row while no
    // material is chosen.
    const auto q = TagSor("select kasirtag.*, coalesce(kasirtag.kasirnev, kasirfo.nev) as anyagnev from kasirtag "
                          " inner join kasirfo on kasirfo.kod=kasirtag.kasirpapir where tag=:tag",
                          Tag);
    if (q->IsEmpty())
        return;
    // The letter posts the item before the technologies complete it: a
    // posted item is edited and posted again, one being edited is left so.
    const bool posztolt = Levelal->State() == dsBrowse;
    if (posztolt)
        Levelal->Edit();
    // The old papir is kept as the tail, so a second call on the same item would prefix the
    // material again.
    TField* papir = Levelal->FieldByName(L("papir"));
    papir->SetAsString(LevelPapir(q->FieldByName(L("anyagnev"))->AsString(),
                                  q->FieldByName(L("kasirmegjegyzes"))->AsString(), papir->AsString()));
    if (posztolt)
        Levelal->Post();
}

void BookletLevelTetelek(TDataSet* Tag, TDataSet* Levelal)
{
    const auto q = TagSor("select bltag.papir1nev, bltag.papir2nev, bltag.laminalas from bltag where tag=:tag", Tag);
    if (q->IsEmpty())
        return;
    Levelal->CheckBrowseMode();
    const int munka = Tag->FieldByName(L("munka"))->AsInteger();
    const auto tetel = [&](const char* Tipus, const char* Papir) {
        Levelal->Append();
        Levelal->FieldByName(L("kod"))->SetAsInteger(munka);
        Levelal->FieldByName(L("tipus"))->SetAsString(Fordit(L(Tipus)));
        Levelal->FieldByName(L("papir"))->SetAsString(Fordit(q->FieldByName(L(Papir))->AsString()));
        Levelal->Post();
    };
    // The first item is written for every bltag row found, the second only when laminalas is set.
    tetel("Hordozó", "papir1nev");
    if (q->FieldByName(L("laminalas"))->AsBoolean())
        tetel("Lamináló", "papir2nev");
}

}  // namespace Kasir
