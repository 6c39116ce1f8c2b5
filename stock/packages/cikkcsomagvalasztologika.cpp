/*
 * Loads the packages of one article into an in-memory list, lets rows be marked there, moves
 * marked rows with a quantity into a second in-memory set, and checks that set against fresh
 * package data before it is handed back. Inditas runs first, then Elokeszites, which fills the
 * preset choice and calls Frissites to query the list. Refilter hides chosen packages from the
 * list, and ReCalc derives totals, colours and the optimal quantities from both sets, then
 * notifies through OnValtozas. The counter FBelso is shared by nearly all of this: while it is
 * above zero, posts made by the code itself trigger neither a recalculation nor the quantity
 * check.
 */
#include "stock/packages/cikkcsomagvalasztologika.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "ui/frmgetvalue.h"

#include <QScopeGuard>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace {

// Applied after each addition or subtraction, not just at the end, because ReCalc and OK compare
// results with 0 and with each other. In plain doubles 0.1 + 0.2 differs from 0.3, and a need that
// is exactly covered would still look uncovered.
inline double r4(double x)
{
    return TervixCommonTools::Kerekit4Tizedes(x);
}

// Package states whose quantity counts as stock.
constexpr const char* HasznalhatoAllapotok = "1, 5, 60, 70, 72, 90, 92";

// Raises the counter for the lifetime of a scope, also when the scope is left by an exception. It
// is a counter and not a flag because scopes nest: Frissites holds one while the ReCalc it calls
// opens another, and the inner one must not lift the outer one. It keeps a reference, so the
// counter has to outlive it.
struct TBelsoZar {
    explicit TBelsoZar(int& aSzamlalo)
        : FSzamlalo(aSzamlalo)
    {
        ++FSzamlalo;
    }
    ~TBelsoZar() { --FSzamlalo; }
    int& FSzamlalo;
};

}  // namespace

TCikkCsomagValasztoLogika::TCikkCsomagValasztoLogika(QObject* AOwner)
    : QObject(AOwner)
{
    FLista = new TClientDataSet(this);
    FLista->setObjectName(L("t_lista"));
    FKivalasztott = new TClientDataSet(this);
    FKivalasztott->setObjectName(L("t_kivalasztott"));
    FQuery = CreateTervixQuery(this, QString());
    FQuery->setObjectName(L("q_lista"));
    const QDate ma = QDate::currentDate();
    // Default period of three months ending today. Frissites uses the two dates only when KezdetBe
    // and VegeBe are switched on.
    Szurok.Kezdet = ma.addMonths(-3);
    Szurok.Vege = ma;
    KivalasztottLetrehozasa();
    // A mark set from outside, by the grid or by Jeloles, reaches the totals through this
    // listener. Loops that post many rows hold a TBelsoZar and recalculate once at the end.
    FLista->AfterPost.AddListener([this](TDataSet*) {
        if (FBelso == 0)
            ReCalc();
    });
}

TCikkCsomagValasztoLogika::~TCikkCsomagValasztoLogika() = default;

// Builds the set of chosen packages. In it db is the ceiling for kiadando: the issuable quantity
// for a package taken from the list, the package's quantity for a preset one.
void TCikkCsomagValasztoLogika::KivalasztottLetrehozasa()
{
    TClientDataSet* t = FKivalasztott;
    auto add = [&](const char* Nev, TFieldType Tipus, int Meret = 0) { t->FieldDefs().Add(L(Nev), Tipus, Meret); };
    add("kod", ftInteger);
    add("azo", ftString, 30);
    add("db", ftFloat);
    add("kiadando", ftFloat);
    add("sorrend", ftFloat);
    add("raktar_nev", ftString, 100);
    add("helykod", ftString, 100);
    add("letrehozva", ftDateTime);
    add("opt_menny", ftFloat);
    // This index makes every walk over the set follow sorrend, so it decides the order in which
    // Eredmeny returns the packages. It also means that a row changes place as soon as a new
    // sorrend is posted.
    t->AddIndex(L("sorrend"), L("sorrend"));
    t->SetIndexName(L("sorrend"));
    t->CreateDataSet();
    t->FieldByName(L("kiadando"))->OnValidate = [this](TField* f) { KiadandoEllenorzes(f); };
    t->AfterPost.AddListener([this](TDataSet*) {
        if (FBelso == 0)
            ReCalc();
    });
}

void TCikkCsomagValasztoLogika::KiadandoEllenorzes(TField* Sender)
{
    if (FBelso > 0)
        return;
    const double db = FKivalasztott->FieldByName(L("db"))->AsFloat();
    if (Sender->IsNull() || Sender->AsFloat() <= 0 || Sender->AsFloat() > db)
        throw Exception(L("Érvénytelen mennyiség!"));
}

// Gives each direction its own grid name: direction -1 yields CIKK_CSOMAG_VALASZTO_GRID_IRANY_-1,
// no direction the bare name. Inditas clears the direction in view-only mode, so the name is final
// only after it has run.
QString TCikkCsomagValasztoLogika::GridNev() const
{
    QString n = L("CIKK_CSOMAG_VALASZTO_GRID");
    if (!FIrany.isNull())
        n += L("_IRANY_") + QString::number(FIrany.toInt());
    return n;
}

void TCikkCsomagValasztoLogika::Inditas()
{
    TervixCikkData::CCSI_Rekord_Kitoltese(FCikk_Kod, true, true, FCikk_Info);
    if (FCsakMegtekintes)
        FIrany = QVariant();
    Igeny = QVariant();
    IgenySzerkesztheto = false;
    // Igeny is a working copy that can be edited and that OK may overwrite, while
    // FSzuksegesMennyiseg keeps the requested quantity for the final comparison in OK. Without a
    // requested quantity there is no need at all, which is different from a need of 0.
    if (!FSzuksegesMennyiseg.isNull()) {
        Igeny = FSzuksegesMennyiseg.toDouble();
        IgenySzerkesztheto = true;
    }
    if (!FRaktar.isNull())
        Szurok.Raktar = FRaktar;
    if (!FKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas) {
        FKonszigBeszCikkKod = -1;
        FKonszigBeszCikkLetezik = TervixKeszletRutinok::Konszignacios_Beszcikk(FCikk_Kod, FKonszigBeszCikkKod);
        // Early warning that does not stop the selection. With a need of 100 and 60 unreserved in
        // the article's own packages the first message appears; the second follows only if the
        // consignment article has an unreserved quantity above 0.
        if (FKonszigBeszCikkLetezik && VanIgeny() && IgenyErtek() > 0) {
            const QString sql =
                L("select sum(coalesce(mennyiseg, 0) - coalesce(szamitott_foglalas, 0)) from cikk_Csomag "
                  " where cikk_kod = :c and mennyiseg > 0 ");
            QVariant sajat, konszig;
            TervixQuery::GetSQLValue(sql, {L("c")}, {FCikk_Kod}, QString(), sajat);
            TervixQuery::GetSQLValue(sql, {L("c")}, {FKonszigBeszCikkKod}, QString(), konszig);
            if (sajat.toDouble() < IgenyErtek()) {
                frmTervixMsgDialog::TervixShowMessage(L("Az igény nagyobb, mint a kiadható aktuális mennyiség!"));
                if (konszig.toDouble() > 0)
                    frmTervixMsgDialog::TervixShowMessage(L("A konszignációs cikkből esetleg pótolható a hiány!"));
            }
        }
    }
}

// Loads the codes and quantities given by the caller into the chosen set, then sets the search for
// a positioned package and fetches the list. The chosen set has to be filled before Frissites,
// because the filter that hides chosen packages is built from it.
void TCikkCsomagValasztoLogika::Elokeszites(const QStringList& aKodok, const QList<double>& aMennyisegek)
{
    {
        TBelsoZar z(FBelso);
        QList<int> volt;
        for (int i = 0; i < aKodok.size(); ++i) {
            const int kod = aKodok[i].trimmed().toInt();
            // The first occurrence of a repeated code wins. Quantities are read by the original
            // index, so skipping does not shift them: codes 7, 7, 9 with quantities 10, 20, 30
            // give 7 with 10 and 9 with 30.
            if (volt.contains(kod))
                continue;
            volt << kod;
            TTervixCikkCsomagData cs;
            const bool van = kod > 0 && cs.Megnyitas_Koddal(kod, true);
            FKivalasztott->Append();
            FKivalasztott->FieldByName(L("kod"))->SetAsInteger(kod);
            if (van) {
                FKivalasztott->FieldByName(L("db"))->SetAsFloat(cs.daMennyiseg());
                FKivalasztott->FieldByName(L("azo"))->SetAsString(cs.daAzonosito());
                FKivalasztott->FieldByName(L("kiadando"))->SetAsFloat(i < aMennyisegek.size() ? aMennyisegek[i] : 0);
                FKivalasztott->FieldByName(L("raktar_nev"))->SetAsString(cs.daMRRaktar_Nev());
                FKivalasztott->FieldByName(L("helykod"))->SetAsString(cs.daHelyKod());
            } else {
                // A code that cannot be opened stays visible as a row marked with a question mark,
                // without quantities, instead of vanishing from the caller's selection.
                FKivalasztott->FieldByName(L("azo"))->SetAsString(L("?"));
            }
            // The position in the given array times 1000. Three presets get 0, 1000 and 2000,
            // FUtolsoKod becomes 2000, and the next package added from the list gets 2001.
            FKivalasztott->FieldByName(L("sorrend"))->SetAsFloat(i * 1000.0);
            FKivalasztott->Post();
            // Packages added later follow the preset ones.
            FUtolsoKod = std::max(FUtolsoKod, i * 1000);
        }
    }
    // Positioning works by searching for the package's identifier. The non-zero condition is
    // switched off so that a package that has been used up can still be shown.
    if (FPozicio_Kod > 0) {
        TTervixCikkCsomagData cs;
        if (cs.Megnyitas_Koddal(FPozicio_Kod, true)) {
            Szurok.Kereses = cs.daAzonosito();
            Szurok.KeresesTipus = TCikkCsomagSzurok::Azonosito;
            Szurok.MennyisegNemNulla = false;
        } else {
            frmTervixMsgDialog::TervixErrorMessage(L("A megadott cikk csomag kód (") + QString::number(FPozicio_Kod)
                                                   + L(" nem található!"));
        }
    }
    Frissites();
}

// Builds the SQL from the filters, reloads the list, hides the chosen packages and puts the focus
// back. The lock lasts until the end, so copying rows does not recalculate one by one; the closing
// ReCalc does it once.
void TCikkCsomagValasztoLogika::Frissites()
{
    TBelsoZar z(FBelso);
    // Has to be read before the list is emptied. On the first load there is no current row yet, so
    // the requested package takes its place.
    const int fokusz = FInicializalva ? AktualisListaKod() : (FPozicio_Kod > 0 ? FPozicio_Kod : 0);

    QString s, f, w;
    QStringList szelessegek, feliratok;
    TervixBizonylatGenerator::Csomaglista_SQL(false, s, f, szelessegek, feliratok, w);
    // The issuable quantity (for a return: what was issued) and the
    // differences without their trailing comma come with the rows.
    const bool vissza1 = Visszavetel();
    // The replacement works on the exact text of the generated select list, spaces included. If
    // that text changes, nothing is replaced, kiadhato stays 0.0 and Csomagok_Hozzaadasa skips
    // every package. Example: quantity 50 with 20 reserved gives 30; for a return, 50 originally
    // and 35 now gives 15.
    s.replace(L(" 0.0 as kiadhato, "),
              vissza1 ? L(" tervix_r4(tervix_r4(coalesce(c.eredeti_mennyiseg, 0)) - tervix_r4(coalesce(c.mennyiseg, 0)))"
                          " as kiadhato, ")
                      : L(" tervix_r4(tervix_r4(coalesce(c.mennyiseg, 0)) - tervix_r4(coalesce(c.szamitott_foglalas, 0)))"
                          " as kiadhato, "));
    s.replace(L(" MRRK.elteresek, "), L(" cast(case when right(MRRK.elteresek, 1) = ',' then left(MRRK.elteresek, -1)"
                                        " else MRRK.elteresek end as varchar(250)) as elteresek, "));
    QStringList nevek;
    QVariantList ertekek;
    // Records a name and its value at the same index and returns the placeholder to put into the
    // SQL. The two lists must grow together, because the values are assigned by index before the
    // query is opened.
    auto param = [&](const char* Nev, const QVariant& Ertek) {
        nevek << L(Nev);
        ertekek << Ertek;
        return L(" :") + L(Nev);
    };
    // The constant _kiv column gives each row of the in-memory list a mark field that starts as
    // false. Every condition is appended with "and", so the generated part w must already contain
    // a where clause.
    QString sql = s + L(", False as _kiv ") + L("\r\n") + f + L("\r\n") + w + L(" and c.cikk_kod =")
                  + param("cikk_kod", FCikk_Kod);
    const TCikkCsomagSzurok& sz = Szurok;
    if (sz.CsakAktivak)
        sql += L(" and c.allapot in (") + L(HasznalhatoAllapotok) + L(")");
    if (sz.MennyisegNemNulla)
        sql += L(" and c.mennyiseg > 0");
    if (!sz.MennyisegLimit.isNull())
        sql += L(" and c.mennyiseg >=") + param("limit", sz.MennyisegLimit.toDouble());
    if (!sz.Allapot.isNull())
        sql += L(" and c.allapot =") + param("allapot", sz.Allapot.toInt());
    if (sz.KezdetBe)
        sql += L(" and c.letrehozva >=") + param("kezdet", QDateTime(sz.Kezdet, QTime(0, 0)));
    // The end day is included by comparing with midnight of the following day: with 31 March as
    // the end, a package created that day at 23:59 still matches.
    if (sz.VegeBe)
        sql += L(" and c.letrehozva <") + param("vege", QDateTime(sz.Vege.addDays(1), QTime(0, 0)));
    if (sz.NemBlokkolt)
        sql += L(" and coalesce(c.blokkolt, False) = False ");
    QString kereses;
    TervixBizonylatGenerator::Vonalkod_Csomagkodda(sz.Kereses, false, false, kereses);
    if (!kereses.isEmpty()) {
        if (sz.KeresesTipus == TCikkCsomagSzurok::Azonosito) {
            sql += L(" and ( c.csomag_azonosito =") + param("azo", kereses) + L(" or c.kulso_azo like")
                   + param("azo_like", TervixQuery::SQLLikeMinta(kereses, false, true)) + L(" ) ");
        } else {
            // Text that is not a number searches for code 0 instead of dropping the condition, so
            // a mistyped code does not bring up the whole list.
            bool ok = false;
            const int kod = kereses.toInt(&ok);
            sql += L(" and c.kod =") + param("kod", ok ? kod : 0);
        }
    }
    if (!sz.HelyKod.trimmed().isEmpty())
        sql += L(" and c.helykod =") + param("helykod", sz.HelyKod.trimmed());
    if (sz.RaktarBe && !sz.Raktar.isNull())
        sql += L(" and c.mrraktar_kod =") + param("raktar", sz.Raktar.toInt());
    const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
    // For these two modes the choice acts twice: here it keeps only warehouses with the matching
    // fifo_sorrend, and after loading it selects the index on betarolva.
    if (csalad1 && sz.RaktarozasiMod == TCikkCsomagSzurok::FIFO)
        sql += L(" and (mrraktar.fifo_sorrend = true)");
    else if (csalad1 && sz.RaktarozasiMod == TCikkCsomagSzurok::LIFO)
        sql += L(" and (mrraktar.fifo_sorrend = false)");
    // The default sort (as the list's index "alap" orders: opened packages
    // first, then the smallest, then the oldest).
    sql += L(" order by c.megbontott desc nulls last, c.mennyiseg asc nulls first, c.letrehozva asc nulls first,"
             " c.kod");

    FQuery->Close();
    // Since values travel as parameters, a refresh that changes only values leaves the text the
    // same, and the statement is not set again. The parameters are assigned on every run.
    if (sql != FUtolsoSQL) {
        FQuery->SetSQLText(sql);
        FUtolsoSQL = sql;
    }
    for (int i = 0; i < nevek.size(); ++i)
        FQuery->ParamByName(nevek[i])->SetValue(ertekek[i]);
    FQuery->Open();

    {
        const TDisableControls tiltas(FLista);
        // The structure and the indexes are created once, from the first result. Later loads only
        // empty the rows, so fields and indexes stay valid for whatever is bound to the list.
        if (!FLista->Active() || FLista->FieldCount() == 0) {
            FLista->CopyStructure(FQuery);
            FLista->AddIndex(L("alap"), L("megbontott;mennyiseg;letrehozva"), {}, L("megbontott"));
            if (FQuery->FindField(L("betarolva"))) {
                FLista->AddIndex(L("fifo"), L("betarolva"));
                FLista->AddIndex(L("lifo"), L("betarolva"), {}, L("betarolva"));
            }
            FLista->CreateDataSet();
        } else {
            FLista->SetFiltered(false);
            // With no index selected the rows keep the order in which they are copied, which is
            // the order by of the query. An index left over from an earlier FIFO or LIFO load
            // would override it.
            FLista->SetIndexName(QString());
            FLista->EmptyDataSet();
        }
        FLista->CopyDataSet(FQuery, false);
        FQuery->Close();

        if (csalad1 && FLista->FindField(L("betarolva"))) {
            if (sz.RaktarozasiMod == TCikkCsomagSzurok::FIFO)
                FLista->SetIndexName(L("fifo"));
            else if (sz.RaktarozasiMod == TCikkCsomagSzurok::LIFO)
                FLista->SetIndexName(L("lifo"));
        }
        FInicializalva = true;
        Refilter();
        // The focused package may be gone after the reload, either filtered out by the query or
        // hidden because it is already chosen. The list then stands on its first row.
        if (fokusz > 0 && !FLista->Locate(L("kod"), fokusz))
            FLista->First();
        if (Fokuszal && fokusz > 0)
            Fokuszal(fokusz);
    }
    ReCalc();
}

void TCikkCsomagValasztoLogika::Alap_Rendezesi_Sorrend_Beallitasa()
{
    if (FLista->Active())
        FLista->SetIndexName(L("alap"));
}

// Hides the chosen packages from the list with a filter such as (kod <> 7) and (kod <> 9). A
// package is therefore not offered twice, nor counted in ReCalc as both marked and chosen. It must
// run after each change to the membership of the chosen set, and it leaves that set on its first
// row.
void TCikkCsomagValasztoLogika::Refilter()
{
    const int fokusz = AktualisListaKod();
    QStringList tagok;
    for (FKivalasztott->First(); !FKivalasztott->Eof(); FKivalasztott->Next())
        tagok << L("(kod <> ") + QString::number(FKivalasztott->FieldByName(L("kod"))->AsInteger()) + L(")");
    FKivalasztott->First();
    if (!FLista->Active())
        return;
    FLista->SetFilter(tagok.join(L(" and ")));
    FLista->SetFiltered(!tagok.isEmpty());
    if (fokusz > 0)
        FLista->Locate(L("kod"), fokusz);
}

// The callback, when set, takes precedence over the cursor of the data set. 0 means that there is
// no current package, and callers test for it.
int TCikkCsomagValasztoLogika::AktualisListaKod() const
{
    if (FokuszaltKod)
        return FokuszaltKod();
    if (!FLista->Active() || FLista->IsEmpty())
        return 0;
    return FLista->FieldByName(L("kod"))->AsInteger();
}

// Returns the marked codes in the order shown on screen when LathatoSorrend is set, otherwise in
// data set order. The order matters, since Csomagok_Hozzaadasa spends the remaining need on the
// codes in turn. The second loop uses Lookup, which leaves the cursor where it was.
QList<int> TCikkCsomagValasztoLogika::JeloltKodok() const
{
    QList<int> r;
    if (!FLista->Active())
        return r;
    QList<int> sorrend;
    if (LathatoSorrend) {
        sorrend = LathatoSorrend();
    } else {
        const TBookmark b = FLista->GetBookmark();
        for (FLista->First(); !FLista->Eof(); FLista->Next())
            sorrend << FLista->FieldByName(L("kod"))->AsInteger();
        if (FLista->BookmarkValid(b))
            FLista->GotoBookmark(b);
    }
    for (int kod : sorrend)
        if (FLista->Lookup(L("kod"), kod, L("_kiv")).toBool())
            r << kod;
    return r;
}

// Recomputes every derived value from the two sets. With a need of 100, chosen packages of 60 and
// marked ones of 30, KivalasztottJelolt is 90, Elteres 10 and MegSzukseges 40. Marks are only a
// preview: Ok2Engedelyezve looks at MegSzukseges, so it turns true when the chosen packages alone
// make exactly 100.
void TCikkCsomagValasztoLogika::ReCalc()
{
    SzinKijelolve = SzinKivalasztottJelolt = SzinElteres = SzinMegSzukseges = QColor();
    Ok2Engedelyezve = false;
    double kiv = 0;
    {
        // The walk moves the cursor, so the position is saved and restored; otherwise the user's
        // current row would jump with every edit.
        const TBookmark b = FKivalasztott->GetBookmark();
        TField* f = FKivalasztott->FieldByName(L("kiadando"));
        for (FKivalasztott->First(); !FKivalasztott->Eof(); FKivalasztott->Next())
            kiv = r4(kiv + r4(f->AsFloat()));
        if (FKivalasztott->BookmarkValid(b))
            FKivalasztott->GotoBookmark(b);
    }
    FMennyiseg = kiv;
    double kij = 0;
    if (FLista->Active() && !FLista->IsEmpty()) {
        const TBookmark b = FLista->GetBookmark();
        TField* jel = FLista->FieldByName(L("_kiv"));
        TField* kiadhato = FLista->FieldByName(L("kiadhato"));
        for (FLista->First(); !FLista->Eof(); FLista->Next())
            if (jel->AsBoolean())
                kij = r4(kij + r4(kiadhato->AsFloat()));
        if (FLista->BookmarkValid(b))
            FLista->GotoBookmark(b);
    }
    FKijelolve = kij;
    Kivalasztva = kiv;
    Kijelolve = kij;
    KivalasztottJelolt = r4(kiv + kij);
    if (VanIgeny()) {
        const double igeny = IgenyErtek();
        Elteres = r4(igeny - KivalasztottJelolt);
        MegSzukseges = r4(igeny - kiv);
        if (igeny <= Kijelolve)
            SzinKijelolve = Sarga();
        if (igeny <= KivalasztottJelolt)
            SzinKivalasztottJelolt = Sarga();
        SzinElteres = Elteres.toDouble() == 0 ? Zold() : Piros();
        SzinMegSzukseges = MegSzukseges == 0 ? Zold() : Piros();
        Ok2Engedelyezve = MegSzukseges == 0;
    } else {
        Elteres = QVariant();
        // Without a need nothing is missing. Ajanlas relies on this 0 to ask the user for a
        // quantity.
        MegSzukseges = 0;
    }
    // opt_menny: the quantity of each chosen package that would meet the need exactly.
    if (!FKivalasztott->IsEmpty()) {
        // The posts below would otherwise call ReCalc again through the AfterPost listener.
        TBelsoZar z(FBelso);
        const TBookmark b = FKivalasztott->GetBookmark();
        TField* opt = FKivalasztott->FieldByName(L("opt_menny"));
        TField* kiadando = FKivalasztott->FieldByName(L("kiadando"));
        TField* db = FKivalasztott->FieldByName(L("db"));
        for (FKivalasztott->First(); !FKivalasztott->Eof(); FKivalasztott->Next()) {
            // Need 100, chosen 50 of 50 and 10 of 80: MegSzukseges is 40, so the first row is
            // capped at 50 and the second gets 50, which makes the total 100. A surplus works the
            // same way downwards, with 0 as the floor. Each value assumes that the other rows stay
            // as they are.
            const QVariant uj =
                VanIgeny() ? QVariant(std::min(db->AsFloat(), std::max(0.0, r4(kiadando->AsFloat() + MegSzukseges))))
                           : QVariant();
            if (uj != opt->AsVariant()) {
                FKivalasztott->Edit();
                opt->SetAsVariant(uj);
                FKivalasztott->Post();
            }
        }
        if (FKivalasztott->BookmarkValid(b))
            FKivalasztott->GotoBookmark(b);
    }
    // Comes last so that the receiver sees totals, colours and opt_menny that belong together.
    if (OnValtozas)
        OnValtozas();
}

// Moves the given packages into the chosen set, in order, until the need is used up. With 70 still
// needed and packages of 50 and 40, the first is taken whole and the second with 20; a further one
// loses its mark but is not added. Without a need, or in consignment mode, each package goes in
// with its full issuable quantity.
void TCikkCsomagValasztoLogika::Csomagok_Hozzaadasa(const QList<int>& aKodok)
{
    double marad = 0;
    if (VanIgeny()) {
        marad = MegSzukseges;
        if (marad <= 0) {
            frmTervixMsgDialog::TervixErrorMessage(L("Az igény már 0 v. kevesebb!"));
            return;
        }
    }
    // Runs on every exit from here on, including the exception for reserved packages, so packages
    // added before the throw are still hidden in the list and counted. The lock declared after it
    // is released first.
    auto vege = qScopeGuard([this] {
        FKijelolve = 0;
        Refilter();
        ReCalc();
    });
    TBelsoZar z(FBelso);
    const bool korlat = VanIgeny() && !FKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas;
    for (int kod : aKodok) {
        const bool listaban = FLista->Active() && FLista->Locate(L("kod"), kod);
        if (!listaban)
            continue;
        FLista->Edit();
        FLista->FieldByName(L("_kiv"))->SetAsBoolean(false);
        FLista->Post();
        // The list filter is renewed only at the end, so a code occurring twice in aKodok is still
        // found in the list; this check keeps it from being added again.
        if (FKivalasztott->Locate(L("kod"), kod))
            continue;
        if (FFoglalt_Csomagok_Nem_Valaszthatoak && FLista->FieldByName(L("szamitott_foglalas"))->AsFloat() > 0)
            throw Exception(L("Lefoglalt csomagok nem adhatóak a kiválasztottakhoz!"));
        const double kiadhato = r4(FLista->FieldByName(L("kiadhato"))->AsFloat());
        double menny = kiadhato;
        if (korlat)
            menny = std::min(menny, marad);
        if (menny <= 0)
            continue;
        FKivalasztott->Append();
        FKivalasztott->FieldByName(L("kod"))->SetAsInteger(kod);
        FKivalasztott->FieldByName(L("db"))->SetAsFloat(kiadhato);
        FKivalasztott->FieldByName(L("kiadando"))->SetAsFloat(menny);
        FKivalasztott->FieldByName(L("azo"))->SetAsString(FLista->FieldByName(L("csomag_azonosito"))->AsString());
        FKivalasztott->FieldByName(L("raktar_nev"))->SetAsString(FLista->FieldByName(L("raktar_nev"))->AsString());
        FKivalasztott->FieldByName(L("helykod"))->SetAsString(FLista->FieldByName(L("helykod"))->AsString());
        FKivalasztott->FieldByName(L("letrehozva"))->SetAsVariant(FLista->FieldByName(L("letrehozva"))->AsVariant());
        FKivalasztott->FieldByName(L("sorrend"))->SetAsFloat(++FUtolsoKod);
        FKivalasztott->Post();
        marad = r4(marad - menny);
    }
}

// With no marks it offers the current row, and adds it only after the user agrees.
void TCikkCsomagValasztoLogika::Kijeloltek_Hozzaadasa()
{
    QList<int> kodok = JeloltKodok();
    if (kodok.isEmpty()) {
        const int akt = AktualisListaKod();
        if (akt <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Nincs kiválasztás! Az aktuálisat adjam hozzá?")))
            return;
        kodok << akt;
    }
    Csomagok_Hozzaadasa(kodok);
}

void TCikkCsomagValasztoLogika::Jelolesek_Torlese()
{
    if (!FLista->Active())
        return;
    const int fokusz = AktualisListaKod();
    {
        TBelsoZar z(FBelso);
        const TDisableControls tiltas(FLista);
        TField* jel = FLista->FieldByName(L("_kiv"));
        for (FLista->First(); !FLista->Eof(); FLista->Next())
            if (jel->AsBoolean()) {
                FLista->Edit();
                jel->SetAsBoolean(false);
                FLista->Post();
            }
        // The loop ends past the last row, so the cursor is put back on the package that was
        // current before.
        if (fokusz > 0)
            FLista->Locate(L("kod"), fokusz);
    }
    ReCalc();
}

// Takes no lock on purpose of the totals: the post reaches ReCalc through the listener. Unknown or
// hidden codes are ignored.
void TCikkCsomagValasztoLogika::Jeloles(int aKod, bool aJelolt)
{
    if (!FLista->Active() || !FLista->Locate(L("kod"), aKod))
        return;
    FLista->Edit();
    FLista->FieldByName(L("_kiv"))->SetAsBoolean(aJelolt);
    FLista->Post();
}

// Marks whole packages in the visible order until the missing quantity is covered. For 70 with
// packages of 50 and 40 it marks both, and the remainder runs 70, 20, -20; cutting the last one to
// 20 is left to Csomagok_Hozzaadasa. Earlier marks are cleared first, even if the user then
// cancels the quantity prompt.
void TCikkCsomagValasztoLogika::Ajanlas()
{
    if (!FLista->Active() || FLista->IsEmpty())
        return;
    Jelolesek_Torlese();
    // A surplus gives a negative MegSzukseges, which is treated like nothing missing and leads to
    // the prompt.
    double menny = std::max(0.0, MegSzukseges);
    if (menny == 0) {
        int v = 0;
        if (!frmGetValue::GetIntegerValue(L("Mennyiség szerint"), L("Kérem, adja meg a szükséges mennyiséget"), v,
                                          false, 0, INT_MAX))
            return;
        menny = v;
    }
    QList<int> sorrend;
    if (LathatoSorrend) {
        sorrend = LathatoSorrend();
    } else {
        for (FLista->First(); !FLista->Eof(); FLista->Next())
            sorrend << FLista->FieldByName(L("kod"))->AsInteger();
    }
    {
        TBelsoZar z(FBelso);
        for (int kod : sorrend) {
            if (menny <= 0)
                break;
            if (!FLista->Locate(L("kod"), kod))
                continue;
            const double kiadhato = FLista->FieldByName(L("kiadhato"))->AsFloat();
            if (kiadhato <= 0)
                continue;
            FLista->Edit();
            FLista->FieldByName(L("_kiv"))->SetAsBoolean(true);
            FLista->Post();
            menny = r4(menny - kiadhato);
        }
    }
    ReCalc();
    if (menny > 0)
        frmTervixMsgDialog::TervixShowMessage(L("A hozzáadható mennyiség kisebb, mint a beírt!"));
}

void TCikkCsomagValasztoLogika::Torol_Egyet()
{
    if (FKivalasztott->IsEmpty())
        return;
    {
        TBelsoZar z(FBelso);
        FKivalasztott->Delete();
    }
    // Rebuilding the filter brings the removed package back into the list, so it can be chosen
    // again.
    Refilter();
    ReCalc();
}

void TCikkCsomagValasztoLogika::Torol_Mind()
{
    {
        TBelsoZar z(FBelso);
        FKivalasztott->EmptyDataSet();
    }
    Refilter();
    ReCalc();
}

// Swaps the current package with the one before it and renumbers the whole set from 1. The
// quantities do not change, so no recalculation is needed and the posts stay under the lock.
void TCikkCsomagValasztoLogika::Fel()
{
    if (FKivalasztott->IsEmpty() || FKivalasztott->RecNo() <= 1)
        return;
    const int kod = FKivalasztott->FieldByName(L("kod"))->AsInteger();
    QList<int> kodok;
    for (FKivalasztott->First(); !FKivalasztott->Eof(); FKivalasztott->Next())
        kodok << FKivalasztott->FieldByName(L("kod"))->AsInteger();
    const int i = int(kodok.indexOf(kod));
    kodok.swapItemsAt(i, i - 1);
    TBelsoZar z(FBelso);
    // Two passes, because posting sorrend re-sorts the rows at once. Existing values are 0 or
    // more, so the negative numbers of the first pass cannot collide with rows not yet handled,
    // and the second pass turns -1, -2, -3 into 1, 2, 3. Rows are found by code, since their
    // positions shift meanwhile.
    for (int j = 0; j < kodok.size(); ++j) {
        FKivalasztott->Locate(L("kod"), kodok[j]);
        FKivalasztott->Edit();
        FKivalasztott->FieldByName(L("sorrend"))->SetAsFloat(-(j + 1));
        FKivalasztott->Post();
    }
    for (int j = 0; j < kodok.size(); ++j) {
        FKivalasztott->Locate(L("kod"), kodok[j]);
        FKivalasztott->Edit();
        FKivalasztott->FieldByName(L("sorrend"))->SetAsFloat(j + 1);
        FKivalasztott->Post();
    }
    // Keeps later additions at the end: after renumbering three rows the next package gets 4.
    FUtolsoKod = int(kodok.size());
    FKivalasztott->Locate(L("kod"), kod);
}

// Moving a row down equals moving its successor up: from A, B with A current, Fel runs on B and
// gives B, A. The cursor then returns to A.
void TCikkCsomagValasztoLogika::Le()
{
    if (FKivalasztott->IsEmpty() || FKivalasztott->RecNo() >= FKivalasztott->RecordCount())
        return;
    const int kod = FKivalasztott->FieldByName(L("kod"))->AsInteger();
    FKivalasztott->Next();
    Fel();
    FKivalasztott->Locate(L("kod"), kod);
}

// Sets the current row to its opt_menny. The write is made without a lock, so it passes
// KiadandoEllenorzes and the post refreshes the totals. An optimum of 0, when the other rows
// already cover the need, is left alone because that check would reject it.
void TCikkCsomagValasztoLogika::Auto_Mennyiseg()
{
    if (FKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas || FKivalasztott->IsEmpty() || !VanIgeny()
        || MegSzukseges == 0)
        return;
    const double opt = FKivalasztott->FieldByName(L("opt_menny"))->AsFloat();
    if (opt <= 0)
        return;
    FKivalasztott->Edit();
    FKivalasztott->FieldByName(L("kiadando"))->SetAsFloat(opt);
    FKivalasztott->Post();
}

// Decides whether the selection can be accepted. It returns true to accept, false when the window
// should stay open after a message or a changed need, and throws when a rule is broken. Each
// package is opened again, because its quantity or reservation may have changed since the list was
// loaded.
bool TCikkCsomagValasztoLogika::OK()
{
    if (FCsakMegtekintes)
        return true;
    if (FKivalasztott->IsEmpty())
        return false;
    const bool konszig = FKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas;
    const bool vissza1 = Visszavetel();
    double osszes = 0;
    QList<int> kodok;
    QList<double> kiadandok;
    for (FKivalasztott->First(); !FKivalasztott->Eof(); FKivalasztott->Next()) {
        kodok << FKivalasztott->FieldByName(L("kod"))->AsInteger();
        kiadandok << FKivalasztott->FieldByName(L("kiadando"))->AsFloat();
    }
    FKivalasztott->First();
    for (int i = 0; i < kodok.size(); ++i) {
        const double kiadando = kiadandok[i];
        TTervixCikkCsomagData cs;
        cs.Megnyitas_Koddal2(kodok[i], true);
        if (FCsakAktivakatEngedi)
            cs.Csak_Aktiv_Lehet();
        if (FFoglalt_Csomagok_Nem_Valaszthatoak && cs.daSzamitott_Foglalas() > 0) {
            frmTervixMsgDialog::TervixErrorMessage(L("Lefoglalt csomagok nem kiválaszthatóak!"));
            return false;
        }
        const double menny = r4(cs.daMennyiseg());
        // In these warehouses only the full quantity is accepted, and outside consignment mode the
        // user must also confirm the use.
        if (FMagasraktarban_Levokre_Csak_Teljes_Mennyiseg_Valaszthato
            && TervixCikkData::Automata_MRRaktar(cs.daMRRaktar_Kod())) {
            if (menny != r4(kiadando))
                throw Exception(
                    L("Az aktuális csomag magasraktárban van, ezért csak teljes mennyiséggel szerepelhet!"));
            if (!konszig
                && !frmTervixMsgDialog::TervixQuestion(
                    L("Az aktuális csomag magasraktárban van. Ennek ellenére használni kívánja?")))
                throw Exception(L("Felhasználói megszakítás!"));
        }
        if (konszig && menny != r4(kiadando))
            throw Exception(L("Az adott (konszignációs beszerzési/áttárolási) papír csak teljes mennyiségben átvehető. "
                              "Ha kevesebbre van szükség, mint a csomagon szereplő, akkor kérem, hogy bontsa meg!"));
        if (FTerheleshez && cs.daMennyiseg() != kiadando)
            cs.Csak_Bonthato_Lehet();
        if (kiadando > 0) {
            // Stock and reservation are checked separately so that the message names the right
            // figure: with 50 in the package and 20 reserved, 60 fails against 50, while 40 passes
            // that test and fails against 30.
            if (!vissza1) {
                if (kiadando > menny)
                    throw Exception(
                        Format(L("Az aktuális csomag mennyisége időközben megváltozott, nem elegendő (%f)!"), {menny}));
                const double kiadhato = r4(menny - r4(cs.daSzamitott_Foglalas()));
                if (kiadando > kiadhato)
                    throw Exception(
                        Format(L("Az aktuális csomag kiadható mennyisége időközben megváltozott, nem elegendő (%f)!"),
                               {kiadhato}));
            } else {
                // A return can put back at most what was taken out: 50 originally and 35 now
                // allows 15.
                const double vissza = r4(cs.daEredeti_Mennyiseg()) - menny;
                if (kiadando > vissza)
                    throw Exception(Format(
                        L("Az aktuális csomag mennyisége időközben megváltozott, nem elegendő (%f)!"), {vissza}));
            }
            osszes = r4(osszes + kiadando);
        }
    }
    const double igeny = FSzuksegesMennyiseg.toDouble();
    // Without a requested quantity, or in consignment mode, the per-package checks above suffice
    // and the total is not compared.
    if (FSzuksegesMennyiseg.isNull() || igeny == 0 || konszig)
        return true;
    if (TervixCommonTools::IsTekercsesNyomda() && FSzabadon_Atirhato_Az_Igeny.Az_Igeny_Modosithato && !FIrany.isNull()
        && FIrany.toInt() == -1 && IgenySzerkesztheto) {
        const double doboz = IgenyErtek();
        if (!VanIgeny() || doboz <= 0) {
            frmTervixMsgDialog::TervixErrorMessage(L("Az igény nem lehet 0!"));
            return false;
        }
        const QString ossz = FloatToStr(osszes), dob = FloatToStr(doboz);
        if (doboz < osszes
            && frmTervixMsgDialog::TervixQuestion(L("Kiszámolt mennyiség (") + ossz + L(") nagyobb, mint az igény (")
                                                  + dob + L("). Átírja erre az igényt?"))) {
            // Accepting the offer only rewrites the need and returns false, so the user sees the
            // new figure and has to confirm again. With a total of 120 and a need of 100, the need
            // becomes 120 and the next OK finds no difference.
            Igeny = osszes;
            ReCalc();
            return false;
        }
        if (!FTerheleshez && doboz > osszes
            && frmTervixMsgDialog::TervixQuestion(L("Kiszámolt mennyiség (") + ossz + L(") kisebb, mint az igény (")
                                                  + dob + L("). Átírja erre az igényt?"))) {
            Igeny = osszes;
            ReCalc();
            return false;
        }
        // Reached also when the user declines the offer; the caller then receives the total of the
        // packages, not the figure in the box.
        FSzabadon_Atirhato_Az_Igeny.Modositott_Igeny = osszes;
        return true;
    }
    // This comparison uses the originally requested quantity, not the edited Igeny. Too much is
    // refused in every case, too little only when FTerheleshez is off.
    if (osszes > igeny)
        throw Exception(L("Az összes mennyiség több, mint az igény!"));
    if (!FTerheleshez && osszes < igeny)
        throw Exception(L("A csomagok mennyisége nem adja ki a szükségeset!"));
    return true;
}

// Replaces the contents of both arrays, with matching indexes and in sorrend order. The cursor is
// restored afterwards.
void TCikkCsomagValasztoLogika::Eredmeny(QStringList& aKodok, QList<double>& aMennyisegek) const
{
    aKodok.clear();
    aMennyisegek.clear();
    const TBookmark b = FKivalasztott->GetBookmark();
    for (FKivalasztott->First(); !FKivalasztott->Eof(); FKivalasztott->Next()) {
        aKodok << FKivalasztott->FieldByName(L("kod"))->AsString();
        aMennyisegek << FKivalasztott->FieldByName(L("kiadando"))->AsFloat();
    }
    if (FKivalasztott->BookmarkValid(b))
        FKivalasztott->GotoBookmark(b);
}

// Only sets filter fields; the list changes with the next Frissites. An unknown number leaves the
// filters as they are.
void TCikkCsomagValasztoLogika::Feltetel_Sablon(int aSablon)
{
    TCikkCsomagSzurok& sz = Szurok;
    const QDate ma = QDate::currentDate();
    switch (aSablon) {
    case 1:
        // MennyisegLimit is not touched here, so a limit entered earlier remains in force, unlike
        // in the other two templates.
        sz.CsakAktivak = true;
        sz.MennyisegNemNulla = true;
        sz.Allapot = TervixCikkData::Csomag_Allapot_Aktiv;
        sz.KezdetBe = sz.VegeBe = false;
        Alap_Rendezesi_Sorrend_Beallitasa();
        break;
    case 2:
        sz.CsakAktivak = true;
        sz.MennyisegNemNulla = false;
        sz.MennyisegLimit = QVariant();
        sz.Allapot = QVariant();
        sz.KezdetBe = sz.VegeBe = false;
        break;
    case 3:
        sz.CsakAktivak = true;
        sz.MennyisegNemNulla = false;
        sz.MennyisegLimit = QVariant();
        sz.Allapot = QVariant();
        sz.KezdetBe = false;
        sz.VegeBe = true;
        // Selects old stock: on 15 June this keeps packages created up to and including 15 March,
        // with no lower bound.
        sz.Vege = ma.addMonths(-3);
        break;
    default:
        break;
    }
}
