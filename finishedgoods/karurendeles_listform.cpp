/*
 * Shows the finished-goods customer orders in a searchable list with the lines of the current
 * order below, and starts the work that can be done on them. A search collects the controls into a
 * TSzuro, turns it into SQL with named parameters, runs it and then applies the quick filter to
 * the rows already fetched. Moving to another order reloads its lines and sets the buttons to its
 * state. Actions that change an order end in Ujranyitas, which searches again, goes back to the
 * order and notifies the opener. FCikk and FGyorsSzuro outlive a single search, and FCikk must be
 * set before Init, because Init runs the first one.
 */
#include "finishedgoods/karurendeles_listform.h"

#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/karurendeles_itemform.h"
#include "finishedgoods/karuvissza_itemform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "communication/messages/ujuzenet.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

using namespace keszarubelso;
using namespace TervixNaplo;

namespace KaruRendeles_ListForm {

namespace {

// The value of an order: each line's quantity at its own price (the item's
// list price when it has none) per price unit, at the rate of the order's
// currency ("FT" and none are forints). The lines are summed once, grouped
// by order (%1: the heads the sums are limited to), and joined to the heads
// with the rate: no subquery per head.
const char* const FejSQL =
    "select kf.*, p.company, p.engedely, s.ertek * coalesce(d.arfolyam, 1) as rendeles_ertek_huf"
    " from karurendelfej kf left join partner p on p.code = kf.partner"
    " left join (select t.rendelfej, sum(coalesce(t.mennyiseg, 0) * coalesce(nullif(t.egyedi_cikk_ar, 0), c.listaar)"
    " / coalesce(nullif(c.listaardb, 0), 1)) as ertek from karurendeltet t join karucikk c on c.kod = t.cikk%1"
    " group by t.rendelfej) s on s.rendelfej = kf.kod"
    " left join (select distinct on (upper(dev)) upper(dev) as dev, arfolyam from dev order by upper(dev)) d"
    " on d.dev = coalesce(nullif(upper(kf.deviza), 'FT'), 'HUF')";

// The line values come from the line's own price per listaardb pieces: 5000 per 1000 at a quantity
// of 2000 gives 10000. The nullif turns a price unit of 0 into 1 before the division. The stock is
// summed in a subselect, so an item with several stock rows does not multiply the order line.
const char* const TetelSQL =
    "select t.kod, t.rendelfej, t.cikk, t.cikkszam, t.cikknev, t.mennyiseg, t.kiutalt, t.leszallitott,"
    " t.nem_kell_szallitani, t.sorszamelotag, t.sorszamtol, t.sorszamig, c.szamlazando, c.meegyseg,"
    " coalesce((select sum(k.mennyiseg) from karucikkkeszlet k where k.cikk = t.cikk), 0) as keszlet,"
    " coalesce(t.egyedi_cikk_ar, 0) / coalesce(nullif(c.listaardb, 0), 1) * coalesce(t.mennyiseg, 0)"
    " as teljes_ertek_huf,"
    " coalesce(t.egyedi_cikk_ar, 0) / coalesce(nullif(c.listaardb, 0), 1) * coalesce(t.mennyiseg, 0)"
    " * (1 + coalesce(c.afa, 0) / 100) as teljes_brutto_huf"
    " from karurendeltet t join karucikk c on c.kod = t.cikk where t.rendelfej = :rendelfej order by t.kod";

// A text to find inside a column: its LIKE wildcards taken literally.
QString Tartalmazza(const QString& s)
{
    return karucsomag_listaform::LikeMinta(s, true, true);
}

// The result is pasted into the SQL text, so it must stay one of these fixed literals. The last
// return serves a value outside the enum, which is possible because Szuro casts a combo index to
// it.
const char* IdoszakOszlop(TIdoszak i)
{
    switch (i) {
    case TIdoszak::Kelt:
        return "kf.kelt";
    case TIdoszak::Szallitas:
        return "kf.szallitas_datuma";
    case TIdoszak::Jovahagyva:
        return "kf.x_cnf_date";
    case TIdoszak::Rogzitve:
        return "kf.x_ins_date";
    case TIdoszak::Modositva:
        return "kf.x_mod_date";
    case TIdoszak::Torolve:
        return "kf.x_del_date";
    }
    return "kf.kelt";
}

bool Csalad1() { return TNyomdaProfil::Aktualis().Csalad1(); }

}  // namespace

// Returns the statement and fills vParamok with exactly the parameters it names, so the two must
// be used together. Conditions are joined with "and"; a criterion left at its blank value adds
// neither a condition nor a parameter.
QString KeresesSQL(const TSzuro& aSzuro, std::vector<std::pair<QString, QVariant>>& vParamok)
{
    vParamok.clear();
    QStringList f;
    const QString oszlop = QString::fromLatin1(IdoszakOszlop(aSzuro.Idoszak));
    if (aSzuro.Tol.isValid()) {
        f << oszlop + QStringLiteral(" >= :tol");
        vParamok.emplace_back(QStringLiteral("tol"), aSzuro.Tol);
    }
    // A date-only upper bound takes its whole day: the next day's start, exclusive.
    if (aSzuro.Ig.isValid()) {
        f << oszlop + QStringLiteral(" < :ig");
        // With 31 March as the upper date the condition reads "< 1 April", so an order stamped 31
        // March 23:50 is still found.
        vParamok.emplace_back(QStringLiteral("ig"), aSzuro.Ig.addDays(1));
    }
    if (aSzuro.Partner > 0) {
        f << QStringLiteral("kf.partner = :partner");
        vParamok.emplace_back(QStringLiteral("partner"), aSzuro.Partner);
    }
    // Adds condition and parameter in one step so that they cannot drift apart. User text travels
    // only as a parameter, never inside the SQL, and a text of blanks counts as no criterion.
    const auto szoveg = [&](const QString& aErtek, const char* aNev, const QString& aFeltetel) {
        if (aErtek.trimmed().isEmpty())
            return;
        f << aFeltetel;
        vParamok.emplace_back(QString::fromLatin1(aNev), Tartalmazza(aErtek.trimmed()));
    };
    szoveg(aSzuro.Megrendelesszam, "megrendelesszam", QStringLiteral("kf.megrendelesszam ilike :megrendelesszam"));
    szoveg(aSzuro.PartnerPO, "po", QStringLiteral("kf.kulsomegrszam ilike :po"));
    // An exists rather than a join, so an order with several matching items is still listed once.
    // One parameter serves both item-number columns.
    szoveg(aSzuro.Cikkszam, "cikkszam",
           QStringLiteral("exists (select 1 from karurendeltet t join karucikk c on c.kod = t.cikk where t.rendelfej"
                          " = kf.kod and (c.cikkszam ilike :cikkszam or c.cikkszam2 ilike :cikkszam))"));
    szoveg(aSzuro.Taskaszam, "taskaszam", QStringLiteral("kf.taskaszam ilike :taskaszam"));
    // 1 asks for a line whose item has a rating, 0 for a line whose item has none, and any other
    // value sets no condition. Both look for at least one such line, so an order with mixed items
    // matches either setting.
    if (aSzuro.FSC == 1)
        f << QStringLiteral("exists (select 1 from karurendeltet t join karucikk c on c.kod = t.cikk where"
                            " t.rendelfej = kf.kod and trim(coalesce(c.fsc_minosites, '')) <> '')");
    else if (aSzuro.FSC == 0)
        f << QStringLiteral("exists (select 1 from karurendeltet t join karucikk c on c.kod = t.cikk where"
                            " t.rendelfej = kf.kod and trim(coalesce(c.fsc_minosites, '')) = '')");
    if (aSzuro.Cikk > 0) {
        f << QStringLiteral("kf.kod in (select rendelfej from karurendeltet where cikk = :cikk)");
        vParamok.emplace_back(QStringLiteral("cikk"), aSzuro.Cikk);
    }
    // Even without conditions the %1 of FejSQL has to be replaced, here by nothing, or it would
    // stay in the SQL.
    if (f.isEmpty())
        return QString::fromLatin1(FejSQL).arg(QString());
    // A filtered list sums the lines of its own heads only.
    const QString feltetel = f.join(QStringLiteral(" and "));
    // The conditions stand twice in the statement, once to limit the sums and once on the heads.
    // That works because the inner select also calls its table kf, so every condition has to refer
    // to the head by that alias. The named parameters are bound once for both places.
    return QString::fromLatin1(FejSQL).arg(
               QStringLiteral(" where t.rendelfej in (select kf.kod from karurendelfej kf where ") + feltetel +
               QLatin1Char(')')) +
           QStringLiteral(" where ") + feltetel;
}

// The query is closed before its text changes, and the values are set after the text, since the
// parameters belong to the new statement.
void Kereses(TTervixQuery* aQuery, const TSzuro& aSzuro)
{
    std::vector<std::pair<QString, QVariant>> p;
    const QString sql = KeresesSQL(aSzuro, p);
    aQuery->Close();
    aQuery->SetSQLText(sql);
    for (const auto& [n, v] : p)
        aQuery->ParamByName(n)->SetValue(v);
    aQuery->Open();
}

// Cancels an order by setting its state instead of deleting rows. The checks, both updates and the
// dispatch sync belong to one transaction, and nothing is final before the Commit at the end.
// Refusals are thrown as exceptions with a message for the user.
void Torles(int aKod, const QString& aOk)
{
    TPgTransaction tr(Kapcsolat());
    // "for update" locks the head row until the transaction ends, so its state cannot change
    // between this check and the update.
    const QVariant statusz = Ertek(L("select statusz from karurendelfej where kod=:kod for update"), {{"kod", aKod}});
    if (!statusz.isValid())
        throw Exception(L("A keresett bejegyzés nem található!"));
    // State 30 is delivered and 40 is cancelled, so this also refuses to cancel an order twice.
    if (statusz.toInt() >= 30)
        throw Exception(L("Ez a bejegyzés már nem törölhető!"));
    if (Ertek(L("select sum(abs(kn.mennyiseg)) mennyiseg from karukiutalasnaplo kn join karurendeltet rt on"
                " rt.kod=kn.rendeltet where (kn.aktiv=1)and(rt.rendelfej=:kod)"),
              {{"kod", aKod}})
            .toDouble() > 0)
        throw Exception(L("Előbb szüntesse meg az kapcsolódó kiutalásokat!"));
    Vegrehajt(L("update karurendelfej set statusz=40, x_del_date=CURRENT_TIMESTAMP, x_del_user=:user, x_del_comm=:comm"
                " where kod=:kod"),
              {{"user", TervixCommonTools::AktUserKod}, {"comm", aOk.trimmed()}, {"kod", aKod}});
    // The lines take the same state as their head, for queries that read the lines alone.
    Vegrehajt(L("update karurendeltet set statusz=40 where rendelfej=:kod"), {{"kod", aKod}});
    // Runs after both updates but before the Commit, so that the dispatch data are worked out from
    // the cancelled state.
    keszarudatamodule::DiszpoSync(tr, aKod, karurendeles_itemform::KaruRendeles_DiszpoAuto(aKod));
    tr.Commit();
}

// Composes the plain-text message about an order and returns the partner's internal contact in
// vBelsos. The partner is an outer join, so an order without a partner record is still found; only
// a missing order throws.
QString LevelSzoveg(int aKod, int& vBelsos)
{
    auto f = Nyit(L("select p.company, p.belsos, f.megrendelesszam, f.kulsomegrszam, f.kelt, f.szallitas_datuma"
                    " from karurendelfej f left join partner p on p.code=f.partner where f.kod=:kod"),
                  {{"kod", aKod}});
    if (f->Eof())
        throw Exception(L("A keresett bejegyzés nem található!"));
    vBelsos = f->FieldByName(L("belsos"))->AsInteger();
    const QString crlf = QStringLiteral("\r\n");
    // An empty date gives an empty text after its label.
    const auto datum = [&](const char* n) {
        TField* d = f->FieldByName(L(n));
        return d->IsNull() ? QString() : DateTimeToStr(d->AsDateTime());
    };
    QString r = L("Partner: ") + f->FieldByName(L("company"))->AsString() + crlf + L("Megrendelésszám: ") +
                f->FieldByName(L("megrendelesszam"))->AsString() + crlf + L("Külső megrendelésszám: ") +
                f->FieldByName(L("kulsomegrszam"))->AsString() + crlf + L("Kelt: ") + datum("kelt") + crlf +
                L("Szállítási dátum: ") + datum("szallitas_datuma") + crlf + crlf;
    // The columns are read by position below, so their order in this select must stay item number,
    // quantity, unit.
    for (auto t = Nyit(L("select t.cikkszam, t.mennyiseg, c.meegyseg from karurendeltet t left join karucikk c on"
                         " c.kod=t.cikk where t.rendelfej=:kod order by t.kod"),
                       {{"kod", aKod}});
         !t->Eof(); t->Next())
        r += crlf + L("Cikkszám: ") + t->Fields()[0]->AsString() + crlf + L("Mennyiség: ") +
             FloatToStr(t->Fields()[1]->AsFloat()) + L(" ") + t->Fields()[2]->AsString() + crlf + crlf;
    return r;
}

// Runs the list as a modal picker. vKod is written only when the user accepts; on cancel it keeps
// its value and the result is false.
bool KaruRendelesValasztas(int& vKod, QWidget* aOwner)
{
    std::unique_ptr<TfrmKaruRendeles_Lista, TFormDeleter> f(CreateForm<TfrmKaruRendeles_Lista>(aOwner));
    f->Init(nullptr);
    f->ValasztoMod();
    if (f->ShowModal() != mrOk)
        return false;
    vKod = f->SelectedKey();
    return true;
}

void KaruRendeles_List_Cikk(int aCikk, QWidget* aOwner)
{
    NaplozFmt(L("KaruRendeles_List_Cikk (karucikk.kod: %d)"), {aCikk});
    std::unique_ptr<TfrmKaruRendeles_Lista, TFormDeleter> f(CreateForm<TfrmKaruRendeles_Lista>(aOwner));
    // Has to come before Init: Init runs the first search, and Szuro reads FCikk for it. The
    // restriction then holds for every later search in this window, as clearing the criteria
    // leaves FCikk alone.
    f->FCikk = aCikk;
    f->Init(nullptr);
    f->ShowModal();
}

}  // namespace KaruRendeles_ListForm

using namespace KaruRendeles_ListForm;

// Builds the queries, grids and event handlers once. No order is loaded here: qData has no SQL
// until Init triggers the first search, and by then the scroll and filter handlers below are in
// place.
TfrmKaruRendeles_Lista::TfrmKaruRendeles_Lista(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qData = CreateTervixQuery(this, QString());
    qData->setObjectName(QStringLiteral("qData"));
    qTetelek = CreateTervixQuery(this, QString::fromLatin1(TetelSQL));
    qTetelek->setObjectName(QStringLiteral("qTetelek"));
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(qData);
    dsTetelek = new TDataSource(this);
    dsTetelek->SetDataSet(qTetelek);
    setupUi(this);

    // Not const, unlike the list for the lines grid, because columns are removed from it before
    // the grid is created. A field name followed by false is a column that starts hidden.
    TGridColumns fej = {
        {"cegkod", "#Cég", "colCegkod"},
        {"kod", "", "colKod", 0, false},
        {"kelt", "Kelt", "colKelt", 0, true, true, "yyyy.mm.dd."},
        {"taska", "Táskakód", "colTaska", 0, false},
        {"taskaszam", "Táskaszám", "colTaskaszam"},
        {"company", "Partner", "colPartner"},
        {"ceg", "Cégnév", "colCeg", 0, false},
        {"megrendelesszam", "Megrendelésszám", "colMegrendelesszam"},
        {"kulsomegrszam", "Partner PO", "colKulsomegrszam"},
        {"isz", "Irsz", "colIsz", 0, false},
        {"varos", "Város", "colVaros", 0, false},
        {"utca", "Utca, hsz", "colUtca", 0, false},
        {"kontakt", "Kontakt", "colKontakt", 0, false},
        {"tel", "Telefon", "colTel", 0, false},
        {"szallitas_datuma", "Szállítás", "colSzallitas", 0, true, true, "yyyy.mm.dd."},
        {"eredeti_szallitas_datuma", "Eredeti szállítás", "colEredetiSzallitas", 0, true, true, "yyyy.mm.dd."},
        {"nyomda_szallit", "Nyomda szállít?", "colNyomdaSzallit", 0, true, true, {}, epkCheckBox},
        {"statusz", "Státusz", "colStatusz"},
        {"ugyintezo", "Kapcsolattartó", "colUgyintezo"},
        {"x_ins_user", "Rögzítette", "colXInsUser"},
        {"x_ins_date", "Rögzítve", "colXInsDate", 0, true, true, "yyyy.mm.dd. hh:nn"},
        {"x_mod_user", "Módosította", "colXModUser", 0, false},
        {"x_mod_date", "Módosítva", "colXModDate", 0, false},
        {"x_cnf_user", "Jóváhagyta", "colXCnfUser"},
        {"x_cnf_date", "Jóváhagyva", "colXCnfDate", 0, true, true, "yyyy.mm.dd. hh:nn"},
        {"engedely", "", "colEngedely", 0, false},
        {"x_del_user", "Törölte", "colXDelUser", 0, false},
        {"x_del_date", "Törölve", "colXDelDate", 0, false},
        {"x_del_comm", "Törlés oka", "colXDelComm", 0, false},
        {"x_vld_user", "Engedélyezte", "colXVldUser"},
        {"x_vld_date", "Engedélyezve", "colXVldDate", 0, true, true, "yyyy.mm.dd. hh:nn"},
        {"x_ugyfel_user", "Ügyfél visszaigazolást rögzítette", "colXUgyfelUser", 0, false},
        {"x_ugyfel_date", "Ügyfél visszaigazolás rögzítve", "colXUgyfelDate", 0, false},
        {"rendeles_ertek_huf", "Rendelés értéke (HUF)", "colRendelesErtek", 0, true, true, ",0.##"},
    };
    // Columns that only some installations have.
    fej.erase(std::remove_if(fej.begin(), fej.end(),
                             [](const TGridColumn& c) {
                                 // Each test returns true for a column to be dropped: cegkod
                                 // without several companies, the original delivery date outside
                                 // Csalad1, the two x_ugyfel_ columns outside Csalad424.
                                 if (c.FieldName == QLatin1String("cegkod"))
                                     return !TervixCommonTools::Nyomda.TobbCeg;
                                 if (c.FieldName == QLatin1String("eredeti_szallitas_datuma"))
                                     return !Csalad1();
                                 if (c.FieldName.startsWith(QLatin1String("x_ugyfel_")))
                                     return !TNyomdaProfil::Aktualis().Csalad424();
                                 return false;
                             }),
              fej.end());
    tvData = CreateGridView(cxGrid1, QStringLiteral("tvData"), dsData, fej,
                            {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    // The state by its name from the order-state list.
    auto* dsStatuszok = new TDataSource(this);
    // The grid shows nev for the stored kod. The data still hold the number, which the quick
    // filters and RefreshButtons compare.
    dsStatuszok->SetDataSet(keszarudatamodule::KodlistaAdatok(this, QStringLiteral("mdRendelesStatusz"),
                                                              keszarudatamodule::RendelesStatuszok()));
    TcxGridDBColumn* statusz = tvData->GetColumnByFieldName(QStringLiteral("statusz"));
    statusz->Properties.Kind = epkLookupCombo;
    statusz->Properties.ListSource = dsStatuszok;
    statusz->Properties.KeyFieldNames = QStringLiteral("kod");
    statusz->Properties.ListFieldNames = QStringLiteral("nev");
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    auto* idoszakok = new QMenu(cxButton1);
    const std::pair<const char*, ::TIdoszak> elemek[] = {
        {"Előző hét", idElozoHet},     {"Előző hónap", idElozoHonap},     {"Előző negyedév", idElozoNegyedev},
        {"Aktuális hét", idAktualisHet}, {"Aktuális hónap", idAktualisHonap}, {"Aktuális negyedév", idAktualisNegyedev}};
    for (const auto& [nev, idoszak] : elemek) {
        // The leading :: picks the global enum of calendar periods. The enum of the same name in
        // KaruRendeles_ListForm, made visible by the using directive, selects the date column
        // instead.
        const ::TIdoszak i = idoszak;
        idoszakok->addAction(L(nev), this, [this, i] {
            QDate tol, ig;
            // Fills only the two date fields; the user still has to start the search.
            frmGetValue::IdoszakDatumok(i, QDate::currentDate(), tol, ig);
            deTol->setDate(tol);
            deIg->setDate(ig);
        });
    }
    cxButton1->setMenu(idoszakok);
    const TGridColumns tetelek = {
        {"szamlazando", "Lehíváskor számlázandó", "colSzamlazando", 0, true, true, {}, epkCheckBox},
        {"cikkszam", "Cikkszám", "colTCikkszam"},
        {"cikknev", "Megnevezés", "colTCikknev"},
        {"mennyiseg", "Rendelt mennyiség", "colTMennyiseg", 0, true, true, ",0.00"},
        {"keszlet", "Aktuális készlet", "colTKeszlet", 0, true, true, ",0.00"},
        {"meegyseg", "Me.egység", "colTMeegyseg"},
        {"kiutalt", "Kiutalt", "colTKiutalt", 0, true, true, ",0.00"},
        {"leszallitott", "Leszállított", "colTLeszallitott", 0, true, true, ",0.00"},
        {"nem_kell_szallitani", "Nem kell szállítani", "colTNemKell", 0, true, true, ",0.00"},
        {"sorszamelotag", "Sorszámelőtag", "colTElotag", 0, false},
        {"sorszamtol", "Sorszámtól", "colTTol", 0, false},
        {"sorszamig", "Sorszámig", "colTIg", 0, false},
        {"teljes_ertek_huf", "Nettó összesen (HUF)", "colTNetto", 0, true, true, ",0.##"},
        {"teljes_brutto_huf", "Bruttó összesen (HUF)", "colTBrutto", 0, true, true, ",0.##"},
    };
    tvTetelek = CreateGridView(cxGrid2, QStringLiteral("tvTetelek"), dsTetelek, tetelek, {.ReadOnly = true});
    // The footer adds up the net and gross values over the lines of the current order.
    tvTetelek->OptionsView().SetFooter(true);
    for (const char* n : {"teljes_ertek_huf", "teljes_brutto_huf"})
        tvTetelek->DataController()->Summary().FooterSummaryItems().Add(QString::fromLatin1(n), skSum, L(",0.##"));

    // Szuro casts the index of this combo box to the date-column enum, so the items must stand in
    // the same order as the enum values.
    for (const char* n : {"Kelt", "Szállítás", "Jóváhagyva", "Rögzítve", "Módosítva", "Törölve"})
        cbIdoszakTipus->addItem(L(n));
    for (QDateEdit* d : {deTol, deIg}) {
        // The earliest date stands for an empty bound.
        d->setMinimumDate(QDate(1899, 12, 30));
        d->setSpecialValueText(QStringLiteral(" "));
        // Starts both bounds as empty. The minimum date is displayed as a blank, and Szuro treats
        // a date as set only when it is later than that.
        d->setDate(d->minimumDate());
    }
    // The partly checked state means that the rating does not matter; Szuro turns it into -1.
    chFSC->setCheckState(Qt::PartiallyChecked);

    // One right governs this whole group of buttons. Rights and installation profile decide
    // whether a button is visible, while RefreshButtons later decides only whether it is enabled.
    const bool uj = GuiDatamodule::JogEllenorzes(1820);
    for (QWidget* w : {static_cast<QWidget*>(btnUj), static_cast<QWidget*>(btnUjAjanlat),
                       static_cast<QWidget*>(btnMasol), static_cast<QWidget*>(btnUtalvanyoz),
                       static_cast<QWidget*>(btnTorol)})
        w->setVisible(uj);
    btnEngedelyez->setVisible(Csalad1() && GuiDatamodule::JogEllenorzes(1830));
    btnJovahagyas->setVisible(GuiDatamodule::JogEllenorzes(1831));
    btnVisszaigazolas->setVisible(TNyomdaProfil::Aktualis().KaruEgyediArak());
    // The accept and cancel buttons belong to the picker; ValasztoMod shows them again.
    btnRendben->setVisible(false);
    btnMegsem->setVisible(false);

    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnFeltetelekTorlese, &QPushButton::clicked, this, [this] { btnFeltetelekTorleseClick(); });
    int i = 0;
    // The position in this list is the number given to GyorsSzures and tested in OnFilterRecord,
    // so both must be changed together: 0 is btnAjanlat, 5 is btnLejartSzallitas.
    for (QPushButton* b : {btnAjanlat, btnTervezett, btnJovahagyasraVar, btnNyitott, btnLejartTervezett,
                           btnLejartSzallitas}) {
        // i is captured by value, so each button keeps its own number although the counter moves
        // on.
        connect(b, &QPushButton::clicked, this, [this, i] { GyorsSzures(i); });
        ++i;
    }
    connect(btnMind, &QPushButton::clicked, this, [this] { GyorsSzures(-1); });
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnUjAjanlat, &QPushButton::clicked, this, [this] { btnUjAjanlatClick(); });
    connect(btnMasol, &QPushButton::clicked, this, [this] { btnMasolClick(); });
    connect(btnUtalvanyoz, &QPushButton::clicked, this, [this] { btnUtalvanyozClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnEngedelyez, &QPushButton::clicked, this, [this] { btnEngedelyezClick(); });
    connect(btnJovahagyas, &QPushButton::clicked, this, [this] { btnJovahagyasClick(); });
    connect(btnVisszaigazolas, &QPushButton::clicked, this, [this] { btnVisszaigazolasClick(); });
    connect(btnLevel, &QPushButton::clicked, this, [this] { btnLevelClick(); });
    connect(btnSzallitolevelek, &QPushButton::clicked, this, [this] {
        if (SelectedKey() > 0)
            keszarudatamodule::KaruRendelSzallitolevelek(SelectedKey(), this);
    });
    connect(btnProformak, &QPushButton::clicked, this,
            [this] { keszarudatamodule::KeszaruMegrendeles_ProformaLista(SelectedKey()); });
    connect(btnSzamlak, &QPushButton::clicked, this,
            [this] { keszarudatamodule::KeszaruMegrendeles_SzamlaLista(SelectedKey()); });
    connect(btnAlapanyag, &QPushButton::clicked, this,
            [this] { keszarudatamodule::KaruRendelAlapanyagSzukseglet(SelectedKey(), this); });
    connect(btnRendben, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnBezar, &QPushButton::clicked, this, [this] { Close(); });
    // Keeps the lines grid and the buttons in step with the current order. Nothing is reloaded
    // while the controls are disabled, which spares a query for every row passed in a programmed
    // walk.
    qData->AfterScroll = [this](TDataSet*) {
        if (qData->ControlsDisabled())
            return;
        // A parameter takes effect when the query is opened, so the lines are closed and opened
        // again for each order.
        qTetelek->Close();
        qTetelek->ParamByName(QStringLiteral("rendelfej"))->SetAsInteger(SelectedKey());
        qTetelek->Open();
        RefreshButtons();
    };
    // Decides for each fetched row whether the quick filter shows it; the server is not asked
    // again.
    qData->OnFilterRecord = [this](TDataSet* d, bool& Accept) {
        const int s = d->FieldByName(QStringLiteral("statusz"))->AsInteger();
        // An empty delivery date counts as the earliest.
        TField* szall = d->FieldByName(QStringLiteral("szallitas_datuma"));
        const bool lejart = szall->IsNull() || DateTimeToQDateTime(szall->AsDateTime()).date() <= QDate::currentDate();
        switch (FGyorsSzuro) {
        case 0: Accept = s == 2; break;
        case 1: Accept = s == 5; break;
        case 2: Accept = s == 8; break;
        // State 5 is handled apart from the later ones: an order with state 5 and a delivery date
        // of yesterday passes filter 4, one with state 8 and the same date passes filter 5.
        // Delivered and cancelled orders, 30 and above, pass neither. Today's date already counts
        // as expired.
        case 3: Accept = s < 30; break;
        case 4: Accept = lejart && s == 5; break;
        case 5: Accept = lejart && s > 5 && s < 30; break;
        default: Accept = true; break;
        }
    };
}

TfrmKaruRendeles_Lista::~TfrmKaruRendeles_Lista() = default;

// Must be called once after construction and before the form is shown: it stores the callback,
// fills the partner list and runs the first search. A null callback is allowed, as DoAfterModify
// tests it.
void TfrmKaruRendeles_Lista::Init(TAfterModifyKaruRendelesEvent amEvent)
{
    _afterModifyEvent = std::move(amEvent);
    // Index 1 is the delivery date and 0 the order date, following the order of the items added in
    // the constructor.
    cbIdoszakTipus->setCurrentIndex(Csalad1() ? 1 : 0);
    cbPartner->clear();
    // The blank first entry carries the key 0, which KeresesSQL reads as any partner. Clearing the
    // criteria goes back to this index.
    cbPartner->addItem(QString(), 0);
    for (auto q = Nyit(L("select code, company from partner where code in (select distinct partner from karurendelfej)"
                         " order by company"));
         !q->Eof(); q->Next())
        cbPartner->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    btnStartClick();
}

// Turns the list into a picker by hiding work buttons and showing accept and cancel. Later
// searches do not undo this, since RefreshButtons changes the enabled state and not the
// visibility.
void TfrmKaruRendeles_Lista::ValasztoMod()
{
    for (QWidget* w : {static_cast<QWidget*>(btnUj), static_cast<QWidget*>(btnMasol),
                       static_cast<QWidget*>(btnUtalvanyoz), static_cast<QWidget*>(btnTorol),
                       static_cast<QWidget*>(btnEngedelyez), static_cast<QWidget*>(btnJovahagyas),
                       static_cast<QWidget*>(btnLevel), static_cast<QWidget*>(btnVisszaigazolas),
                       static_cast<QWidget*>(btnBezar)})
        w->setVisible(false);
    btnRendben->setVisible(true);
    btnMegsem->setVisible(true);
}

// Gives the key of the current order, or 0 when the query is closed or has no row. The callers
// take anything not above 0 as no selection, so they can ask at any time.
int TfrmKaruRendeles_Lista::SelectedKey() const
{
    if (!qData->Active() || qData->IsEmpty())
        return 0;
    return qData->FieldByName(QStringLiteral("kod"))->AsInteger();
}

// Reads the controls into a criteria record without changing anything. A date left at its minimum
// is not copied, so it stays invalid and KeresesSQL skips that bound.
TSzuro TfrmKaruRendeles_Lista::Szuro() const
{
    TSzuro s;
    // The index is -1 when nothing is chosen; max lifts it to 0, the first date column.
    s.Idoszak = static_cast<KaruRendeles_ListForm::TIdoszak>(std::max(0, cbIdoszakTipus->currentIndex()));
    if (deTol->date() > deTol->minimumDate())
        s.Tol = deTol->date();
    if (deIg->date() > deIg->minimumDate())
        s.Ig = deIg->date();
    s.Partner = cbPartner->currentData().toInt();
    s.Megrendelesszam = edMegrendelesszam->text();
    s.PartnerPO = edPartnerPO->text();
    s.Cikkszam = edCikkszam->text();
    s.Taskaszam = edTaskaszam->text();
    // Three states map to three numbers: partly checked to -1, checked to 1, unchecked to 0.
    s.FSC = chFSC->checkState() == Qt::PartiallyChecked ? -1 : (chFSC->checkState() == Qt::Checked ? 1 : 0);
    s.Cikk = FCikk;
    return s;
}

// Runs the search with the present criteria. The steps depend on each other: the quick filter can
// only work on the new rows, and it may change which order is current, so the key for the lines is
// read after it.
void TfrmKaruRendeles_Lista::btnStartClick()
{
    TWaitCursor homokora;
    qTetelek->Close();
    Kereses(qData, Szuro());
    // Applies the last chosen quick filter again, so it survives a new search, including the one
    // after a change to an order.
    GyorsSzures(FGyorsSzuro);
    qTetelek->ParamByName(QStringLiteral("rendelfej"))->SetAsInteger(SelectedKey());
    qTetelek->Open();
    RefreshButtons();
}

// Only resets the controls. The list stays as it is until the next search, and the chosen date
// column, the quick filter and FCikk are kept.
void TfrmKaruRendeles_Lista::btnFeltetelekTorleseClick()
{
    deTol->setDate(deTol->minimumDate());
    deIg->setDate(deIg->minimumDate());
    cbPartner->setCurrentIndex(0);
    for (QLineEdit* e : {edMegrendelesszam, edPartnerPO, edCikkszam, edTaskaszam})
        e->clear();
    chFSC->setCheckState(Qt::PartiallyChecked);
}

void TfrmKaruRendeles_Lista::GyorsSzures(int aSzuro)
{
    FGyorsSzuro = aSzuro;
    // Switching the filter off and on again makes the query test its rows with the new number;
    // going from one quick filter to another would otherwise leave Filtered at true throughout. A
    // number outside 0 to 5, such as the -1 of btnMind, leaves it off.
    qData->SetFiltered(false);
    if (aSzuro >= 0 && aSzuro <= 5)
        qData->SetFiltered(true);
    RefreshInfo();
}

// Derives what can be done from the state of the current order. Without a selection the state is
// taken as 0, and the kijelolt test keeps the buttons that need an order disabled.
void TfrmKaruRendeles_Lista::RefreshButtons()
{
    const int kod = SelectedKey();
    const bool kijelolt = kod > 0;
    const int statusz = kijelolt ? qData->FieldByName(QStringLiteral("statusz"))->AsInteger() : 0;
    btnUj->setEnabled(true);
    for (QPushButton* b : {btnMasol, btnUtalvanyoz, btnTorol, btnProformak, btnSzamlak, btnRendben,
                           btnVisszaigazolas, btnLevel})
        b->setEnabled(kijelolt);
    // In Csalad1 an order passes through a permission before the approval: state 5 can be
    // permitted, 8 can be approved or have its permission withdrawn, 10 can have its approval
    // withdrawn. Elsewhere there is no permission step, and the approval button works for any
    // state below 11.
    if (Csalad1()) {
        btnEngedelyez->setEnabled(kijelolt && (statusz == 5 || statusz == 8));
        btnEngedelyez->setText(statusz == 5 ? L("Engedélyez") : L("Eng. vissza"));
        btnJovahagyas->setEnabled(kijelolt && (statusz == 8 || statusz == 10));
    } else {
        btnJovahagyas->setEnabled(kijelolt && statusz < 11);
    }
    // The caption follows the state, whereas btnJovahagyasClick chooses between approving and
    // withdrawing by x_cnf_date. Whoever changes the states must keep the two in agreement; the
    // same holds for btnEngedelyez and x_vld_date.
    btnJovahagyas->setText(statusz < 9 ? L("Jóváhagyás") : L("Jóvá.vissza"));
    btnSzallitolevelek->setEnabled(kijelolt && statusz > 8);
    RefreshInfo();
}

void TfrmKaruRendeles_Lista::RefreshInfo()
{
    // The count is mere information, so an exception while reading it blanks the label instead of
    // stopping the search that called this.
    try {
        lblInfo->setText(QStringLiteral("%1 bejegyzés").arg(qData->Active() ? qData->RecordCount() : 0));
    } catch (const Exception&) {
        lblInfo->clear();
    }
}

void TfrmKaruRendeles_Lista::DoAfterModify()
{
    if (_afterModifyEvent)
        _afterModifyEvent();
}

// The common end of every successful change. It searches again to show the stored data, moves back
// to the order and then notifies the opener, which therefore runs after the list is up to date.
void TfrmKaruRendeles_Lista::Ujranyitas(int aKod)
{
    btnStartClick();
    // The order may no longer match the criteria or the quick filter, for instance after its state
    // changed. The result of Locate is not needed: the list then simply stands on another row.
    if (aKod > 0)
        qData->Locate(QStringLiteral("kod"), aKod, {});
    DoAfterModify();
}

void TfrmKaruRendeles_Lista::btnUjClick()
{
    // A starting value only; the item form puts the key of the new order here, and Ujranyitas uses
    // it to select that order.
    int kod = -1;
    if (karurendeles_itemform::KaruRendeles_ItemAppend(kod, this, 0, false, QString()))
        Ujranyitas(kod);
}

void TfrmKaruRendeles_Lista::btnUjAjanlatClick()
{
    int kod = -1;
    if (karurendeles_itemform::KaruRendeles_ItemAppend(kod, this, 0, true, QString()))
        Ujranyitas(kod);
}

void TfrmKaruRendeles_Lista::btnMasolClick()
{
    int kod = 0;
    // The selection is tested first, so the item form is not opened with a key of 0. kod receives
    // the key of the copy, and the list moves there rather than to the source.
    if (SelectedKey() > 0 && karurendeles_itemform::KaruRendeles_ItemCopy(kod, SelectedKey(), this))
        Ujranyitas(kod);
}

// Opens the order for editing. Delivered (30) and cancelled (40) orders can be edited too, but
// only after the user confirms; a "no" leaves without opening anything.
void TfrmKaruRendeles_Lista::btnUtalvanyozClick()
{
    const int kod = SelectedKey();
    if (kod <= 0)
        return;
    const int statusz = qData->FieldByName(QStringLiteral("statusz"))->AsInteger();
    if (statusz == 30 &&
        !frmTervixMsgDialog::TervixQuestion(L("Ez egy \"Leszállított\" státuszú bejegyzés, biztosan módosítja?"), -1, this))
        return;
    if (statusz == 40 &&
        !frmTervixMsgDialog::TervixQuestion(L("Ez egy \"Törölt\" státuszú bejegyzés, biztosan módosítja?"), -1, this))
        return;
    if (karurendeles_itemform::KaruRendeles_ItemEdit(kod, this))
        Ujranyitas(kod);
}

// Asks for a reason and cancels the order through Torles. The row on screen may be older than the
// database, so the checks here only spare the user from typing a reason in vain.
void TfrmKaruRendeles_Lista::btnTorolClick()
{
    const int kod = SelectedKey();
    if (kod <= 0)
        return;
    // The refusals before the reason is asked; Torles checks them again under the lock.
    const int statusz = qData->FieldByName(QStringLiteral("statusz"))->AsInteger();
    if (statusz >= 30) {
        frmTervixMsgDialog::TervixShowMessage(L("Ez a bejegyzés már nem törölhető!"), -1, this);
        return;
    }
    // Unlike the state above, which comes from the fetched row, the allocations are looked up in
    // the database at this moment.
    if (Ertek(L("select sum(abs(kn.mennyiseg)) from karukiutalasnaplo kn join karurendeltet rt on rt.kod=kn.rendeltet"
                " where (kn.aktiv=1)and(rt.rendelfej=:kod)"),
              {{"kod", kod}})
            .toDouble() > 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Előbb szüntesse meg az kapcsolódó kiutalásokat!"), -1, this);
        return;
    }
    QString ok;
    if (!frmGetValue::GetStringValue(L("Biztosan \"Törölt\"-re állítja a bejegyzés státuszát?"), L("Törlés oka:"), ok,
                                     100, false, false))
        return;
    try {
        // A refusal can still come from here, for instance when someone delivered the order while
        // the reason was being typed. It is shown as a message, and the list is not reloaded.
        Torles(kod, ok);
    } catch (const Exception& E) {
        frmTervixMsgDialog::TervixShowMessage(E.Message(), -1, this);
        return;
    }
    Ujranyitas(kod);
}

// One button serves both directions: without a permission date it grants the permission, with one
// it withdraws it. The date comes from the fetched row, so the list has to be reloaded after each
// success.
void TfrmKaruRendeles_Lista::btnEngedelyezClick()
{
    const int kod = SelectedKey();
    if (kod <= 0)
        return;
    const bool siker = qData->FieldByName(QStringLiteral("x_vld_date"))->IsNull()
                           ? karurendeles_itemform::KaruRendeles_Engedelyezes(kod, this)
                           : karurendeles_itemform::KaruRendeles_EngedelyezesVisszavonas(kod, this);
    if (siker)
        Ujranyitas(kod);
}

// Works like the permission button, with x_cnf_date deciding between approval and its withdrawal.
// The list is left alone when the called function returns false.
void TfrmKaruRendeles_Lista::btnJovahagyasClick()
{
    const int kod = SelectedKey();
    if (kod <= 0)
        return;
    const bool siker = qData->FieldByName(QStringLiteral("x_cnf_date"))->IsNull()
                           ? karurendeles_itemform::KaruRendeles_Jovahagyas(kod, this)
                           : karurendeles_itemform::KaruRendeles_JovahagyasVisszavonas(kod, this);
    if (siker)
        Ujranyitas(kod);
}

void TfrmKaruRendeles_Lista::btnLevelClick()
{
    if (SelectedKey() <= 0)
        return;
    int belsos = 0;
    // One call supplies both the text and the contact, so the text is already composed when the
    // contact is checked. Without a contact there is nobody to address, and the message window is
    // not opened.
    const QString szoveg = LevelSzoveg(SelectedKey(), belsos);
    if (belsos <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Ehhez a partnerhez nincs kijelölt belsős (gyekes) ügyintéző!"), -1, this);
        return;
    }
    UjUzenet::UjUzenetMegnyitas(szoveg, belsos, QString(), QString(), false, 0, false, {}, false, 0);
}

void TfrmKaruRendeles_Lista::btnVisszaigazolasClick()
{
    if (SelectedKey() > 0)
        KaruVissza_ItemForm::KaruVissza_Rendeleshez(SelectedKey(), this);
}
