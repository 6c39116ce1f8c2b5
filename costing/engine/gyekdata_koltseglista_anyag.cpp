// Material and mounting cost lists of a part (inks, foam and carton
// boards, mounting onto board) and the job-level lists (kit components,
// broker materials, hard-cover board lines).
#include "gyekdata_koltseglista.h"

#include "gyekdatamodule.h"
#include "kalkszamok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <memory>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::S;
using KalkSzamok::Sz;
using KoltsegLista::Hozzafuz;
using KoltsegLista::Kerekit;
using KoltsegLista::Oszt;
using KoltsegLista::PapirNev;
using KoltsegLista::TagAnyag;
using KoltsegLista::Tr;
using KoltsegLista::kiMindig;
using KoltsegLista::kiPozitiv;
using TervixQuery::ReopenByParam;

namespace {

QString Egesz(double x) { return QString::number(qint64(Kerekit(x))); }

}  // namespace

// Appends to the job's own TKtg, not to a dataset passed in. ATagkod only selects the ink rows;
// they are filed under TagAnyag, so the part's code does not appear on them.
void TGyekData::ListFestekek(int ATagkod, double AArfolyam)
{
    // Created on first use, owned by this object and reused by later calls with another part code.
    if (!FSzitaTag)
        FSzitaTag = CreateTervixQuery(this, L("select * from szitatag where tag=:kod order by kod"));
    // The null test must come first, as rows are not necessarily read ahead. When Nyit returns
    // false it has left the query untouched, so the part's own read can follow.
    if (!FTagSorokElore || !FTagSorokElore->Nyit(L("szitatag"), FSzitaTag, L("kod"), ATagkod))
        ReopenByParam(FSzitaTag, L("kod"), ATagkod, true);
    for (TDataSet* s = FSzitaTag; !s->Eof(); s->Next()) {
        // The rate is applied to the unit price once and reaches the total through it: price 10,
        // rate 400 and 0.5 kg give 4000 per kg and a total of 2000.
        const double ar = F(s, L("festekar")) * AArfolyam, kg = F(s, L("festekKg"));
        Hozzafuz(TKtg, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = kg, .Nev = Tr("Festék") + L(" - ") + S(s, L("nev")),
                        .Ar = ar, .Me = Tr("kg"), .Total = ar * kg},
                 kiMindig);
    }
}

// The total is the stored panyag, not quantity times price. The quantity keeps its fraction, so
// biv 25 with vagas 10 lists 2.5 boards; a vagas of 0 lists 0, and kiMindig still keeps the row.
void TGyekData::ListHabAnyag(TDataSet* t)
{
    // With a nonzero papireng PapirNev builds the name. Otherwise it is put together here, because
    // a board needs a third dimension and a density in kg/m3.
    const QString nev = F(t, L("papireng")) != 0 ? PapirNev(t, QString(), true)
                                                 : S(t, L("papirnev")) + L(" ") + Egesz(F(t, L("papirsuly"))) +
                                                       L(" kg/m3 (") + Sz(F(t, L("Papirx"))) + L("x") +
                                                       Sz(F(t, L("Papiry"))) + L("x") + Sz(F(t, L("Papirz"))) + L(") ");
    Hozzafuz(TKtg, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = Oszt(F(t, L("biv")), F(t, L("vagas"))), .Nev = nev,
                    .Ar = F(t, L("papirar")), .Me = Tr("tábla"), .Total = F(t, L("panyag"))},
             kiMindig);
}

void TGyekData::ListKartonAnyag(TDataSet* t)
{
    // Unlike the foam row, the sheet count goes through Felfele. It affects only the quantity
    // shown, since the total is taken from panyag.
    Hozzafuz(TKtg, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = double(Felfele(Oszt(F(t, L("biv")), F(t, L("vagas"))))),
                    .Nev = PapirNev(t, L(" g/m2"), true), .Ar = F(t, L("papirar")), .Me = Tr("ív"),
                    .Total = F(t, L("panyag"))},
             kiMindig);
}

void TGyekData::ListInfoAnyag(TDataSet*) {}

// t is the part being read and T the cost list being written; the names differ only in case.
// Machine work is filed under the part's code as operation 3, glue and paper under TagAnyag as
// operation 7. Only the first mounting row by kod is used, and a part without one adds nothing.
void TGyekData::ListkasirTagktg(TDataSet* t, TDataSet* T)
{
    // The query has no owner, so the unique_ptr alone frees it, on the early return too. The left
    // joins keep a mounting row whose machine or paper is not found.
    std::unique_ptr<TTervixQuery> k(CreateTervixQuery(
        nullptr, L("select kasirtag.*, kasirgep.nev as gepnev, kasirfo.nev as papirnev from kasirtag "
                   "left join kasirgep on kasirgep.kod=kasirtag.kasirgep "
                   "left join kasirfo on kasirfo.kod=kasirtag.kasirpapir "
                   "where kasirtag.tag=:kod order by kasirtag.kod")));
    ReopenByParam(k.get(), L("kod"), I(t, L("kod")), true);
    if (k->IsEmpty())
        return;
    TDataSet* d = k.get();
    const int kod = I(t, L("kod"));
    const double m2 = F(d, L("kasirm2"));
    Hozzafuz(T, {.Tag = kod, .Muvelet = 3, .Mennyiseg = 1, .Nev = L("Kasírozás - beigazítás"),
                 .Ar = F(d, L("kasirbeig")), .Me = L("db"), .Total = F(d, L("kasirbeig"))},
             kiPozitiv);
    Hozzafuz(T, {.Tag = kod, .Muvelet = 3, .Mennyiseg = m2, .Nev = S(d, L("gepnev")), .Ar = F(d, L("kasirar")),
                 .Me = L("m2"), .Total = m2 * F(d, L("kasirar"))},
             kiPozitiv);
    Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = m2, .Nev = L("Kasírozás - ragasztó"),
                 .Ar = F(d, L("kasirrag")), .Me = L("m2"), .Total = m2 * F(d, L("kasirrag"))},
             kiPozitiv);
    const double ivek = double(Felfele(Oszt(F(d, L("kasiriv")), F(d, L("kasirvagas")))));
    // Square metres from sizes in mm, based on the sheet count after Felfele: 100 sheets of 700 x
    // 1000 give 70 m2.
    const double a = ivek * F(d, L("kasirx")) / 1000 * F(d, L("kasiry")) / 1000;
    QString nev = S(d, L("papirnev"));
    // Covers a mounting paper that the left join did not find, as the paper row below is kept in
    // every case.
    if (nev.isEmpty())
        nev = L("Ismeretlen papír");
    nev = (nev + L(" ") + S(d, L("kasirszi"))).trimmed();
    nev = (nev + L(" ") + S(d, L("kasirmegjegyzes"))).trimmed();
    // Switches only the quantity and unit shown; the total is area times price either way.
    const bool ivben = TervixCommonTools::IsNyomda(425);
    Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = ivben ? ivek : a, .Nev = nev,
                 .Ar = F(d, L("kasirpapirar")), .Me = ivben ? L("ív") : L("m2"), .Total = a * F(d, L("kasirpapirar"))},
             kiMindig);
    // In this mode unprinted sheets of the part's own paper are charged as well, so the count
    // divides by the part's vagas, not by kasirvagas.
    if (I(d, L("kasirmod")) == 1) {
        const double m = double(Felfele(Oszt(F(d, L("kasiriv")), F(t, L("vagas")))));
        const double ar = F(t, L("papirar"));
        // With ivesar the price is per sheet, otherwise per kg. At 700 x 1000 mm and 300 g a sheet
        // weighs 0.21 kg, so 100 sheets at 500 per kg cost 10500.
        const double total = B(t, L("ivesar")) ? m * ar
                                               : m * F(t, L("PapirX")) / 1000 * F(t, L("PapirY")) / 1000 *
                                                     F(t, L("papirsuly")) / 1000 * ar;
        Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = m,
                     .Nev = L("Nyomatlan ellenkasír - ") + S(t, L("Papirnev")), .Ar = ar, .Me = L("ív"), .Total = total},
                 kiPozitiv);
    }
}

// Each active component is a job of its own and becomes one material row in TKtg, its total
// rebuilt from that job's stored cost groups and margins.
void TGyekData::ListKitKomponensek(int AMunkakod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select true as kell, munka.* from munka join munkakomp on munka.kod=mkomp_almunkakod "
                   "where mkomp_munkakod=:kod and mkomp_x_aktiv order by mkomp_kod")));
    ReopenByParam(q.get(), L("kod"), AMunkakod, true);
    const auto FK = [](double x) { return double(TervixUtils::FelfeleKerekit(x)); };
    for (TDataSet* k = q.get(); !k->Eof(); k->Next()) {
        const double fed = F(k, L("FEDEZET")), alv = F(k, L("FEDALV")), afed = F(k, L("AFEDEZET"));
        const double egyeb = F(k, L("egyeb")), pld = F(k, L("pld"));
        // Material takes its own margin first and egyeb on top of the result, while the other
        // groups add the two percentages. Before FK, 1000 with 10% and 5% gives 1155 for material
        // and 1150 for printing. FK is applied to each group, so rounding only the sum could give
        // another total.
        const double anyag = FK((afed + 100) * F(k, L("Anyag")) / 100);
        const double v = FK((fed + 100 + egyeb) * F(k, L("Elokeszit")) / 100) +
                         FK((fed + 100 + egyeb) * F(k, L("Nyomas")) / 100) +
                         FK((fed + 100 + egyeb) * F(k, L("Koteszet")) / 100) +
                         FK((alv + 100 + egyeb) * F(k, L("Alvall")) / 100) + FK(anyag * (egyeb + 100) / 100);
        Hozzafuz(TKtg, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = pld,
                        .Nev = S(k, L("cim")) + L(" ") + Sz(F(k, L("meretx"))) + L("x") + Sz(F(k, L("merety"))) +
                               L("x") + Sz(F(k, L("meretz"))) + L(" mm"),
                        .Ar = pld > 0 ? std::optional<double>(v / pld) : std::nullopt, .Me = L("db"), .Total = v},
                 kiMindig);
    }
}

void TGyekData::ListBrokerAnyag(int AMunkakod, TDataSet* T)
{
    if (!FMunkaAnyag)
        FMunkaAnyag =
            CreateTervixQuery(this, L("select * from munkaanyag where munkaany_munkakod=:kod order by munkaany_kod"));
    ReopenByParam(FMunkaAnyag, L("kod"), AMunkakod, true);
    for (TDataSet* a = FMunkaAnyag; !a->Eof(); a->Next()) {
        const double iv = F(a, L("munkaany_iv")), x = F(a, L("munkaany_x")), y = F(a, L("munkaany_y"));
        const double suly = F(a, L("munkaany_suly"));
        // A nonzero artipus means a price per kg, so w is the weight of one sheet; otherwise w is
        // 1 and the price is per sheet. For 700 x 1000 mm at 80 g, w is 0.056: 500 sheets at price
        // 2 and rate 400 total 22400, shown as 44.8 a sheet.
        const double w = I(a, L("munkaany_artipus")) != 0 ? x / 1000 * y / 1000 * suly / 1000 : 1;
        const double total = w * iv * F(a, L("munkaany_ar")) * F(a, L("munkaany_arfolyam"));
        // The price shown is that of one sheet in the total's money, so that
        // price x sheets gives the total.
        Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = iv,
                     .Nev = S(a, L("munkaany_nev")) + L(" ") + Egesz(suly) + L(" g (") + Sz(x) + L("x") + Sz(y) +
                            L(") ") + S(a, L("munkaany_szi")),
                     .Ar = iv != 0 ? std::optional<double>(total / iv) : std::nullopt, .Me = L("ív"), .Total = total,
                     .Dev = S(a, L("munkaany_dev"))},
                 kiMindig);
    }
    // Drops the rows but keeps the query object, which the next call reopens with its own job
    // code.
    FMunkaAnyag->Close();
}

// Here kod is a job code, matched against ktabla.munka. Price and total are copied as stored; only
// the name is composed.
void TGyekData::ListKTablaKtg(int kod, TDataSet* T)
{
    if (!Fktablasql)
        Fktablasql = CreateTervixQuery(this, L("select * from ktabla where munka=:kod order by kod"));
    ReopenByParam(Fktablasql, L("kod"), kod, true);
    for (TDataSet* k = Fktablasql; !k->Eof(); k->Next()) {
        QString nev = S(k, L("nev"));
        const QString x = S(k, L("meretx")), y = S(k, L("merety")), kiad = S(k, L("kiad"));
        // The type decides which sizes mean something in the name: type 1 with 300, 200 and kiad 4
        // adds ", 300x200 (kiad:4)", type 4 shows meretx alone. Unlisted types keep the bare name,
        // and the remark is appended for every type.
        switch (I(k, L("tipus"))) {
        case 1: case 2: case 7: nev += L(", ") + x + L("x") + y + L(" (kiad:") + kiad + L(")"); break;
        case 8: case 11: nev += L(", ") + x + L("x") + y; break;
        case 4: nev += L(", ") + x + L(" mm (kiad:") + kiad + L(")"); break;
        case 10: nev += L(", ") + x + L(" mm x ") + y + L(" prod."); break;
        default: break;
        }
        nev += L(" ") + S(k, L("megjegyzes"));
        Hozzafuz(T, {.Tag = TagAnyag, .Muvelet = 7, .Mennyiseg = F(k, L("db")), .Nev = nev, .Ar = F(k, L("ar")),
                     .Me = S(k, L("me")), .Total = F(k, L("total")),
                     .Taskara = B(k, L("fixpld")) ? std::optional<QString>(S(k, L("pld")) + L(" pld")) : std::nullopt},
                 kiMindig);
    }
}
