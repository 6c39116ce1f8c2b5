// Saving a voucher of the stock editor: the checks of head and lines, then
// the voucher (and on internal movements its counter voucher) written in
// the caller's transaction.

#include "stock/engine/tervixbizonylatmentes.h"

#include "framework/tervixrovid.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/engine/tervixtekercsek.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QScopeGuard>
#include <QStringList>

#include <algorithm>

using TervixCommonTools::Kerekit4Tizedes;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace TervixBizonylatMentes {

namespace {

using TervixRovid::CRLF;
using TervixRovid::S;

// Rogzites puts this in front of the message of a failed write. The checks that run before
// Rogzites raise their own texts without it.
const char* const MentesiHiba = "Az adott bizonylat rögzítése nem sikerült. A hibaüzenet: ";

// One row of mozgas as plain values, so the query can be gone by the time they are used. Van tells
// a missing row from a row whose flags are all false; the counter movement's check in Generatorral
// depends on it.
struct TMozgasSor {
    int Keszletmod = 0;
    bool Beszerzes = false, Belso = false, Taska = false, Partner = false, Ktghely = false;
    int Ellentetes = 0;
    bool Van = false;
};

// Reads the row anew on each call and keeps nothing between saves. That is what lets Generatorral
// notice a movement changed since the lines were entered. With no such row the defaults come back
// and Van stays false.
TMozgasSor Mozgas_Olvasasa(int aKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from mozgas where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
    q->Open();
    TMozgasSor m;
    if (q->IsEmpty())
        return m;
    m.Van = true;
    m.Keszletmod = q->FieldByName(QStringLiteral("keszletmod"))->AsInteger();
    m.Beszerzes = q->FieldByName(QStringLiteral("beszerzes"))->AsBoolean();
    m.Belso = q->FieldByName(QStringLiteral("belso"))->AsBoolean();
    m.Taska = q->FieldByName(QStringLiteral("taska"))->AsBoolean();
    m.Partner = q->FieldByName(QStringLiteral("partner"))->AsBoolean();
    m.Ktghely = q->FieldByName(QStringLiteral("ktghely"))->AsBoolean();
    m.Ellentetes = q->FieldByName(QStringLiteral("mzg_belso_ellentetes"))->AsInteger();
    return m;
}

// Fetches a single value by a single named parameter. The callers convert the result themselves,
// and a QVariant left unset reads as false, 0 or an empty string there.
QVariant Ertek(const QString& aSQL, const QString& aParam, const QVariant& aErtek)
{
    QVariant v;
    TervixQuery::GetSQLValue(aSQL, {aParam}, {aErtek}, QString(), v);
    return v;
}

// The internal pair of an article of the voucher (one per article).
struct TBelsoSor {
    // The key of the list: Belso_Parok and the line loop of Generatorral both find an entry by
    // comparing this with the line's article.
    int Cikk_Kod = 0;
    // The pair's stock as read when the article first turned up. It is not lowered line by line;
    // the change is gathered in Mennyiseg and the two are added once at the end.
    double Belso_Raktar = 0;
    // Stays 0 until the pair's article row is found, so a value below 1 means there is no pair.
    int Belso_Cikk_Kod = 0;
    int Belso_Csomag_Tipus = 0;
    int Csomag_Tipus = 0;
    // The signed change of the pair's stock over the lines of the article: positive when the pair
    // gains, negative when it loses.
    double Mennyiseg = 0;
    bool Belso = false;
    int Ktghely_Kod = 0;
};

// The closed-period check of average-price stock, the same for both kinds of save.
void Lezart_Idoszak_Ellenorzes(const QDate& aDatum)
{
    // The limit holds for average-price stock; other installations may book on any date as far as
    // this check goes.
    if (!TervixCommonTools::IsAtlagarasKeszlet())
        return;
    const QDate lezaras = TervixCommonTools::KeszletLezarasDatum();
    // The closing date itself is still open: with a closing date of 2024.03.31 a voucher of 03.30
    // is refused and one of 03.31 passes. Without a valid closing date there is no limit.
    if (lezaras.isValid() && aDatum < lezaras)
        throw Exception(S("Lezárt időszak, ") + lezaras.toString(QStringLiteral("yyyy.MM.dd"))
                        + S("-nál korábbra nem rögzíthet bizonylatot!"));
}

// Runs the writing part of a save; its failure is reported as the save's.
template <typename F>
void Rogzites(F&& aLepes)
{
    // What leaves here is a new plain Exception, so the type of the original is lost. A refusal
    // whose type matters to the caller, such as the EAbort after the barcode check, therefore has
    // to be raised before this wrapper is entered. Exceptions not derived from Exception pass
    // through unlogged.
    try {
        aLepes();
    } catch (const Exception& e) {
        NaplozHiba(S("Bizonylat rögzítési hiba: ") + e.Message());
        throw Exception(S(MentesiHiba) + e.Message());
    }
}

void Kapcsolat_Ellenorzes(TPgTransaction& aTranzakcio)
{
    // The lookups in this unit do not receive the transaction, while the writing does. Mentes
    // makes this check first, so a transaction of another connection is refused before the
    // movement is read or a line is written.
    if (aTranzakcio.Connection() != GlobalPgConnection.data())
        throw Exception(S("A bizonylat tranzakciója más kapcsolaton van!"));
}

// Booking an old voucher again: lines of no quantity go, the packages'
// stores are taken over, and packages in an automatic store are refused
// (after offering to put them on the removal list).
void Regi_Bizonylat_Tetelei(TPgTransaction& aTranzakcio, std::vector<TKeszletTetel>& vTetelek)
{
    // Negative quantities go as well as zeros: of 5, 0 and -2 only the 5 stays. remove_if keeps
    // the order of the remaining lines and merely moves them forward; the erase below shortens the
    // vector.
    const auto ures = std::remove_if(vTetelek.begin(), vTetelek.end(),
                                     [](const TKeszletTetel& t) { return t.Mennyiseg <= 0; });
    // Has to be noted before the erase, which invalidates both iterators compared here.
    const bool volt = ures != vTetelek.end();
    vTetelek.erase(ures, vTetelek.end());
    if (volt)
        frmTervixMsgDialog::TervixErrorMessage(
            S("A bizonylat tételek között vannak, ahol a mennyiség 0! Ezeket eltávolítjuk!"));
    // Generatorral has already refused a voucher without lines, but the removal above can empty it
    // again.
    if (vTetelek.empty())
        throw Exception(S("A törlés után egyetlen bizonylat tétel sem maradt!"));
    QStringList kodok;
    for (const TKeszletTetel& t : vTetelek) {
        // Lines whose package code is empty or not a number are left out, so nothing but integers
        // gets into the array text built from this list.
        bool ok = false;
        const int k = t.Csomag_Kod.toInt(&ok);
        if (ok)
            kodok << QString::number(k);
    }
    if (kodok.isEmpty())
        return;
    // The left join keeps packages that have no store row, so their place code is still taken over
    // below.
    std::unique_ptr<TTervixQuery> cs(CreateTervixQuery(
        nullptr, QStringLiteral("select cs.kod, cs.mennyiseg, cs.szamitott_foglalas, cs.mrraktar_kod,"
                                " mrraktar.raktartipus, mrraktar.nev, cs.helykod  from cikk_csomag cs "
                                " left join mrraktar on mrraktar.kod = cs.mrraktar_kod "
                                "where cs.kod = any(cast(:kodok as integer[]))")));
    // The codes travel as one parameter holding a PostgreSQL array literal, for instance {12,7},
    // which the query casts to integer[]. The statement stays the same for any number of packages.
    cs->ParamByName(QStringLiteral("kodok"))->SetAsString(QLatin1Char('{') + kodok.join(QLatin1Char(',')) + QLatin1Char('}'));
    cs->Open();
    QList<int> automata;
    for (TKeszletTetel& t : vTetelek) {
        // A line whose package was not found keeps the store and place it came with.
        if (!cs->Locate(QStringLiteral("kod"), t.Csomag_Kod.toInt()))
            continue;
        TField* raktar = cs->FieldByName(QStringLiteral("mrraktar_kod"));
        // A package in no store gets an empty text, which the scrap store check in Generatorral
        // later converts to 0.
        t.MRRaktar_Kod = raktar->IsNull() ? QString() : raktar->AsString();
        t.HelyKod = cs->FieldByName(QStringLiteral("helykod"))->AsString();
        if (cs->FieldByName(QStringLiteral("raktartipus"))->AsInteger() == 2)
            automata << cs->FieldByName(QStringLiteral("kod"))->AsInteger();
    }
    // Without a package in an automatic store the voucher can go on. Past this point the function
    // ends by raising, whichever answer the user gives.
    if (automata.isEmpty())
        return;
    if (frmTervixMsgDialog::TervixQuestion(
            S("A csomag listában vannak automata raktárba helyezett tételek. Kitárolási listára rakhatom őket?") + CRLF
            + S("Fontos: maga a kitárolás más programból vagy eszközzel végezhető el"))) {
        for (int k : automata) {
            auto& mr = TervixBizonylatGenerator::MagasRaktar();
            if (mr.mrCsomagKitarolasiListanVan && mr.mrCsomagKitarolasiListanVan(aTranzakcio, 1, k))
                continue;
            if (!TervixBizonylatGenerator::Csomag_Kitarolasi_Listara(aTranzakcio, k, false, true, 0, QString(), Now()))
                throw Exception(Format(S("A kitárolási listára helyezés nem sikerült (csomag kód: %d)!"), {k}));
        }
        frmTervixMsgDialog::TervixShowMessage(S("A csomagok kitárolási listára kerültek!"));
    }
    throw Exception(S("A bizonylat nem készíthető el, mivel még vannak csomagok automata raktárban!"));
}

// The pairs of the internal articles of the lines, checked against the
// movement and the pairs' stock.
QList<TBelsoSor> Belso_Parok(const TFej& f, const TMozgasSor& mozgas, const std::vector<TKeszletTetel>& aTetelek)
{
    // One entry per article, in the order the articles first appear. The first pass sums the lines
    // and checks each article; the second compares the sums with the pairs' stock. Entries of
    // external articles are kept too, with Belso false.
    QList<TBelsoSor> belsok;
    Naploz(S("Belsős cikkek kigyűjtése, ellenőrzése."));
    for (const TKeszletTetel& t : aTetelek) {
        const int cikk = t.Cikk_Kod;
        Naploz(S("Cikk kód: ") + QString::number(cikk));
        int i = 0;
        // Ends with i equal to the size when the article is new, otherwise with i at its entry.
        while (i < belsok.size() && belsok[i].Cikk_Kod != cikk)
            ++i;
        std::unique_ptr<TTervixQuery> c(CreateTervixQuery(
            nullptr, QStringLiteral("select belso, belsocikkszam, cikk_csomag_tipus, cikk_mktghely_kod from cikk"
                                    " where kod = :kod")));
        c->ParamByName(QStringLiteral("kod"))->SetAsInteger(cikk);
        c->Open();
        // Kept in a variable because the append below makes the list longer, after which the same
        // comparison would be false. The new entry then lies exactly at i.
        const bool elso = i == belsok.size();
        if (elso) {
            Naploz(S("Ez még nem fordult elő, felvesszük."));
            TBelsoSor s;
            s.Cikk_Kod = cikk;
            s.Belso = c->FieldByName(QStringLiteral("belso"))->AsBoolean();
            s.Csomag_Tipus = c->FieldByName(QStringLiteral("cikk_csomag_tipus"))->AsInteger();
            belsok << s;
        } else {
            Naploz(S("Meglévő."));
        }
        // Taken after the append, since appending may move the elements and leave an earlier
        // reference dangling.
        TBelsoSor& s = belsok[i];
        // Works both ways: an internal article on an external movement is refused just like an
        // external article on an internal one.
        if (s.Belso != mozgas.Belso)
            throw Exception(S("A mozgás és a cikk típusa eltér (külső <> belső)!"));
        if (!s.Belso)
            continue;
        // The pair is looked up and checked once per article, while the quantity below is added
        // for every line.
        if (elso) {
            Naploz(S("Belső infok lekérése."));
            std::unique_ptr<TTervixQuery> par(CreateTervixQuery(
                nullptr, QStringLiteral("select kod, cikk_csomag_tipus, raktar from cikk where cikkszam = :cikkszam")));
            par->ParamByName(QStringLiteral("cikkszam"))->SetAsString(c->FieldByName(QStringLiteral("belsocikkszam"))->AsString());
            par->Open();
            if (!par->IsEmpty()) {
                s.Belso_Cikk_Kod = par->FieldByName(QStringLiteral("kod"))->AsInteger();
                s.Belso_Csomag_Tipus = par->FieldByName(QStringLiteral("cikk_csomag_tipus"))->AsInteger();
                s.Belso_Raktar = par->FieldByName(QStringLiteral("raktar"))->AsFloat();
            }
            Naploz(S("Raktár: ") + FloatToStr(s.Belso_Raktar));
            s.Ktghely_Kod = c->FieldByName(QStringLiteral("cikk_mktghely_kod"))->AsInteger();
            // Catches an article whose belsocikkszam matches no article, where the code kept its
            // initial 0.
            if (s.Belso_Cikk_Kod < 1)
                throw Exception(S("A belső cikk nem meghatározható, vagy érvénytelen!"));
            if (s.Csomag_Tipus != TervixCikkData::Csomag_Tipus_Nem_Sarzs)
                throw Exception(S("A külső cikk típusa \"Nem sarzsos\" kell legyen!"));
            if (s.Belso_Csomag_Tipus != TervixCikkData::Csomag_Tipus_Nem_Sarzs)
                throw Exception(S("A belső cikk típusa \"Nem sarzsos\" kell legyen!"));
            // Compared even when the movement itself does not ask for a cost centre, so the head
            // must carry the one set on the article.
            if (f.KtgHely_Kod != s.Ktghely_Kod)
                throw Exception(S("A belső cikk költséghelye eltér a bizonylaton megadott költséghelytől!"));
        }
        // The pair moves against the voucher. With Irany -1 a line of 10 adds 10 to the pair's
        // change; with Irany 1 it takes 10 away.
        s.Mennyiseg -= t.Mennyiseg * f.Irany;
        Naploz(S("Megnövelt mennyiség: ") + FloatToStr(s.Mennyiseg));
    }
    for (const TBelsoSor& s : belsok) {
        if (!s.Belso)
            continue;
        // Judged after all lines, because an article may come in several: with 8 on the pair and
        // Irany 1, lines of 4 and 6 pass one by one but together give -2 and are refused. Rounding
        // comes before the comparison so that a binary remainder is not taken for a shortage: 0.3
        // less 0.1 and 0.2 leaves a tiny negative number, which becomes 0.
        const double uj = Kerekit4Tizedes(s.Belso_Raktar + s.Mennyiseg);
        Naploz(S("Mennyiség: ") + FloatToStr(s.Mennyiseg) + S(" / Raktár: ") + FloatToStr(s.Belso_Raktar));
        Naploz(S("Módosított raktár: ") + FloatToStr(uj));
        if (uj < 0)
            throw Exception(S("Az adott cikk párján nincs annyi készlet, hogy a művelet végrehajtható legyen!") + CRLF
                            + FloatToStr(s.Mennyiseg) + S(" -> ") + FloatToStr(uj));
    }
    return belsok;
}

// Fills the head of the main voucher. It runs inside Rogzites, so a refusal here is logged and
// gets the save's prefix. Generatorral copies the finished fields to the counter voucher, so this
// has to be complete before that one is set up.
void Fej_Kitoltese(TTervixBizonylatGenerator& g, const TFej& f, const TMozgasSor& mozgas)
{
    g.Uj_Bizonylat_Keszitese(f.Mozgas_Kod);
    g.Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora = true;
    // A positive partner is kept even if the movement does not ask for one. Any other value goes
    // through only when it does: -1 stays -1 for such a movement and becomes 0 for the rest.
    g.Partner_Kod_Mezo()->SetAsInteger(f.Partner_Kod > 0 || mozgas.Partner ? f.Partner_Kod : 0);
    // A number that was entered is looked up even when the movement does not need it, so an
    // unknown one is refused in either case. An empty one raises only for a movement that requires
    // it.
    g.Taska_Kod_Mezo()->SetAsInteger(!f.Taskaszam.trimmed().isEmpty() || mozgas.Taska
                                         ? Taska_Belso_Szam(f.Taskaszam, true)
                                         : 0);
    // A cost centre that was given is kept whether or not the movement wants it. Egyszeruen
    // differs: there the partner, the job bag and the cost centre are passed on only when the
    // movement asks for them.
    if (f.KtgHely_Kod != 0 || mozgas.Ktghely) {
        if (f.KtgHely_Kod == 0)
            throw Exception(S("A költséghely megadása kötelező, de nincs kitöltve!"));
        g.KtgHely_Mezo()->SetAsInteger(f.KtgHely_Kod);
    } else {
        g.KtgHely_Mezo()->SetAsInteger(0);
    }
    g.Datum_Mezo()->SetAsDateTime(QDateToDateTime(f.Datum));
    g.Megjegyzes_Mezo()->SetAsString(f.Megjegyzes);
    g.Szallito_Mezo()->SetAsString(TervixCommonTools::EgySorosSzoveg(f.Szallito));
    g.Szamla_Mezo()->SetAsString(TervixCommonTools::EgySorosSzoveg(f.Szamla));
}

}  // namespace

// Writes the vouchers of a save into the result.
struct TMentesIro {
    // This struct is the friend of TMentettBizonylat, which lets both ways of saving fill its
    // private fields. The lines are changeable here because booking an old voucher again edits
    // them; Egyszeruen leaves its voucher untouched.
    static void Generatorral(TPgTransaction& aTranzakcio, TBizonylat& b, TMentettBizonylat& vMentett);
    static void Egyszeruen(TPgTransaction& aTranzakcio, const TBizonylat& b, TMentettBizonylat& vMentett);
};

// The checks come first, outside Rogzites, so their messages reach the user as they are. The
// result is filled after both vouchers have been saved, which leaves it empty when anything
// raises.
void TMentesIro::Generatorral(TPgTransaction& aTranzakcio, TBizonylat& b, TMentettBizonylat& vMentett)
{
    const TFej& f = b.Fej;
    std::vector<TKeszletTetel>& tetelek = b.Tetelek;
    const bool belsoCsoport = TervixCommonTools::IsNyomda325Csoport();
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    const TMozgasSor mozgas = Mozgas_Olvasasa(f.Mozgas_Kod);
    // 1-5: the movement and the head.
    if (belsoCsoport && !tekercses && !TNyomdaProfil::Aktualis().Csalad369() && mozgas.Belso)
        throw Exception(S("A belső cikkeket a rendszer egyelőre nem kezeli, a fő cikk készlete nem változik!"));
    if (tetelek.empty())
        throw Exception(S("Nincs tétel!"));
    // From here on f.Irany equals the movement's own direction, which the opposite-direction check
    // and the sign in Belso_Parok build on.
    if (mozgas.Keszletmod != f.Irany)
        throw Exception(S("Az adott mozgás iránya megváltozott! Kérem, hogy zárja be az ablakot és indítsa újra a "
                          "bizonylat rögzítését!"));
    if (mozgas.Beszerzes != f.Beszerzes)
        throw Exception(S("Az adott mozgás beszerzési módja megváltozott! Kérem, hogy zárja be az ablakot és indítsa "
                          "újra a bizonylat rögzítését!"));
    if (TNyomdaProfil::Aktualis().Csalad251() && f.Irany == 1 && f.Beszerzes && f.Szallito.trimmed().isEmpty())
        throw Exception(S("Üres szállítólevél szám!"));
    Lezart_Idoszak_Ellenorzes(f.Datum);

    // 6: the pairs of internal articles.
    QList<TBelsoSor> belsok;
    int ellenMozgas = 0;
    if (belsoCsoport) {
        Naploz(S("Belső cikk kezelés aktív: ") + kxsystools::BoolToYesNo(true));
        if (mozgas.Belso) {
            ellenMozgas = mozgas.Ellentetes;
            Naploz(S("Ellenoldali mozgás: ") + QString::number(ellenMozgas));
            // A code below 1 means no counter movement is set; it is not looked up, and the empty
            // row is refused like a missing one.
            const TMozgasSor ellen = ellenMozgas >= 1 ? Mozgas_Olvasasa(ellenMozgas) : TMozgasSor();
            if (!ellen.Van)
                throw Exception(S("A belső mozgás ellenirányú mozgásneme hibás vagy kitöltetlen!"));
            Naploz(S("Ellenirányú készletmódosítás iránya: ") + QString::number(ellen.Keszletmod));
            // The directions have to cancel out: 1 goes with -1, while 1 with 1 gives 2 and is
            // refused.
            if (ellen.Keszletmod + f.Irany != 0)
                throw Exception(S("A belső mozgás ellenirányú mozgásnemének iránya nem ellentétes!"));
        }
        // Called for external movements too, because it is also what refuses internal articles on
        // them. In that case no entry is internal and no counter voucher follows.
        belsok = Belso_Parok(f, mozgas, tetelek);
    }

    // 7-9: job bag, repeated barcodes, old voucher.
    Naploz(S("Ellenőrzések."));
    // Called for its refusal alone. Fej_Kitoltese looks the number up again, but there the error
    // would come out with the save's prefix.
    if (mozgas.Taska)
        Taska_Belso_Szam(f.Taskaszam, true);
    // The user has already seen the message, so the silent EAbort ends the save. Rogzites would
    // turn it into an ordinary error, hence the place before it.
    if (tekercses && !Vonalkod_Ismetlodes_Ellenorzes(tetelek))
        throw EAbort();
    // Changes the lines in place: the loop that builds the vouchers sees the shortened list, with
    // the stores and places read from the packages.
    if (f.Regi_Bizfo_Kod > 0)
        Regi_Bizonylat_Tetelei(aTranzakcio, tetelek);

    // 10-16: the vouchers.
    bool vanBelso = false;
    // On installations without internal article handling the list is empty, so this stays false
    // and a single voucher is written.
    for (const TBelsoSor& s : belsok)
        vanBelso = vanBelso || s.Belso;
    Rogzites([&] {
        auto gen = std::make_unique<TTervixBizonylatGenerator>();
        std::unique_ptr<TTervixBizonylatGenerator> ellen;
        Fej_Kitoltese(*gen, f, mozgas);
        if (vanBelso) {
            Naploz(S("Ellenoldali bizonylat generátor beállítása."));
            ellen = std::make_unique<TTervixBizonylatGenerator>();
            ellen->Uj_Bizonylat_Keszitese(ellenMozgas);
            ellen->Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora = true;
            // Copied from the finished head of the main voucher rather than from f, so both
            // vouchers carry the same values, including the job bag number already resolved.
            for (const char* m : {"partner", "taska", "ktghely", "datum", "megjegyzes", "szallito", "szamla"})
                ellen->FejMezok()->FieldByName(QString::fromLatin1(m))->SetValue(
                    gen->FejMezok()->FieldByName(QString::fromLatin1(m))->Value());
            Naploz(S(" - kész."));
        }
        Naploz(S("Tételek felvétele."));
        for (const TKeszletTetel& t : tetelek) {
            // The check fills uzenet with the reason, which becomes the text of the refusal. A
            // line without a package or store code passes 0 for it.
            if (tekercses) {
                TSelejtRaktar_Mozgatas_Info info;
                QString uzenet;
                if (!TervixBizonylatGenerator::Selejt_Raktarba_Mozgatas_Ellenorzes(
                        t.Csomag_Kod.toInt(), nullptr, false, t.Kulso_Azo, info, uzenet, t.MRRaktar_Kod.toInt()))
                    throw Exception(uzenet);
            }
            gen->Csomag_Hozzaadasa(t);
            if (!ellen)
                continue;
            int i = 0;
            while (i < belsok.size() && belsok[i].Cikk_Kod != t.Cikk_Kod)
                ++i;
            if (i == belsok.size())
                throw Exception(S("A belső cikk nem meghatározható, vagy érvénytelen!"));
            if (belsok[i].Belso) {
                Naploz(S("Belsős ellenoldali tétel hozzáadása."));
                // The quantity keeps its sign, since the counter movement already works in the
                // opposite direction. The package code is cleared because the package belongs to
                // the original article, not to its pair.
                TKeszletTetel par = t;
                par.Cikk_Kod = belsok[i].Belso_Cikk_Kod;
                par.Csomag_Kod.clear();
                ellen->Csomag_Hozzaadasa(par);
                Naploz(S("Belsős ellenoldali tétel kész."));
            }
        }
        // Both vouchers are written in the same transaction. If the second fails, the exception
        // reaches the caller with neither committed, so an internal movement is not left half
        // booked.
        gen->Bizonylat_Mentese(aTranzakcio);
        if (ellen) {
            Naploz(S("------ BELSŐ ELLENIRÁNYÚ BIZONYLAT MENTÉSE ------"));
            ellen->Bizonylat_Mentese(aTranzakcio);
            Naploz(S("------ BELSŐ ELLENIRÁNYÚ BIZONYLAT MENTÉS VÉGE ------"));
        }
        // The main voucher goes first: Kodok promises this order.
        vMentett.FKodok << gen->Elkeszult_Bizonylat_Kod();
        if (ellen)
            vMentett.FKodok << ellen->Elkeszult_Bizonylat_Kod();
        // The generators outlive the save because Szam and Utomuveletek still ask them for numbers
        // and packages. A set FGen also marks the result as written by the generator.
        vMentett.FGen = std::move(gen);
        vMentett.FEllen = std::move(ellen);
    });
}

void TMentesIro::Egyszeruen(TPgTransaction& aTranzakcio, const TBizonylat& b, TMentettBizonylat& vMentett)
{
    const TFej& f = b.Fej;
    // Needed after the commit, when Utomuveletek passes it to the closing steps; the generator's
    // way of saving does not set it.
    vMentett.FMozgas_Kod = f.Mozgas_Kod;
    if (b.Tetelek.empty())
        throw Exception(S("Nincs tétel!"));
    Lezart_Idoszak_Ellenorzes(f.Datum);
    const TMozgasSor mozgas = Mozgas_Olvasasa(f.Mozgas_Kod);
    if (mozgas.Taska)
        Taska_Belso_Szam(f.Taskaszam, true);
    const bool belsoCsoport = TervixCommonTools::IsNyomda325Csoport();
    if (belsoCsoport)
        for (const TKeszletTetel& t : b.Tetelek) {
            // Unlike in Belso_Parok, a mismatch can be accepted here. The question comes up for
            // each line concerned, and a single no ends the save before anything is written.
            const bool belso = Ertek(QStringLiteral("select belso from cikk where kod = :kod"), QStringLiteral("kod"),
                                     t.Cikk_Kod)
                                   .toBool();
            if (belso != mozgas.Belso
                && !frmTervixMsgDialog::TervixQuestion(S("A mozgás és a cikk típusa eltér (külső <> belső)! Folytatja a lezárást?")))
                throw Exception(S("Felhasználói megszakítás!"));
        }

    TervixKeszletRutinok::TBizfo_Record fej;
    // The defaults go in first, and the assignments below replace some of them. A job bag or cost
    // centre the movement does not ask for keeps its default.
    TervixKeszletRutinok::Bizfo_Record_Alapertek(fej);
    fej.Mozgas = f.Mozgas_Kod;
    fej.partner = mozgas.Partner ? f.Partner_Kod : 0;
    if (mozgas.Taska)
        fej.taska = Taska_Belso_Szam(f.Taskaszam, true);
    if (mozgas.Ktghely) {
        if (f.KtgHely_Kod == 0)
            throw Exception(S("A költséghely megadása kötelező, de nincs kitöltve!"));
        fej.ktghely = f.KtgHely_Kod;
    }
    fej.datum = QDateToDateTime(f.Datum);
    fej.megj = f.Megjegyzes;
    fej.szallito = f.Szallito;
    fej.szamla = f.Szamla;

    Rogzites([&] {
        // Joins the caller's transaction instead of opening a separate one; the caller's own
        // Commit still has to follow before Utomuveletek.
        TPgTransaction tr(aTranzakcio, TPgNesting::Join);
        // The returned query is not owned here and must not be deleted. The new voucher's code is
        // read from it at once and kept as a number.
        TTervixQuery* ujFej = TervixKeszletRutinok::Uj_Bizonylat_Fej(fej, -1);
        const int bizfo = ujFej->FieldByName(QStringLiteral("kod"))->AsInteger();
        // One record serves all lines: the defaults, the movement and the voucher are set once,
        // then article, quantity and price per line. A field added for some lines only would carry
        // over to the next ones unless it is reset.
        TervixKeszletRutinok::TBizal_Record sor;
        TervixKeszletRutinok::Bizal_Record_Alapertek(sor);
        sor.Mozgas = f.Mozgas_Kod;
        sor.Bizfo = bizfo;
        for (const TKeszletTetel& t : b.Tetelek) {
            sor.Cikk = t.Cikk_Kod;
            sor.Mennyiseg = Kerekit4Tizedes(t.Mennyiseg);
            sor.Ar = t.Ertek;
            if (!TervixKeszletRutinok::Uj_Bizonylat_Tetel(sor))
                throw Exception(S("Nem található cikk rekord!"));
            // Decided by the movement, not by the article, so a mismatch the user accepted above
            // follows the movement.
            if (belsoCsoport && mozgas.Belso) {
                const QString parSzam = Ertek(QStringLiteral("select belsocikkszam from cikk where kod = :kod"),
                                              QStringLiteral("kod"), sor.Cikk)
                                            .toString();
                TervixKeszletRutinok::TBizal_Record par = sor;
                par.Cikk = Ertek(QStringLiteral("select kod from cikk where cikkszam = :cikkszam"),
                                 QStringLiteral("cikkszam"), parSzam)
                               .toInt();
                // The pair is a line of the same voucher under the same movement, so the sign has
                // to turn: 10 on the article gives -10 on the pair. It starts from the rounded
                // quantity, so the two lines cancel exactly.
                par.Mennyiseg = -sor.Mennyiseg;
                if (!TervixKeszletRutinok::Uj_Bizonylat_Tetel(par))
                    throw Exception(S("Nem található cikk rekord!"));
            }
        }
        // Runs when all lines are in and before the Commit, so a failing closing stops the voucher
        // as a whole and its code is not put into the result.
        TervixKeszletRutinok::Bizonylat_Lezaras_Tranzakcioban(bizfo);
        tr.Commit();
        vMentett.FKodok << bizfo;
    });
}

// With the move operations declared the class cannot be copied, which suits the generators it owns
// through unique_ptr. Mentes hands the result over by moving it.
TMentettBizonylat::TMentettBizonylat() = default;
TMentettBizonylat::TMentettBizonylat(TMentettBizonylat&&) noexcept = default;
TMentettBizonylat& TMentettBizonylat::operator=(TMentettBizonylat&&) noexcept = default;
TMentettBizonylat::~TMentettBizonylat() = default;

QString TMentettBizonylat::Szam() const
{
    // The generator knows its number; for a simple voucher it is read from bizfo on each call. A
    // result that no save filled gives an empty text.
    if (FGen)
        return FGen->Elkeszult_Bizonylat_Szam();
    if (FKodok.isEmpty())
        return QString();
    return Ertek(QStringLiteral("select szam from bizfo where kod = :kod"), QStringLiteral("kod"), FKodok.first())
        .toString();
}

void TMentettBizonylat::Utomuveletek()
{
    // Without a generator this is a simple voucher or an empty result. The empty one skips the
    // closing steps, but the cached queries are closed all the same.
    if (!FGen) {
        if (!FKodok.isEmpty())
            TervixKeszletRutinok::Bizonylat_Lezaras_Utan(FKodok.first(), FMozgas_Kod, false);
        TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
        return;
    }
    // Read once, so the voucher and its counter voucher are treated alike.
    const bool csendes = TervixCommonTools::IsCsendesBizonylatMentes();
    FGen->Bizonylat_Elkeszulte_Utani_Muveletek(csendes);
    if (FEllen) {
        Naploz(S("------ BELSŐ ELLENIRÁNYÚ BIZONYLAT UTÓMŰVELETEK ------"));
        FEllen->Bizonylat_Elkeszulte_Utani_Muveletek(csendes);
        Naploz(S("------ BELSŐ ELLENIRÁNYÚ BIZONYLAT UTÓMŰVELETEK VÉGE ------"));
        // The printing routine is a replaceable hook that may be unset. This call belongs to
        // internal movements: both vouchers are printed, the main one first.
        if (TervixCommonTools::IsTekercsesNyomda() && TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc) {
            TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc(FGen->Elkeszult_Bizonylat_Kod(), false);
            TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc(FEllen->Elkeszult_Bizonylat_Kod(), false);
        }
    }
    Naploz(S("Az elkészült bizonylat száma: ") + FGen->Elkeszult_Bizonylat_Szam());
    for (const TKXKeyValueRec& p : FGen->Letrehozott_Csomag_Kodok())
        Naploz(p.Key + QStringLiteral("=") + p.Value.toString());
    Naploz(S("Adathalmazok bezárása."));
    TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
}

// The voucher is taken by value, so dropping lines and overwriting stores for an old voucher does
// not touch the caller's copy.
TMentettBizonylat Mentes(TPgTransaction& aTranzakcio, TBizonylat aBizonylat)
{
    Kapcsolat_Ellenorzes(aTranzakcio);
    TMentettBizonylat m;
    if (TervixCommonTools::IsAlabontasosNyomda()) {
        TMentesIro::Generatorral(aTranzakcio, aBizonylat, m);
        return m;
    }
    // The simple routines' cached queries are closed whatever the outcome.
    auto bezaras = qScopeGuard([] { TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa(); });
    TMentesIro::Egyszeruen(aTranzakcio, aBizonylat, m);
    // After a successful save the guard is switched off and the queries stay open; Utomuveletek
    // closes them once the caller has committed. When Egyszeruen raises, the guard closes them on
    // the way out.
    bezaras.dismiss();
    return m;
}

bool Vonalkod_Ismetlodes_Ellenorzes(const std::vector<TKeszletTetel>& aTetelek)
{
    QStringList kodok;
    for (const TKeszletTetel& t : aTetelek) {
        const QString azo = t.Kulso_Azo.trimmed();
        if (azo.isEmpty())
            continue;
        QString kod;
        // The package code is compared, not the text as entered, so two different barcodes leading
        // to the same package also count as a repeat. The message still shows the barcode of the
        // line, which the user can find again.
        TervixBizonylatGenerator::Vonalkod_Csomagkodda(azo, false, false, kod);
        kod = kod.toUpper();
        if (kodok.contains(kod)) {
            frmTervixMsgDialog::TervixErrorMessage(S("Az egyik vonalkód ismétlődik a bizonylaton:") + CRLF + azo + CRLF
                                                   + S("A bizonylat így nem rögzíthetó!"));
            return false;
        }
        kodok << kod;
    }
    return true;
}

int Taska_Belso_Szam(const QString& aTaskaszam, bool aKotelezo)
{
    const QString t = aTaskaszam.trimmed();
    // Blanks count as nothing entered. aKotelezo matters in this case alone: a number that was
    // given but is unknown raises either way.
    if (t.isEmpty()) {
        if (aKotelezo)
            throw Exception(S("A táskaszám megadása kötelező!"));
        return 0;
    }
    TTervixTaskaData* d = TervixCommonTools::GetTaskaDataTaskaszammal(t, true);
    // The lookup can yield nothing or an object for a job bag that does not exist; both count as
    // unknown. The object is not freed here.
    if (!d || !d->Letezik())
        throw Exception(S("Ismeretlen táskaszám!"));
    return d->daSzam();
}

}  // namespace TervixBizonylatMentes
