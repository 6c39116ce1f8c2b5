/*
 * Puts a job bag on an invoice as lines: the article, its product fee, the fees of its packaging
 * and the rows waiting beside it, written to the head dataset Fej and the line dataset Tetelek
 * that the caller passes in. TaskaSzamlara drives the full run: it settles currency and quantity
 * first, reads packaging, tariff codes and fee categories ahead, then appends the lines in a fixed
 * order. The look-ups go through the shared pointer Keresok, set for the length of that run, and
 * query on their own when it is null or lacks the key. New lines are posted one by one, while
 * changes to the head stay in its open edit. Separate entries add a single waiting row, build the
 * filtered job-bag query and open the job-bag form modally.
 */
#include "invoicing/sztaska.h"
#include "hooks/invoicinghooks.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/naplokoteg.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "invoicing/data/szdata.h"
#include "invoicing/taskaszamlara.h"
#include "invoicing/sztaskaform.h"
#include "platform/core/fmtbcd.h"
#include "ui/guidatamodule.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"

#include <QHash>

#include <cmath>
#include <memory>

#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

// Gives null for a column the dataset does not have. The helpers below turn that into a default or
// a skipped write; code that dereferences the result directly relies on the column being there.
TField* MezoKeres(const TDataSet* d, const char* n) { return d->FindField(QString::fromLatin1(n)); }

// A missing column and a null value both read as the empty string, so callers cannot tell the two
// apart. Szam and EgeszErtek do the same with 0.
QString Szov(const TDataSet* d, const char* n)
{
    const TField* f = MezoKeres(d, n);
    return f && !f->IsNull() ? f->AsString() : QString();
}
double Szam(const TDataSet* d, const char* n)
{
    const TField* f = MezoKeres(d, n);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}
int EgeszErtek(const TDataSet* d, const char* n)
{
    const TField* f = MezoKeres(d, n);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
// A column missing from the dataset is skipped silently, which lets the same code fill line
// datasets whose optional columns differ.
void IrMezobe(TDataSet* d, const char* n, const QVariant& v)
{
    if (TField* f = MezoKeres(d, n))
        f->SetValue(v);
}

using TervixRovid::Nyit;

// x rounded to Tizedes places with the 0.01 nudge away from zero of the
// whole scaled value (x * 10^Tizedes).
double Kerekit(double x, int Tizedes)
{
    // The value is scaled up, cut to a whole number and scaled back: with Tizedes 3, 2.5 becomes
    // 2500 and returns as 2.5. Tizedes 0 gives a whole number.
    const double s = std::pow(10.0, Tizedes);
    return double(TervixUtils::BiztonsagosTrunc(x * s)) / s;
}

// Opens an edit only from the browse state, so a head already being inserted or edited keeps its
// pending changes. Nothing here posts the head afterwards.
void SzerkesztesbeTesz(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

// The head's note with a text after a line break, trimmed.
void MemoHozzaad(TDataSet* Fej, const QString& Szoveg)
{
    TField* m = MezoKeres(Fej, "memo");
    if (!m || Szoveg.trimmed().isEmpty())
        return;
    // The edit is opened only after the empty-text check, so a blank text does not put the head
    // into edit state.
    SzerkesztesbeTesz(Fej);
    m->SetAsString((m->AsString() + L("\r") + Szoveg).trimmed());
}

// What a tariff code brings to a line. Van false means the code was looked for and not found,
// which differs from a found code whose rate is 0.
struct TVtsz {
    bool Van = false;
    int Afa = 0;
    QString Kontir, Jogcim;
};
// A product-fee category's row.
struct TDij {
    bool Van = false;
    QString Nev, Vtsz, Szoveg;
    double Ar = 0;
    int Kateg = 0;
};

// The tariff codes and product-fee categories one job bag's lines look up,
// read by one statement before the lines are made; a code or category not
// read there is asked on its own.
struct TKeresok {
    // A code that has no row in vtsz is stored too, with Van false, so asking for it again costs
    // no query.
    QHash<QString, TVtsz> Vtsz;  // by the trimmed code
    QHash<int, TDij> Dij;
};
// Not owned. It is null outside a TaskaSzamlara run; TKeresokHasznalata sets and restores it, and
// the target is a local of that run.
TKeresok* Keresok = nullptr;

// The column names are parameters because the same data arrives as afa, kontir, jogcim from a
// direct query and under a vtsz_ prefix from the joined statements.
TVtsz VtszSorbol(const TDataSet* d, const char* Afa, const char* Kontir, const char* Jogcim)
{
    TVtsz v;
    v.Van = true;
    // The rate is read as a floating value and rounded to the nearest whole number, since the line
    // carries it as an int.
    v.Afa = int(std::lround(Szam(d, Afa)));
    v.Kontir = Szov(d, Kontir);
    v.Jogcim = Szov(d, Jogcim);
    return v;
}

// Reads the termekdij columns by their bare names, so a joined statement must deliver them through
// d.* and alias whatever else would clash, as the vtsz_ columns do.
TDij DijSorbol(const TDataSet* d)
{
    TDij k;
    k.Van = true;
    k.Nev = Szov(d, "nev");
    k.Vtsz = Szov(d, "vtsz");
    k.Szoveg = Szov(d, "szamlaszoveg");
    k.Ar = Szam(d, "ar");
    k.Kateg = EgeszErtek(d, "kateg");
    return k;
}

// Trims the code first, because the keys of the pre-read map are trimmed as well. An empty code
// returns Van false without a query. A hit in Keresok is final even when it says "not found"; only
// a code absent from the map goes to the database.
TVtsz VtszKereses(const QString& Kod)
{
    const QString kod = Kod.trimmed();
    if (kod.isEmpty())
        return {};
    if (Keresok) {
        const auto it = Keresok->Vtsz.constFind(kod);
        if (it != Keresok->Vtsz.cend())
            return it.value();
    }
    auto q = Nyit(L("select afa, kontir, jogcim from vtsz where kod = :k"), {{L("k"), kod}});
    return q->IsEmpty() ? TVtsz{} : VtszSorbol(q.get(), "afa", "kontir", "jogcim");
}

// Unlike tariff codes, a category that does not exist leaves no entry in the map, so it is queried
// here each time it is asked for.
TDij DijKereses(int Kod)
{
    if (Keresok) {
        const auto it = Keresok->Dij.constFind(Kod);
        if (it != Keresok->Dij.cend())
            return it.value();
    }
    auto q = Nyit(L("select * from termekdij where kod = :k"), {{L("k"), Kod}});
    return q->IsEmpty() ? TDij{} : DijSorbol(q.get());
}

// A row of the look-ups' statement: a category (dij) with the row of its
// trimmed tariff code (kerdes), or a tariff code alone.
void KeresoSor(TKeresok& K, const TDataSet* q)
{
    // A null dij marks a row that came from the plain list of tariff codes; it has no category
    // part to store.
    if (!MezoKeres(q, "dij")->IsNull())
        K.Dij.insert(EgeszErtek(q, "dij"), DijSorbol(q));
    // One code may arrive several times, from a category and from the list. The first row is kept,
    // and the others carry the same vtsz data. Empty codes are not stored, because VtszKereses
    // answers them before it looks in the map.
    const QString kerdes = Szov(q, "kerdes");
    if (!kerdes.isEmpty() && !K.Vtsz.contains(kerdes))
        K.Vtsz.insert(kerdes, MezoKeres(q, "vtsz_van")->AsBoolean()
                                  ? VtszSorbol(q, "vtsz_afa", "vtsz_kontir", "vtsz_jogcim")
                                  : TVtsz{});
}

// The categories Kategoriak with the rows of their tariff codes, and the
// tariff codes Vtszek (trimmed), in one statement.
void KeresokOlvasasa(TKeresok& K, const std::vector<int>& Kategoriak, const std::vector<QByteArray>& Vtszek)
{
    // The inner union yields one row per found category with its trimmed code, plus one per listed
    // code with a null dij. Left joins keep a code that vtsz lacks, and vtsz_van then comes back
    // false. That row is what lets KeresoSor record the miss.
    auto q = Nyit(L("select k.kerdes, k.dij, v.kod is not null as vtsz_van, v.afa as vtsz_afa,"
                    " v.kontir as vtsz_kontir, v.jogcim as vtsz_jogcim, d.*"
                    " from (select btrim(vtsz) as kerdes, kod as dij from termekdij where kod = any(:kat)"
                    " union all select k, null from unnest(:vtsz) k) k"
                    " left join vtsz v on v.kod = k.kerdes"
                    " left join termekdij d on d.kod = k.dij"),
                  {{L("kat"), PgIntArray(Kategoriak)}, {L("vtsz"), PgTextArray(Vtszek)}});
    for (; !q->Eof(); q->Next())
        KeresoSor(K, q.get());
}

// One active packaging line of a job bag with the category of its code
// (0: none yet).
struct TCsomagolas {
    QString Jelleg, Anyag, Penzugy, Ujra;
    double Dij = 0, Gramm = 0;
    int Kategoria = 0;
};

// The job bag's first work (weight and copies as MunkaSuly) and its active
// packaging lines in one statement.
std::vector<TCsomagolas> CsomagolasOlvasasa(int TaskaSzam, double* Suly, int* Pld)
{
    // The one-row select at the front with left joins guarantees at least one result row, so the
    // work's weight can be read even for a job bag without packaging, and packaging even without a
    // work. The category is found by gluing the four codes behind 'CSK ', nulls counting as empty,
    // the same way CsomagolasDijai builds its key; with several matches the lowest kod wins.
    auto q = Nyit(L("select w.pld as munka_pld, w.suly as munka_suly, w.mun_suly2 as munka_suly2, c.tcsk_kod,"
                    " c.tcsk_jelleg, c.tcsk_anyag, c.tcsk_penzugy, c.tcsk_ujra, c.tcsk_dij, c.tcsk_gramm,"
                    " (select d.kod from termekdij d where d.vtsz = 'CSK ' || coalesce(c.tcsk_jelleg, '')"
                    " || coalesce(c.tcsk_anyag, '') || coalesce(c.tcsk_penzugy, '') || coalesce(c.tcsk_ujra, '')"
                    " order by d.kod limit 1) as tcsk_kategoria"
                    " from (select 1) e"
                    " left join lateral (select pld, suly, mun_suly2 from munka where taska = :szam order by kod limit 1) w"
                    " on true"
                    " left join taskacsk c on c.tcsk_taska = :szam and c.tcsk_x_aktiv = true"
                    " order by c.tcsk_kod"),
                  {{L("szam"), TaskaSzam}});
    // Read from the first row before the loop moves on; the work's columns repeat on each
    // packaging row. Callers that need just the packaging pass null for both.
    if (Suly && Pld) {
        *Pld = int(std::lround(Szam(q.get(), "munka_pld")));
        *Suly = Szam(q.get(), "munka_suly") - Szam(q.get(), "munka_suly2");
    }
    std::vector<TCsomagolas> sorok;
    for (; !q->Eof(); q->Next()) {
        // A null tcsk_kod is the filler row of a job bag without active packaging, not a packaging
        // line.
        if (MezoKeres(q.get(), "tcsk_kod")->IsNull())
            continue;
        sorok.push_back({Szov(q.get(), "tcsk_jelleg"), Szov(q.get(), "tcsk_anyag"), Szov(q.get(), "tcsk_penzugy"),
                         Szov(q.get(), "tcsk_ujra"), Szam(q.get(), "tcsk_dij"), Szam(q.get(), "tcsk_gramm"),
                         EgeszErtek(q.get(), "tcsk_kategoria")});
    }
    return sorok;
}

// Compares after trimming and without regard to case, with FT and HUF counted as the same: " ft"
// equals "huf". Blank is not treated as HUF here, so callers fill that in first where they want
// it.
bool DevizaEgyezik(const QString& A, const QString& B)
{
    return SzTaska::DevizaNev(A.trimmed()).compare(SzTaska::DevizaNev(B.trimmed()), Qt::CaseInsensitive) == 0;
}

// The category's invoice text with its markers filled; empty without the
// category.
QString DijSzoveg(const TDij& Dij, const QString& Csere, qint64 Osszeg)
{
    if (!Dij.Van)
        return {};
    // Both markers are matched in any letter case. The amount is a whole number set with thousands
    // grouping; a text without markers passes through unchanged apart from the trimming.
    QString s = Dij.Szoveg.trimmed();
    s.replace(Ford(L("<CSERE>")), Csere, Qt::CaseInsensitive);
    s.replace(Ford(L("<FT>")), TervixUtils::EzresTagoltEgesz(double(Osszeg)), Qt::CaseInsensitive);
    return s;
}

// The waiting row's name on the invoice: the job-bag number first on the
// installation-1 family and on 107; 107 adds the article and order numbers.
QString VarakozoNev(const TDataSet* Taska, const TDataSet* Varakozo, bool Egyenkent)
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    const QString szam = Szov(Taska, "taskaszam");
    QString nev = Szov(Varakozo, "nev");
    if (ny.SzamlaTetelTaskaszam())
        nev = szam + L(" ") + nev;
    if (ny.SzamlaTetelKategoria()) {
        const QString cikk = Szov(Taska, "cikkszam").trimmed(), rend = Szov(Taska, "rendszam").trimmed();
        if (!cikk.isEmpty())
            nev += (Egyenkent ? L(" Csz: ") : L(" C.sz.: ")) + cikk;
        if (!rend.isEmpty())
            nev += (Egyenkent ? L(" Rsz: ") : L(" R.sz.: ")) + rend;
    }
    return nev;
}

// The name of a code in a shared code list, "???" when the list lacks it.
QString KodNev(TDataSet* Lista, const QString& Kod)
{
    if (Lista && Lista->Active() && Lista->Locate(L("kod"), Kod))
        return Lista->FieldByName(L("nev"))->AsString();
    return L("???");
}

// Queries taskateg at each call, as this name is not part of the pre-read look-ups. An unknown
// category gives an empty name.
QString KategoriaNev(int Kateg)
{
    auto q = Nyit(L("select nev from taskateg where kod = :k"), {{L("k"), Kateg}});
    return q->IsEmpty() ? QString() : Szov(q.get(), "nev");
}

// A waiting row as a new item; Teljes: the whole job bag is being put on
// (accounting code, unit default and weight text), else one row by hand.
void VarakozoTetel(TDataSet* Fej, TDataSet* Tetelek, const TDataSet* Taska, const TDataSet* Varakozo, bool Teljes)
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    const QString szam = Szov(Taska, "taskaszam");
    Tetelek->Append();
    // The row's own kod and taska are named apart from the copy because the new line gets its own
    // values: the job-bag number goes into taska and the row's kod into szamla_kod just below.
    TervixUtils::MezokMasolasa(Varakozo, Tetelek, L("kod;taska"), true);
    IrMezobe(Tetelek, "tipus", 0);
    IrMezobe(Tetelek, "taska", szam);
    IrMezobe(Tetelek, "szamla_kod", EgeszErtek(Varakozo, "kod"));
    if (Teljes)
        IrMezobe(Tetelek, "kontir", VtszKereses(Szov(Varakozo, "vtsz")).Kontir);
    IrMezobe(Tetelek, "NEV", VarakozoNev(Taska, Varakozo, !Teljes));
    // Must follow the plain assignment of kontir above, since on this family the result of
    // TaskaKontir replaces it.
    if (Teljes && ny.Csalad369())
        IrMezobe(Tetelek, "kontir", SzTaska::TaskaKontir(Szov(Varakozo, "vtsz"), szam));
    if (ny.SzamlaTetelKategoria())
        IrMezobe(Tetelek, "kategnev", KategoriaNev(EgeszErtek(Teljes ? Varakozo : Tetelek, "kateg")));
    if (SzTaska::SaldoSoftFeladasAktiv())
        IrMezobe(Tetelek, "Taskateg_kod", EgeszErtek(Taska, "kateg"));
    if (Teljes) {
        // Looks at the line rather than the waiting row, so a unit brought over by the copy stays
        // and "db" fills only a blank one.
        if (Szov(Tetelek, "ME").trimmed().isEmpty())
            IrMezobe(Tetelek, "ME", L("db"));
        const double kg = Szam(Varakozo, "kg");
        if (kg > 0)
            IrMezobe(Tetelek, "NEV", Szov(Tetelek, "NEV") + L(" (") + TervixUtils::SzamFormazas(2, kg) + L(" kg)"));
    }
    // The line has to be posted before the fee, because TermekdijSorSzamlara appends a line of its
    // own to the same dataset.
    Tetelek->Post();
    // A full run wants both the fee and the weight column, a row by hand just the fee column. If
    // kg is missing there, the weight reads as 0 and TermekdijSorSzamlara returns without writing
    // anything.
    const bool dij = Teljes ? MezoKeres(Varakozo, "termekdij") && MezoKeres(Varakozo, "kg") : MezoKeres(Varakozo, "termekdij") != nullptr;
    if (dij && EgeszErtek(Varakozo, "termekdij") > 0)
        SzTaska::TermekdijSorSzamlara(Fej, Tetelek, EgeszErtek(Varakozo, "termekdij"), 0, EgeszErtek(Tetelek, "AFA"), szam,
                                      Szov(Varakozo, "nev"), Szam(Varakozo, "kg"));
}

}  // namespace

namespace SzTaska {

// Only FT is translated, in any letter case. Other names come back as they were, neither trimmed
// nor upper-cased, so callers do that themselves.
QString DevizaNev(const QString& Dev)
{
    return Dev.compare(L("FT"), Qt::CaseInsensitive) == 0 ? L("HUF") : Dev;
}

// The weight is that of the job bag's first work by kod, suly less mun_suly2, and Pld receives its
// copies. Without a work both are 0. CsomagolasOlvasasa picks the same work by the same order, so
// a change here belongs there too.
double MunkaSuly(int Szam, int& Pld)
{
    auto q = Nyit(L("select pld, suly, mun_suly2 from munka where taska = :t order by kod limit 1"), {{L("t"), Szam}});
    Pld = 0;
    if (q->IsEmpty())
        return 0;
    Pld = int(std::lround(::Szam(q.get(), "pld")));
    return ::Szam(q.get(), "suly") - ::Szam(q.get(), "mun_suly2");
}


// When the tariff code has no title, the hook decides; with no hook installed the result is empty.
QString TaskaKontir(const QString& Vtsz, const QString& Taskaszam)
{
    // The tariff code's legal title, else the job bag's own ledger code.
    const QString jogcim = VtszKereses(Vtsz).Jogcim.trimmed();
    if (!jogcim.isEmpty() || !InvoicingHooks.TaskaJogcimKodProc)
        return jogcim;
    return InvoicingHooks.TaskaJogcimKodProc(Taskaszam);
}

QString TermekdijSzamlaSzoveg(int Kategoria, const QString& Csere, qint64 Osszeg)
{
    return DijSzoveg(DijKereses(Kategoria), Csere, Osszeg);
}

// Scales the weight of Pld copies to Mennyiseg pieces by way of the grams per piece, kept to three
// places. For 12 kg, 1000 copies and 500 pieces that is 12 g each, so 6 kg goes into the final
// rounding. With no copy count there is nothing to divide by, and the full weight is returned.
double AranyosSuly(double Suly, double Pld, double Mennyiseg)
{
    if (Pld <= 0)
        return Suly;
    const double g = Kerekit(Suly * 1000 / Pld, 3);
    return TervixUtils::KerekitTizFelettEgeszre(g * Mennyiseg / 1000);
}

// Gramm is the weight of one piece, the result is in kg. 1000 pieces of 12.5 g make 12.5 kg, which
// is above 10 and goes to whole kilograms; on a Csomagolo installation, or at 10 kg and below, two
// places are kept.
double CsomagolasSuly(double Mennyiseg, double Gramm)
{
    const double e = Mennyiseg * Gramm / 1000;
    return e > 10 && !TNyomdaProfil::Aktualis().Csomagolo() ? Kerekit(e, 0) : Kerekit(e, 2);
}

// The profile or the command switch is enough on its own; either one makes the lines carry
// Taskateg_kod.
bool SaldoSoftFeladasAktiv()
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    return ny.SaldoSoftFeladas() || TervixCommonTools::IsTesztKapcsolo(L("/SaldoSoft_feladas"));
}

// Appends one fee line and adds the category's text to the head's note. Dij overrides the
// category's own price unless it is 0, and Afa is the rate used when the category's tariff code is
// unknown. Without a category or a positive weight neither line nor note is written, so callers
// may pass 0 for either. Tetelek must not have a line still open, since a new one is appended.
void TermekdijSorSzamlara(TDataSet* Fej, TDataSet* Tetelek, int Kategoria, double Dij, int Afa,
                          const QString& Taskaszam, const QString& Leiras, double Suly)
{
    if (Kategoria <= 0 || Suly <= 0)
        return;
    const TDij k = DijKereses(Kategoria);
    if (!k.Van)
        return;
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    const double f = Dij != 0 ? Dij : k.Ar;
    // Stays zero when there is no positive price. No line is made then, but the note text is still
    // added, with 0 wherever it asks for the amount.
    TBcd t;
    if (f > 0) {
        const TBcd fb = TBcd::FromDouble(f), sb = TBcd::FromDouble(Suly);
        // The forint amount is multiplied in decimal, not binary, arithmetic: 50 per kg times 2.5
        // kg is 125.00. It goes only into the note text; the line itself carries quantity and unit
        // price.
        t = (fb * sb).Rounded(2);
        const double arf = Szam(Fej, "arfolyam");
        Tetelek->Append();
        IrMezobe(Tetelek, "tipus", 1);
        IrMezobe(Tetelek, "NEV", Ford(L("Termékdíj")) + L(" - ") + k.Nev + L(" (") + Leiras + L(")"));
        MezoKeres(Tetelek, "DB")->SetAsBCD(sb);
        MezoKeres(Tetelek, "tdHUF")->SetAsBCD(fb);
        // The unit price in the invoice's currency, the forint price over the head's rate: 50 at
        // rate 400 is 0.125. A rate of 0 or a missing one gives 0 instead of a division by zero.
        // tdHUF keeps the forint price beside it.
        MezoKeres(Tetelek, "NETTO")->SetAsBCD(arf == 0 ? TBcd() : TBcd::FromDouble(f / arf));
        IrMezobe(Tetelek, "ME", L("kg"));
        IrMezobe(Tetelek, "VTSZ", k.Vtsz);
        if (ny.Csalad369()) {
            IrMezobe(Tetelek, "kontir", L("926000"));
            IrMezobe(Tetelek, "AFA", Afa);
        } else {
            TervixNaplo::Naploz(L("VTSZ keresése."));
            // The code is that of the fee category, not of the article, so the rate of a fee line
            // may differ from that of the article's line.
            const TVtsz v = VtszKereses(k.Vtsz);
            if (v.Van) {
                TervixNaplo::Naploz(L("VTSZ ÁFA beírása."));
                IrMezobe(Tetelek, "AFA", v.Afa);
                TervixNaplo::Naploz(L("VTSZ kontírszám beírása."));
                IrMezobe(Tetelek, "kontir", v.Kontir);
            } else {
                TervixNaplo::Naploz(L("ÁFA beírása."));
                IrMezobe(Tetelek, "AFA", Afa);
            }
            // Comes after the look-up on purpose: the fixed code replaces whatever account the
            // tariff code gave.
            if (ny.SzamlaFixKontir())
                IrMezobe(Tetelek, "kontir", L("911300"));
            TervixNaplo::Naploz(L(" - kész."));
        }
        IrMezobe(Tetelek, "taska", Taskaszam);
        if (ny.SzamlaTetelKategoria()) {
            IrMezobe(Tetelek, "KATEG", k.Kateg);
            IrMezobe(Tetelek, "kategnev", KategoriaNev(k.Kateg));
        }
        Tetelek->Post();
    }
    // Outside the price check, so a category without a price still puts its text on the invoice.
    MemoHozzaad(Fej, DijSzoveg(k, Leiras, t.Rounded(0).ToInt64()));
}

namespace {

// The fee lines of these packaging lines; a code without a category gets
// one, which the job bag's later lines of the same code take.
void CsomagolasDijai(TDataSet* Fej, TDataSet* Tetelek, const std::vector<TCsomagolas>& Sorok, int Afa,
                     const QString& Taskaszam, const QString& Leiras, double Mennyiseg)
{
    // Categories created during this call, by their glued code. Sorok was read before the inserts,
    // so a second line with the same code still says Kategoria 0 and would otherwise create the
    // category twice.
    QHash<QString, int> ujak;
    for (const TCsomagolas& c : Sorok) {
        const QString kod = L("CSK ") + c.Jelleg + c.Anyag + c.Penzugy + c.Ujra;
        int kategoria = c.Kategoria != 0 ? c.Kategoria : ujak.value(kod);
        if (kategoria == 0) {
            const QString anyagNev = KodNev(GuiAdatmodul ? GuiAdatmodul->TermekdijKodok2 : nullptr, c.Anyag);
            const QString penzugyNev = KodNev(GuiAdatmodul ? GuiAdatmodul->TermekdijKodok3 : nullptr, c.Penzugy);
            const QString nev = c.Anyag + L(": ") + anyagNev + L(" termékdíj");
            // The stored text depends on the fee of the line that creates the category: with no
            // positive fee it names the financial code, otherwise it states the amount. Both keep
            // their markers, which DijSzoveg fills at each use.
            const QString szoveg = c.Dij <= 0 ? L("<CSERE>: ") + c.Penzugy + L(": ") + penzugyNev
                                              : L("<CSERE>: a ") + nev + L(" összege a bruttó árból <FT> Ft.");
            // Inserts the category and, in the same statement, returns it with its tariff code's
            // row under the column names KeresoSor expects.
            auto uj = Nyit(L("with d as (insert into termekdij (vtsz, nev, ar, szamlaszoveg, nyilatkozatkell)"
                             " values (:vtsz, :nev, :ar, :szoveg, :kell) returning *)"
                             " select btrim(d.vtsz) as kerdes, d.kod as dij, v.kod is not null as vtsz_van,"
                             " v.afa as vtsz_afa, v.kontir as vtsz_kontir, v.jogcim as vtsz_jogcim, d.*"
                             " from d left join vtsz v on v.kod = btrim(d.vtsz)"),
                           {{L("vtsz"), kod},
                            {L("nev"), nev},
                            {L("ar"), c.Dij},
                            {L("szoveg"), szoveg},
                            {L("kell"), GuiAdatmodul && GuiAdatmodul->PenzugyiKodNyilatkozatKell(c.Penzugy)}});
            kategoria = EgeszErtek(uj.get(), "kod");
            ujak.insert(kod, kategoria);
            // Adds the new category to the running look-ups, so the DijKereses inside
            // TermekdijSorSzamlara finds it without another query.
            if (Keresok)
                KeresoSor(*Keresok, uj.get());
        }
        // The packaging line's own Dij goes along, so it has precedence over the price stored in
        // the category, which another line may have set.
        TermekdijSorSzamlara(Fej, Tetelek, kategoria, c.Dij, Afa, Taskaszam, Leiras,
                             CsomagolasSuly(Mennyiseg, c.Gramm));
    }
}

// Points the look-ups at one job bag's pre-read rows while it is put on.
class TKeresokHasznalata {
public:
    // Remembers the former pointer rather than assuming null, so a nested use returns to the outer
    // one. It must be declared after the TKeresok it points at, to be destroyed before it.
    explicit TKeresokHasznalata(TKeresok* K) : FElozo(Keresok) { Keresok = K; }
    ~TKeresokHasznalata() { Keresok = FElozo; }
    TKeresokHasznalata(const TKeresokHasznalata&) = delete;
    TKeresokHasznalata& operator=(const TKeresokHasznalata&) = delete;

private:
    TKeresok* FElozo;
};

// While one lives, a field write of the lines does not compute their
// calculated fields again: a line's are computed once it is posted.
class TSzamitasTartas {
public:
    // The earlier setting is restored, not simply switched on, so a dataset that came with
    // automatic calculation off keeps it off. The dataset must outlive this object.
    explicit TSzamitasTartas(TDataSet* D) : FD(D), FElozo(D->AutoCalcFields()) { D->SetAutoCalcFields(false); }
    ~TSzamitasTartas() { FD->SetAutoCalcFields(FElozo); }
    TSzamitasTartas(const TSzamitasTartas&) = delete;
    TSzamitasTartas& operator=(const TSzamitasTartas&) = delete;

private:
    TDataSet* FD;
    bool FElozo;
};

// The head takes the job bag's currency and marks; false where the clerk stops.
bool TaskaFejElokeszitese(TDataSet* Fej, TDataSet* Tetelek, TDataSet* Taska)
{
    // The steps that can stop the run come before any line is appended, so a refusal leaves
    // Tetelek as it was.
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    const int szam = EgeszErtek(Taska, "szam");
    // A job bag without a currency counts as HUF.
    const QString dev = Szov(Taska, "dev").trimmed().isEmpty() ? L("HUF") : Szov(Taska, "dev").trimmed();
    if (!DevizaEgyezik(Szov(Fej, "dev"), dev)) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("A számla devizaneme megváltozott.")));
        SzerkesztesbeTesz(Fej);
        IrMezobe(Fej, "dev", DevizaNev(dev).toUpper());
        // A job bag without a positive rate of its own gets 1.0, so the head's rate is not left
        // over from the former currency. The fee lines later divide by this value.
        IrMezobe(Fej, "arfolyam", Szam(Taska, "szamlaarfolyam") > 0 ? Szam(Taska, "szamlaarfolyam") : 1.0);
        // Asked only if lines already exist, because those were priced in the former currency and
        // are not converted here.
        if (!Tetelek->IsEmpty()
            && !frmTervixMsgDialog::TervixQuestion(Ford(L("A számlán már voltak tételek az előző devizanemmel számolva!\r\n"
                                                          " Ennek ellenére folytatja az adatátvételt?"))))
            return false;
    }
    if (ny.Csalad1() && MezoKeres(Taska, "tirvalesk") && MezoKeres(Taska, "tirvalesk")->AsBoolean()) {
        SzerkesztesbeTesz(Fej);
        IrMezobe(Fej, "tirvalesk", true);
    }
    // The value checked is the unit price times the quantity to invoice of the job bag, for
    // instance 12 times 1000, not the quantity the caller passed in.
    if (ny.Csalad325() && !SzData::CheckSzamlaTaskaArany(szam, Szam(Taska, "ear") * Szam(Taska, "szamlazni")))
        return false;
    // Shown after the last point that can stop the run, so the clerk sees the job bag's note only
    // when it is really put on.
    const QString memo = Szov(Taska, "szamlamemo").trimmed();
    if (!memo.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(memo);
    return true;
}

// The line's tariff number and its VAT rate; gives the rate.
int TaskaTetelVtsz(TDataSet* Tetelek, const QString& vtszKod)
{
    IrMezobe(Tetelek, "VTSZ", vtszKod);
    int v = 0;
    const TVtsz vtsz = VtszKereses(vtszKod);
    if (vtsz.Van) {
        TervixNaplo::Naploz(L("ÁFA beírása."));
        v = vtsz.Afa;
        IrMezobe(Tetelek, "AFA", v);
        TervixNaplo::Naploz(L("VTSZ kontír kiolvasása."));
        TervixNaplo::Naploz(L("VTSZ kontírszám bemásolása."));
        IrMezobe(Tetelek, "kontir", vtsz.Kontir);
        TervixNaplo::Naploz(L(" - kész."));
    } else {
        TervixNaplo::TNaploKoteg::Kiiras();
        frmTervixMsgDialog::TervixErrorMessage(Ford(L("A táska Vtsz szám nem található")) + L(" \"") + vtszKod
                                               + L("\" ") + Ford(L("a törzsben, ezért az ÁFA érték üresen marad!")));
        MezoKeres(Tetelek, "AFA")->Clear();
    }
    return v;
}

// The line's name from the job bag as the installation writes it.
QString TaskaTetelNeve(TDataSet* Taska, double w)
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    const QString taskaszam = Szov(Taska, "taskaszam");
    const QString cim = Szov(Taska, "cim");
    QString nev = ny.SzamlaTetelCsakCim() ? cim : taskaszam + L(" ") + cim;
    if (ny.TetelGrafikaszam() && !Szov(Taska, "tas_grafikaszam").trimmed().isEmpty())
        nev = Szov(Taska, "tas_grafikaszam") + L("/") + nev;
    if (w > 0 && !ny.Csomagolo())
        nev += L(" (") + TervixUtils::SzamFormazas(2, w) + L(" kg)");
    const QString cikk = Szov(Taska, "cikkszam").trimmed(), rend = Szov(Taska, "rendszam").trimmed();
    // On these installations the order-number bracket is written even when the number is empty,
    // while the article bracket needs a value. Elsewhere two settings decide whether each number
    // appears.
    if (ny.SzamlaTetelRendszam()) {
        nev = (nev + L(" [R.Sz.: ") + rend + L("]")).trimmed();
        if (!cikk.isEmpty())
            nev = (nev + L(" [Cikkszám: ") + cikk + L("]")).trimmed();
    } else {
        if (SzData::Rekord().cikkszamszamlara && !cikk.isEmpty())
            nev = (nev + L(" C.sz.: ") + cikk).trimmed();
        if (SzData::Rekord().rendszamszamlara && !rend.isEmpty())
            nev = (nev + L(" R.sz.: ") + rend).trimmed();
    }
    if (!Szov(Taska, "isbn").trimmed().isEmpty())
        nev += L("\r ISBN/ISSN: ") + Szov(Taska, "isbn");
    if (ny.SzamlaTetelNevTorzsbol() && EgeszErtek(Taska, "nev") > 0) {
        auto k = Nyit(L("select nev from nev where kod = :k"), {{L("k"), EgeszErtek(Taska, "nev")}});
        if (!k->IsEmpty())
            nev += L(" (") + Szov(k.get(), "nev") + L(")");
    }
    return nev;
}

// The waiting lines of the job bag after it; one of another currency is left out except at family 1.
void VarakozokSzamlara(TDataSet* Fej, TDataSet* Tetelek, TDataSet* Taska, TDataSet* Varakozok)
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    // Starts again from the first row, as the pre-reading in TaskaSzamlara has already walked this
    // dataset to its end. A null or closed dataset simply adds nothing.
    if (Varakozok && Varakozok->Active())
        for (Varakozok->First(); !Varakozok->Eof(); Varakozok->Next()) {
            // The head already has the job bag's currency here, so a waiting row is in effect
            // compared with the job bag. A blank currency on the row counts as HUF.
            if (!DevizaEgyezik(Szov(Varakozok, "dev").trimmed().isEmpty() ? L("HUF") : Szov(Varakozok, "dev"),
                               Szov(Fej, "dev"))) {
                TervixNaplo::TNaploKoteg::Kiiras();
                if (!ny.Csalad1()) {
                    frmTervixMsgDialog::TervixShowMessage(
                        Szov(Varakozok, "nev") + Ford(L(": a devizanem különbözik, ezért nem került rá a számlára!")));
                    continue;
                }
                frmTervixMsgDialog::TervixShowMessage(Szov(Varakozok, "nev") + Ford(L(": a devizanem különbözik!")));
            }
            VarakozoTetel(Fej, Tetelek, Taska, Varakozok, true);
        }
}

}  // namespace

// The same fees as in a full run, for a job bag whose own line is not being added. Szam is its
// numeric key, Taskaszam the number printed on the lines. Null pointers tell the reading to leave
// out the work's weight.
void CsomagolasTermekdijak(TDataSet* Fej, TDataSet* Tetelek, int Szam, int Afa, const QString& Taskaszam,
                           const QString& Leiras, double Mennyiseg)
{
    CsomagolasDijai(Fej, Tetelek, CsomagolasOlvasasa(Szam, nullptr, nullptr), Afa, Taskaszam, Leiras, Mennyiseg);
}

// Returns false only while nothing has been appended: when the head's preparation or the clerk's
// quantity dialog stops it. After that the run goes to its end and returns true. Varakozok may be
// null or closed.
bool TaskaSzamlara(TDataSet* Fej, TDataSet* Tetelek, TDataSet* Taska, double Mennyiseg, TDataSet* Varakozok)
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    const QString taskaszam = Szov(Taska, "taskaszam");
    const int szam = EgeszErtek(Taska, "szam");
    // The lines' grid and the head's editors (the note grows with every fee
    // text) follow once, after the whole job bag.
    const TDisableControls tiltas(Tetelek), fejTiltas(Fej);

    if (!TaskaFejElokeszitese(Fej, Tetelek, Taska))
        return false;

    const double szamlazni = Szam(Taska, "szamlazni");
    double q = Mennyiseg;
    // A quantity of 0 or less means the caller has none, so the clerk is asked, with the job bag's
    // own quantity as the starting value.
    if (q <= 0) {
        q = szamlazni;
        if (!frmTaskaSzamlara::SzamlazandoMennyiseg(taskaszam, q))
            return false;
    }

    // The step lines of the job bag go to the log in one write; the lines'
    // calculated fields follow each posted line.
    const TervixNaplo::TNaploKoteg naplo;
    // Created after the dialogs above and undone on leaving the method, so each posted line is
    // computed once instead of at each of its many field writes.
    const TSzamitasTartas szamitas(Tetelek);

    // The work, the packaging lines and every tariff code and fee category
    // the lines look up, read before the first line.
    int pld = 0;
    double w = 0;
    const std::vector<TCsomagolas> csomagolas = CsomagolasOlvasasa(szam, &w, &pld);
    TKeresok keresok;
    {
        // Starts with the job bag's own category, then adds those of packaging and waiting rows. A
        // 0 among them matches no row as a rule and needs no filtering; the tariff codes of found
        // categories come along by themselves through the statement's union.
        std::vector<int> kategoriak{EgeszErtek(Taska, "termekdij")};
        std::vector<QByteArray> vtszek{Szov(Taska, "vtsz").trimmed().toUtf8()};
        for (const TCsomagolas& c : csomagolas)
            if (c.Kategoria != 0)
                kategoriak.push_back(c.Kategoria);
        if (Varakozok && Varakozok->Active()) {
            // Keeps bound controls still while the rows are merely scanned, and ends with this
            // block, before the lines are made.
            const TDisableControls varakozoTiltas(Varakozok);
            for (Varakozok->First(); !Varakozok->Eof(); Varakozok->Next()) {
                kategoriak.push_back(EgeszErtek(Varakozok, "termekdij"));
                vtszek.push_back(Szov(Varakozok, "vtsz").trimmed().toUtf8());
            }
        }
        KeresokOlvasasa(keresok, kategoriak, vtszek);
    }
    // Declared after keresok, so the shared pointer is restored before the maps it refers to are
    // destroyed.
    const TKeresokHasznalata hasznalat(&keresok);

    // The weight of what is invoiced now.
    if (Szam(Taska, "tdsuly") > 0)
        w = Szam(Taska, "tdsuly");
    // The weight so far belongs to the full quantity. With 12 kg, 1000 copies, 1000 to invoice and
    // q 400, AranyosSuly starts from 4.8 kg. When q is the full quantity the weight is left
    // unrounded.
    if (szamlazni > 0 && szamlazni != q)
        w = AranyosSuly(w, pld, q);

    Tetelek->Append();
    IrMezobe(Tetelek, "tipus", 0);
    IrMezobe(Tetelek, "taska", taskaszam);
    TervixNaplo::Naploz(L("VTSZ keresése."));
    const QString vtszKod = Szov(Taska, "vtsz").trimmed();
    // The rate is kept for the fee lines further down, which fall back on it when their own tariff
    // code is unknown.
    const int v = TaskaTetelVtsz(Tetelek, vtszKod);

    const QString cim = Szov(Taska, "cim");
    const QString nev = TaskaTetelNeve(Taska, w);
    IrMezobe(Tetelek, "NEV", nev);
    MezoKeres(Tetelek, "NETTO")->SetAsBCD(TBcd::FromDouble(Szam(Taska, "ear")));
    IrMezobe(Tetelek, "ME", Szov(Taska, "tas_szamlame").trimmed().isEmpty() ? Szov(Taska, "me") : Szov(Taska, "tas_szamlame"));
    const double egyseg = Szam(Taska, "tas_szamlaegyseg");
    // A positive invoicing unit turns pieces into units: 2500 pieces at a unit of 1000 become 2.5.
    // Otherwise the pieces are written as they are. Weights and packaging fees go on using q in
    // pieces.
    MezoKeres(Tetelek, "DB")->SetAsBCD(TBcd::FromDouble(egyseg > 0 ? Kerekit(q / egyseg, 3) : q));
    // Overwrites the account TaskaTetelVtsz wrote, so it has to come after that call.
    if (ny.Csalad369())
        IrMezobe(Tetelek, "kontir", TaskaKontir(vtszKod, taskaszam));
    if (ny.SzamlaTetelKategoria()) {
        IrMezobe(Tetelek, "KATEG", EgeszErtek(Taska, "kateg"));
        IrMezobe(Tetelek, "kategnev", Szov(Taska, "kategnev"));
    }
    if (SaldoSoftFeladasAktiv())
        IrMezobe(Tetelek, "Taskateg_kod", EgeszErtek(Taska, "kateg"));
    // Some installations want no article line without a price. Cancel discards the open line, yet
    // the note, the fees and the waiting rows still follow.
    if (ny.SzamlaNullaArTetelNelkul() && Szam(Taska, "ear") <= 0)
        Tetelek->Cancel();
    else
        Tetelek->Post();

    // The certified paper's text in the note.
    const QString fsctipus = Szov(Taska, "fsctipus");
    // Types containing ECOLABEL get no text. PEFC has its own wording, any other type takes the
    // FSC one, and the type replaces the marker in either.
    if (MezoKeres(Taska, "fsc") && MezoKeres(Taska, "fsc")->AsBoolean() && !fsctipus.toUpper().contains(L("ECOLABEL"))) {
        QString s = fsctipus.compare(L("PEFC"), Qt::CaseInsensitive) == 0 ? SzData::Rekord().PEFCszoveg
                                                                          : SzData::Rekord().fscszoveg;
        s.replace(L("{fsctipus}"), fsctipus, Qt::CaseInsensitive);
        if (!s.trimmed().isEmpty())
            MemoHozzaad(Fej, cim + L(": ") + s);
    }

    // Serves as the description in the fee lines' names and as the text put in place of <CSERE> in
    // the note.
    const QString leiras = L(" T.sz.: ") + taskaszam + L(" ") + cim;
    // Csomagolo installations skip the job bag's own product fee, but the packaging fees below
    // apply to them as well.
    if (!ny.Csomagolo())
        TermekdijSorSzamlara(Fej, Tetelek, EgeszErtek(Taska, "termekdij"), 0, v, taskaszam, leiras, w);
    CsomagolasDijai(Fej, Tetelek, csomagolas, v, taskaszam, leiras, q);

    // Last, so the waiting rows stand after the job bag's own lines and fees.
    VarakozokSzamlara(Fej, Tetelek, Taska, Varakozok);
    return true;
}

// Puts on just the row Varakozo stands on. Here a different currency is a question to the clerk,
// where the full run decides by installation. The head's currency is not changed either way.
bool VarakozoSzamlara(TDataSet* Fej, TDataSet* Tetelek, TDataSet* Taska, TDataSet* Varakozo)
{
    if (!Varakozo || !Varakozo->Active() || Varakozo->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Nincs mit másolni!")));
        return false;
    }
    const QString dev = Szov(Varakozo, "dev").trimmed().isEmpty() ? L("HUF") : Szov(Varakozo, "dev");
    if (!DevizaEgyezik(dev, Szov(Fej, "dev"))
        && !frmTervixMsgDialog::TervixQuestion(Szov(Varakozo, "nev")
                                               + Ford(L(": a devizanem különbözik! Így is felveszi?"))))
        return false;
    VarakozoTetel(Fej, Tetelek, Taska, Varakozo, false);
    return true;
}

// Returns the text with named parameters and fills Ertekek with their values; it is cleared first,
// so it holds exactly the parameters this text uses. Partner, allapot are inner joins, so a job
// bag without either is not listed, while category and product fee are optional. alvkod is -1 when
// there is no alvrend row.
QString TaskaListaSQL(const TTaskaSzuro& Sz, QVariantMap& Ertekek)
{
    Ertekek.clear();
    QString s = L("select taska.*, partner.company as partnernev, allapot.nev as allapotnev,"
                  " termekdij.nev as termekdijnev, tk.nev as kategnev,"
                  " coalesce((select max(alvrend.kod) from alvrend where alvrend.taska = taska.taskaszam), -1) as alvkod"
                  " from taska"
                  " inner join partner on partner.code = taska.partner"
                  " inner join allapot on allapot.kod = taska.allapot"
                  " left join taskateg tk on tk.kod = taska.kateg"
                  " left join termekdij on termekdij.kod = taska.termekdij"
                  " where 1=1");
    if (Sz.Nyitott)
        s += L(" and taska.allapot < 99");
    if (Sz.Partner > 0) {
        s += L(" and taska.partner = :partner");
        Ertekek[L("partner")] = Sz.Partner;
    }
    if (!Sz.Taskaszam.trimmed().isEmpty()) {
        // Both sides are upper-cased, so the search ignores letter case. The escape character must
        // agree with the one SQLLikeMinta uses.
        s += L(" and upper(taska.taskaszam) like :minta escape '\\'");
        Ertekek[L("minta")] = TervixQuery::SQLLikeMinta(Sz.Taskaszam.trimmed().toUpper(), false, true);
    }
    // A 0 date means no limit on that side. Both limits include the given moment itself.
    if (Sz.Tol != 0) {
        s += L(" and taska.kelt >= :tol");
        Ertekek[L("tol")] = DateTimeToQDateTime(Sz.Tol);
    }
    if (Sz.Ig != 0) {
        s += L(" and taska.kelt <= :ig");
        Ertekek[L("ig")] = DateTimeToQDateTime(Sz.Ig);
    }
    // alvrend.taska holds the job-bag number. exists rather than in: a line
    // without a job bag (null) must not hide every job bag from "not yet".
    s += Sz.SzamlanMar ? L(" and exists") : L(" and not exists");
    s += L(" (select 1 from szamal where szamal.taska = taska.taskaszam)");
    s += L(" order by taska.taskaszam");
    return s;
}

void TaskakSzamlara(TDataSet* Fej, TDataSet* Tetelek)
{
    // The form belongs to this pointer and goes through TFormDeleter when the method ends. The two
    // datasets are only lent to it and must be set before ShowModal, which does not return until
    // the form is closed.
    std::unique_ptr<TSzTaskaForm, TFormDeleter> f(CreateForm<TSzTaskaForm>(nullptr));
    f->SzamlaFej = Fej;
    f->SzamlaTetel = Tetelek;
    f->ShowModal();
}

}  // namespace SzTaska
