/*
 * Carries out the editor's operations on a calculation's parts as SQL on the default connection.
 * Functions that need several statements open a TPgTransaction first and commit last, so an early
 * return or an exception commits nothing. LancTagok reads the parts and Lanc follows them down by
 * first child, which UpdateAlTagok and LancMasolas build on. TMunkaSzerkesztes carries the state
 * of one opening from Megnyitas to Lezaras and calls the free functions with its calculation and
 * job bag.
 */
#include "costing/editor/munkatagok.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

namespace MunkaTagok {

namespace {

TPgConnection* Kapcsolat() { return DefaultPgConnection(); }

// The column of a size; from this list only.
QString MeretOszlop(TMeret Meret)
{
    // The name goes into the statement text, since a column cannot be a bound parameter; that is
    // why it must come from this fixed list.
    switch (Meret) {
    case TMeret::X: return QStringLiteral("meretx");
    case TMeret::Y: return QStringLiteral("merety");
    case TMeret::Z: return QStringLiteral("meretz");
    }
    return QString();
}

using TervixRovid::Nyit;

struct TLancTag {
    int Kod;
    int Szulo;
};

// The parts of a calculation with their parents, in list order.
QList<TLancTag> LancTagok(int Munka, const QString& Rendezes)
{
    // Rendezes becomes part of the statement, so callers pass literal column lists. The order
    // matters: Lanc takes the first matching row as the first child.
    auto q = Nyit(QStringLiteral("select kod, tag_parent from tag where munka=:kod order by ") + Rendezes,
                  {QStringLiteral("kod")}, {Munka});
    QList<TLancTag> l;
    for (q->First(); !q->Eof(); q->Next())
        l.append({q->FieldByName(QStringLiteral("kod"))->AsInteger(),
                  q->FieldByName(QStringLiteral("tag_parent"))->AsInteger()});
    return l;
}

// The chain of first children below Kod (Kod itself not included); a part
// met twice raises.
QList<int> Lanc(const QList<TLancTag>& Tagok, int Kod)
{
    QList<int> lanc;
    // Kod itself starts as seen, so a chain leading back to its start is caught too; without the
    // set such a chain would loop forever.
    QSet<int> latott{Kod};
    int utolso = Kod;
    for (;;) {
        // Only the first child in list order is followed. With parts 2 and 3 under 1 and part 4
        // under 2, the chain of 1 is 2, 4 and part 3 is left out.
        auto it = std::find_if(Tagok.begin(), Tagok.end(), [utolso](const TLancTag& t) { return t.Szulo == utolso; });
        if (it == Tagok.end())
            return lanc;
        if (latott.contains(it->Kod))
            throw Exception(QStringLiteral("A tagok láncában kör van (%1. tag)!").arg(it->Kod));
        latott.insert(it->Kod);
        lanc.append(it->Kod);
        utolso = it->Kod;
    }
}

int MunkaTagja(int TagKod)
{
    return Kapcsolat()->QueryValue(QStringLiteral("select munka from tag where kod=$1"), {TagKod}).toInt();
}

}  // namespace

int MeretAtvitel(int Munka, TMeret Meret, double Regi, double Uj)
{
    if (Regi == Uj)
        return 0;
    // Only parts that still have the old size follow: changing 210 to 200 moves the parts at 210,
    // while one set to 205 keeps its own size.
    const QString o = MeretOszlop(Meret);
    return Kapcsolat()->ExecSQL(
        // sql-from-code: the size column from MeretOszlop
        QStringLiteral("update tag set %1=$1 where munka=$2 and %1=$3").arg(o), {Uj, Munka, Regi});
}

bool FoSorszamCsere(int Munka, int TagKod, bool Fel)
{
    TPgConnection* c = Kapcsolat();
    TPgTransaction tr(c);
    // A null main number counts as 0 here, in the neighbour search and in the swap, so the three
    // agree on which group a part is in.
    const int cc = c->QueryValue(QStringLiteral("select coalesce(tag_fosorszam, 0) from tag where kod=$1"), {TagKod})
                       .toInt();
    // With groups 10, 20 and 30 and the part in 20, Fel finds 10 and the other direction 30.
    const QVariant n = c->QueryValue(
        Fel ? QStringLiteral("select max(coalesce(tag_fosorszam, 0)) from tag where munka=$1 and tag_parent=-1"
                             " and coalesce(tag_fosorszam, 0) < $2")
            : QStringLiteral("select min(coalesce(tag_fosorszam, 0)) from tag where munka=$1 and tag_parent=-1"
                             " and coalesce(tag_fosorszam, 0) > $2"),
        {Munka, cc});
    // An aggregate over no rows yields null, which is how a missing neighbour shows.
    if (n.isNull() || n.toInt() == cc)
        return false;
    // One statement swaps both groups: no intermediate number that another
    // group of the calculation could already have.
    c->ExecSQL(QStringLiteral("update tag set tag_fosorszam = case when coalesce(tag_fosorszam, 0)=$2 then $3 else $2 end"
                              " where munka=$1 and coalesce(tag_fosorszam, 0) in ($2, $3)"),
               {Munka, cc, n.toInt()});
    tr.Commit();
    return true;
}

int Vegere(int Munka, int TagKod, bool Taskas)
{
    TPgConnection* c = Kapcsolat();
    TPgTransaction tr(c);
    const int uj = GetGyekData()->TagMasolas(TagKod, Munka, false, -1, -1);
    // Raised before anything is repointed or deleted, so the original part stays.
    if (uj < 0)
        throw Exception(QStringLiteral("A tag nem található!"));
    if (Taskas) {
        // The references move before the delete below, so they already name the copy when the old
        // part goes.
        c->ExecSQL(QStringLiteral("update termel set tag=$1 where tag=$2"), {uj, TagKod});
        // The material charges belong to the stock subsystem, whose table a
        // database without it lacks.
        if (!c->QueryValue(QStringLiteral("select to_regclass('terhel')")).isNull())
            c->ExecSQL(QStringLiteral("update terhel set tag=$1 where tag=$2"), {uj, TagKod});
    }
    GyekData->tagTorles(TagKod);
    tr.Commit();
    return uj;
}

void KotesformaSorszamozas(int Munka)
{
    TPgConnection* c = Kapcsolat();
    TPgTransaction tr(c);
    auto q = Nyit(QStringLiteral("select kod, kotiv from tag where munka=:kod order by kod"), {QStringLiteral("kod")},
                  {Munka});
    int n = 1;
    for (q->First(); !q->Eof(); q->Next()) {
        const int tag = q->FieldByName(QStringLiteral("kod"))->AsInteger();
        // The floor of 1 is applied before rounding, and halves go to the even number. Parts with
        // 3, 0 and 2.5 forms get 3, 1 and 2 numbers: 1-3, 4 and 5-6.
        const int db = int(std::nearbyint(std::max(q->FieldByName(QStringLiteral("kotiv"))->AsFloat(), 1.0)));
        c->ExecSQL(QStringLiteral("delete from tagsorszam where tag=$1"), {tag});
        c->ExecSQL(QStringLiteral("insert into tagsorszam (sorszam, tag) select generate_series($1::integer, $2::integer), $3"),
                   {n, n + db - 1, tag});
        n += db;
    }
    tr.Commit();
}

int UpdateAlTagok(int TagKod)
{
    TPgConnection* c = Kapcsolat();
    TPgTransaction tr(c);
    // With several children the one with the lowest main number is followed, then the lowest
    // master code, then the lowest code.
    const QList<int> lanc =
        Lanc(LancTagok(MunkaTagja(TagKod), QStringLiteral("tag_fosorszam, tag_masterkod, kod")), TagKod);
    // Each part copies straight from TagKod, not from the link above it, so the order of the
    // updates does not matter.
    for (int kod : lanc)
        c->ExecSQL(QStringLiteral(
                       "update tag set papirnev=f.papirnev, papirx=f.vagottx, papiry=f.vagotty, papirsuly=f.papirsuly,"
                       " futo=f.futo, szi=f.szi, db=f.db, fixpld=f.fixpld, oldal=f.oldal"
                       " from tag f where f.kod=$1 and tag.kod=$2"),
                   {TagKod, kod});
    tr.Commit();
    return int(lanc.size());
}

QList<int> LancMasolas(int Munka, int TagKod)
{
    TPgConnection* c = Kapcsolat();
    TPgTransaction tr(c);
    // The chain is worked out before the first copy, so a cycle raises while nothing has been
    // copied yet.
    const QList<int> lanc = Lanc(LancTagok(Munka, QStringLiteral("kod")), TagKod);
    QList<int> ujak{GetGyekData()->TagMasolas(TagKod, Munka, false, -1, -1)};
    // The last new code is passed as parent: a chain 5, 7, 9 copied as 20, 21, 22 puts 21 under 20
    // and 22 under 21.
    for (int kod : lanc)
        ujak.append(GyekData->TagMasolas(kod, Munka, false, ujak.last(), -1));
    for (int uj : ujak)
        c->ExecSQL(QStringLiteral("update tag set tag_masterkod=$1 where kod=$2"), {ujak.first(), uj});
    tr.Commit();
    return ujak;
}

int UjFoSorszam(int Munka)
{
    // The inner select gives no row for a calculation without parts; the outer coalesce turns that
    // into 0, so the first number is 10.
    const QVariant v = Kapcsolat()->QueryValue(
        QStringLiteral("select coalesce((select coalesce(tag_fosorszam, 0) from tag where munka=$1"
                       " order by coalesce(tag_fosorszam, 0) desc, tag_masterkod desc, kod desc limit 1), 0)"),
        {Munka});
    return v.toInt() + 10;
}

bool VanGyereke(int TagKod)
{
    return Kapcsolat()->QueryValue(QStringLiteral("select exists (select 1 from tag where tag_parent=$1)"), {TagKod})
        .toBool();
}

void TagTorles(int Munka, int TagKod, int Taska)
{
    Q_UNUSED(Munka);
    if (Taska > 0) {
        auto taska = Nyit(QStringLiteral("select * from taska where szam=:szam"), {QStringLiteral("szam")}, {Taska});
        auto tag = Nyit(QStringLiteral("select * from tag where kod=:kod"), {QStringLiteral("kod")}, {TagKod});
        // The check needs both rows and is skipped when either is missing. No result is read from
        // it, so only an exception can stop the deletion.
        if (!taska->Eof() && !tag->Eof())
            GetGyekData()->CheckTagProgram(taska.get(), tag.get());
    }
    GetGyekData()->tagTorles(TagKod);
}

bool PartnerFedezetek(int Partner, const double (&Munka)[3], double (&Partner3)[3])
{
    auto q = Nyit(QStringLiteral("select lfed, fed, fedanyag, fedalv from partner where code=:code"),
                  {QStringLiteral("code")}, {Partner});
    if (q->Eof() || !q->FieldByName(QStringLiteral("lfed"))->AsBoolean())
        return false;
    const char* mezok[3] = {"fed", "fedanyag", "fedalv"};
    bool mas = false;
    // The field order must match the order of the Munka array. Partner3 is filled even when all
    // three agree and the result is false; without own margins it is left untouched.
    for (int i = 0; i < 3; ++i) {
        Partner3[i] = q->FieldByName(QString::fromLatin1(mezok[i]))->AsFloat();
        mas = mas || Partner3[i] != Munka[i];
    }
    return mas;
}

bool VannakDobozok(int Munka)
{
    return Kapcsolat()->QueryValue(QStringLiteral("select exists (select 1 from munka_dobozok where munka=$1)"), {Munka})
        .toBool();
}

int DobozokTorlese(int Munka)
{
    return Kapcsolat()->ExecSQL(QStringLiteral("delete from munka_dobozok where munka=$1"), {Munka});
}

int PeldanySuly(double Suly, double Pld)
{
    // 250 kg over 1000 copies gives 250 g; a quantity of zero or less divides by 1, and fractions
    // are cut off.
    return int(TervixUtils::BiztonsagosTrunc(Suly * 1000 / (Pld > 0 ? Pld : 1)));
}

QString MennyisegCim(const QString& Cim, const QString& PldSzoveg, int RegiPld, int UjPld, const QString& PldSzo,
                     const QString& AlapVerzio)
{
    if ((RegiPld > 0 && RegiPld != UjPld) || Cim == AlapVerzio || Cim.isEmpty())
        return PldSzoveg.trimmed() + QLatin1Char(' ') + PldSzo;
    return Cim;
}

bool Szerkesztheto(TMunkaFormMod Mod, bool Lezart, bool Jog)
{
    return Mod == mfmTaska || (!Lezart && Jog);
}

bool MeretElteres(double TagX, double TagY, double MunkaX, double MunkaY)
{
    // Only areas are compared, so a turned size is no difference. A part of 200 × 300 against 210
    // × 297 differs by 2370 / 60000, about 4 %, and is not marked.
    const double t = TagX * TagY;
    if (t <= 0)
        return false;
    return std::abs(t - MunkaX * MunkaY) / t > 0.1;
}

bool TMunkaSzerkesztes::Megnyitas(int Munka, TMunkaFormMod Mod)
{
    auto q = Nyit(QStringLiteral("select lezart, taska from munka where kod=:kod"), {QStringLiteral("kod")}, {Munka});
    if (q->Eof())
        return false;
    // The state is set only once the row is found, so a failed opening leaves the earlier one in
    // place.
    FMunka = Munka;
    FMod = Mod;
    FLezart = q->FieldByName(QStringLiteral("lezart"))->AsBoolean();
    FTaska = q->FieldByName(QStringLiteral("taska"))->AsInteger();
    FValtozott = false;
    return true;
}

void TMunkaSzerkesztes::MeretBelepes(TMeret Meret, double Ertek)
{
    FRegiMeret[int(Meret)] = Ertek;
}

int TMunkaSzerkesztes::MeretKilepes(TMeret Meret, double Ertek)
{
    const double regi = FRegiMeret[int(Meret)];
    // The new value becomes the old one, so leaving the field again without a change runs no
    // statement.
    FRegiMeret[int(Meret)] = Ertek;
    return MeretAtvitel(FMunka, Meret, regi, Ertek);
}

bool TMunkaSzerkesztes::Torles(int TagKod, bool Igen)
{
    if (!Igen)
        return false;
    // The flag is set after the deletion returns, so one that raises does not cost the calculation
    // its approval.
    TagTorles(FMunka, TagKod, FTaska);
    FValtozott = true;
    return true;
}

void TMunkaSzerkesztes::Lezaras()
{
    if (FValtozott && FMunka > 0)
        Kapcsolat()->ExecSQL(QStringLiteral("update munka set ok=false where kod=$1 and ok"), {FMunka});
}

}  // namespace MunkaTagok
