/*
 * Keeps the common logic of the CRM custom properties: descriptors, in-use checks, small form
 * helpers, loading and saving of values, and the property report. A value is a row of
 * crm_extprops_adat that names a record code and a property; the property's category tells the
 * kind of record, and its type tells which column holds the value. TTVE_DB_Muvelet_Seged works on
 * one property of one record: Betoltes remembers the row keys, and Elmentes replaces exactly those
 * rows, so a load must come before a save. Tdm_CRMExtProps collects the values of many records
 * into a temporary table that callers query themselves.
 */
#include "crmextprops_shared.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/forms.h"
#include "platform/gui/layoutcontrol.h"
#include "customfields/mezorovid.h"

#include <QActionGroup>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <memory>

namespace CRMExtProps_Shared {

namespace {

using TervixRovid::Nyit;

using MezoRovid::VanErtek;
using MezoRovid::kod;

// Turns a key given as text into a number: " 42 " gives 42, while an empty text or "4x" gives -1.
// Elmentes relies on -1 meaning that there is no row.
int KulcsSzam(const QString& aKod)
{
    bool ok = false;
    const int k = aKod.trimmed().toInt(&ok);
    return ok ? k : -1;
}

}  // namespace

// Callers add their items to oBelso and put the returned frame into their own layout. The inner
// group belongs to the frame through its layout, while the frame has no parent until the caller
// places it.
QGroupBox* CRMKeret(const QString& aFelirat, TLayoutGroup*& oBelso)
{
    auto* keret = new QGroupBox(aFelirat);
    auto* l = new QVBoxLayout(keret);
    oBelso = new TLayoutGroup(ldVertical);
    l->addWidget(oBelso);
    return keret;
}

TButton* CRMGomb(TLayoutGroup* aGroup, const char* aNev, const QString& aFelirat, TLayoutItem** oItem)
{
    auto* b = new TButton(aFelirat);
    b->setObjectName(QString::fromLatin1(aNev));
    TLayoutItem* li = aGroup->AddItem(b);
    // oItem is optional; a caller that wants to work with the layout item of the button passes a
    // pointer for it.
    if (oItem)
        *oItem = li;
    return b;
}

// Overwrites oGrid with a new grid that has no place in any layout yet, so the caller must add it.
// Columns are left to the caller as well; the summary creates them with CRMOsszefoglaloOszlopok.
TcxGridDBTableView* CRMCsakOlvashatoRacs(TcxGrid*& oGrid, const char* aNev, TDataSource* aSource)
{
    oGrid = new TcxGrid();
    return CreateGridView(oGrid, QString::fromLatin1(aNev), aSource, {},
                          {.GroupByBox = true, .Editing = false, .Deleting = false});
}

bool SorVan(const QString& aSQL, const QStringList& aNevek, const QVariantList& aErtekek)
{
    return !Nyit(aSQL, aNevek, aErtekek)->IsEmpty();
}

// All callers share one open dataset and therefore one cursor, so they should call First before a
// loop and must not close it: it is opened just when it is created. Rows changed in the table
// later do not appear in it by themselves.
TTervixQuery* CRMKapcsoltTablak()
{
    static QPointer<TTervixQuery> q;
    if (!q) {
        q = CreateTervixQuery(QCoreApplication::instance(), QStringLiteral("select * from CRM_Extprops_Tabla order by nev"));
        q->Open();
    }
    return q;
}

bool CRMKategoriaAdatai(const QString& aKod, QString& oNev, QString& oTabla, int& oSorrend, bool aRaise)
{
    // The outputs are cleared first, so a missing category leaves empty texts and 0 behind, not
    // the data of an earlier call.
    oNev.clear();
    oTabla.clear();
    oSorrend = 0;
    auto q = Nyit(QStringLiteral("select * from CRM_Extprops_Kategoria where kod = :kod"), {kod}, {KulcsSzam(aKod)});
    if (q->IsEmpty()) {
        if (aRaise)
            throw Exception(QStringLiteral("A kategória nem található!"));
        return false;
    }
    oNev = q->FieldByName(QStringLiteral("nev"))->AsString();
    oTabla = q->FieldByName(QStringLiteral("tabla"))->AsString();
    oSorrend = q->FieldByName(QStringLiteral("sorrend"))->AsInteger();
    return true;
}

// A missing property gives an exception or false, depending on aRaise, and leaves a default
// descriptor. The left join keeps a property whose category is gone.
bool CRMTulajdonsagLeiroBetoltese(const QString& aKod, TTVEPropLeiro& oLeiro, bool aRaise)
{
    oLeiro = TTVEPropLeiro();
    auto q = Nyit(QStringLiteral("select p.* from CRM_Extprops_Props p left join CRM_Extprops_Kategoria k "
                                 "on (k.kod = p.kateg_kod) where p.kod = :kod"),
                  {kod}, {KulcsSzam(aKod)});
    if (q->IsEmpty()) {
        if (aRaise)
            throw Exception(QStringLiteral("Az adott tulajdonság nem létezik!"));
        return false;
    }
    CRMPropLeiroMezokbol(q.get(), oLeiro);
    return true;
}

// Reads the current row, so the dataset must be open and positioned on a property.
void CRMPropLeiroMezokbol(TDataSet* aDataSet, TTVEPropLeiro& oLeiro)
{
    oLeiro = TTVEPropLeiro();
    oLeiro.Kod = aDataSet->FieldByName(kod)->AsInteger();
    oLeiro.Nev = aDataSet->FieldByName(QStringLiteral("nev"))->AsString();
    oLeiro.Leiras = aDataSet->FieldByName(QStringLiteral("leiras"))->AsString();
    oLeiro.Kotelezo = aDataSet->FieldByName(QStringLiteral("kotelezo"))->AsBoolean();
    oLeiro.Kategoria = aDataSet->FieldByName(QStringLiteral("kateg_kod"))->AsInteger();
    oLeiro.Sorrend = aDataSet->FieldByName(QStringLiteral("sorrend"))->AsInteger();
    oLeiro.Tipus = aDataSet->FieldByName(QStringLiteral("tipus"))->AsString();
    QVariant tabla;
    // The kind of record is stored with the category, not with the property, and takes a lookup of
    // its own. Szulo stays empty when the category is missing or has no table.
    TervixQuery::LookupFieldValue(QStringLiteral("CRM_Extprops_Kategoria"), kod, oLeiro.Kategoria, QStringLiteral("tabla"),
                                  tabla);
    oLeiro.Szulo = VanErtek(tabla) ? tabla.toString() : QString();
}

// Splits a list type into its number and the ordering mark: "lista1" gives 1 and false, "lista2_r"
// gives 2 and true. "lista" and "lista3" are refused with 0 and false. The length test has to come
// before the character at position 5 is read.
bool CRMListaTipus(const QString& aTipus, int& oListaTipus, bool& oRendezett)
{
    oListaTipus = 0;
    oRendezett = false;
    if (!aTipus.startsWith(QStringLiteral("lista"), Qt::CaseInsensitive) || aTipus.size() < 6)
        return false;
    const QChar c = aTipus.at(5);
    if (c == QLatin1Char('1'))
        oListaTipus = 1;
    else if (c == QLatin1Char('2'))
        oListaTipus = 2;
    else
        return false;
    oRendezett = aTipus.mid(6).compare(QStringLiteral("_r"), Qt::CaseInsensitive) == 0;
    return true;
}

// Chooses the value column by type: "lista2_r" gives ertek_lookup, "bool" shares ertek_str with
// "str", and "memo" gives ertek_memo. List types match in any letter case, the other three just in
// lower case. An unknown type throws, which stops a load or save before it touches a wrong column.
void CRMErtekMezonev(const QString& aTipus, int& oListaTipus, bool& oRendezett, QString& oMezoNev)
{
    oMezoNev.clear();
    if (CRMListaTipus(aTipus, oListaTipus, oRendezett))
        oMezoNev = QStringLiteral("ertek_lookup");
    else if (aTipus == QLatin1String("str") || aTipus == QLatin1String("bool"))
        oMezoNev = QStringLiteral("ertek_str");
    else if (aTipus == QLatin1String("memo"))
        oMezoNev = QStringLiteral("ertek_memo");
    else
        throw Exception(QStringLiteral("Az adott típushoz (\"%1\") nem tartozik mezőnév!").arg(aTipus));
}

// Each SQL text ends in "where 1=1 ", so a caller can append " and ..." conditions and then the
// ordering text. The records are filled by position, so their values must follow the field order
// of the structure. The name is matched in any letter case, and an unknown one throws instead of
// returning false.
bool CRMTablaInfo(const QString& aTabla, TTVE_Tabla_Info_Record& oInfo)
{
    oInfo = TTVE_Tabla_Info_Record();
    const QString t = aTabla.toLower();
    if (t == QLatin1String("ajanlat")) {
        oInfo = {QStringLiteral("ajanlat"), QStringLiteral("Ajánlat"),
                 QStringLiteral("select szam, cim, kelt from ajanlat where 1=1 "), QStringLiteral("szam"),
                 QStringLiteral("cim"), QStringLiteral("kelt"),
                 {QStringLiteral("cim;Cím;256"), QStringLiteral("kelt;Kelt;")}, QStringLiteral(" order by szam ")};
    } else if (t == QLatin1String("taska")) {
        oInfo = {QStringLiteral("taska"), QStringLiteral("Táska"),
                 QStringLiteral("select szam, taskaszam, cim, kelt from taska where 1=1 "), QStringLiteral("szam"),
                 QStringLiteral("cim"), QStringLiteral("kelt"),
                 {QStringLiteral("taskaszam;Táskaszám;128"), QStringLiteral("cim;Cím;256"), QStringLiteral("kelt;Kelt;")},
                 QStringLiteral(" order by taskaszam ")};
    } else if (t == QLatin1String("partner")) {
        oInfo = {QStringLiteral("partner"), QStringLiteral("Partner"),
                 QStringLiteral("select code, company, zip, city, email, street from partner where 1=1 "),
                 QStringLiteral("code"), QStringLiteral("company"), QStringLiteral("rogzitve"),
                 {QStringLiteral("company;Név;256"), QStringLiteral("zip;Irsz;"), QStringLiteral("city;Város;192"),
                  QStringLiteral("street;Utca;256")},
                 QStringLiteral(" order by company ")};
    } else if (t == QLatin1String("nev")) {
        oInfo = {QStringLiteral("nev"), QStringLiteral("Kapcsolattartó"),
                 QStringLiteral("select nev.kod, nev.nev, nev.beosztas, nev.email, nev.tel, nev.fax, partner.company "
                                "from nev left join partner on (partner.code = nev.partner) where 1=1 "),
                 QStringLiteral("kod"), QStringLiteral("nev"), QString(),
                 {QStringLiteral("nev;Név;256"), QStringLiteral("beosztas;Beosztás;192"), QStringLiteral("company;Cég;256")},
                 QStringLiteral(" order by company, nev ")};
    } else {
        throw Exception(QStringLiteral("Érvénytelen kapcsolt adat fajta: \"%1\"!").arg(aTabla));
    }
    return true;
}

// Gives a text such as Partner: "<Nem létező!>" when the code has no record; a record with an
// empty name gets a marker too, so messages do not show empty quotes. An unknown table name throws
// in CRMTablaInfo.
void CRMKapcsoltAdatLeirasa(const QString& aKod, const QString& aTabla, QString& oSzoveg)
{
    TTVE_Tabla_Info_Record info;
    CRMTablaInfo(aTabla, info);
    // The key column is the table's own: "nev.kod" for a contact.
    const QString kulcs = info.Tabla == QLatin1String("nev") ? QStringLiteral("nev.kod") : info.KodMezo;
    auto q = Nyit(info.SQL + QStringLiteral(" and ") + kulcs + QStringLiteral(" = :kk"), {QStringLiteral("kk")},
                  {KulcsSzam(aKod)});
    QString nev;
    if (q->IsEmpty())
        nev = QStringLiteral("<Nem létező!>");
    else {
        nev = q->FieldByName(info.NevMezo)->AsString();
        if (nev.isEmpty())
            nev = QStringLiteral("[Kitöltetlen!]");
    }
    oSzoveg = info.Nev + QStringLiteral(": \"%1\"").arg(nev);
}

// Looks for a stored value first and for code-list entries second, so a property with both is
// reported with the record that uses it. A property that does not exist throws. The function
// returns true when the property is in use.
bool CRMTulajdonsagHasznalatban(const QString& aKod, QString& oUzenet, const QString& aPrefix, bool aMutat)
{
    oUzenet.clear();
    TTVEPropLeiro l;
    CRMTulajdonsagLeiroBetoltese(aKod, l, true);
    auto q =
        Nyit(QStringLiteral("select kapcsolt_kod from crm_extprops_adat where prop_kod = :pk order by kod limit 1"),
             {QStringLiteral("pk")}, {l.Kod});
    if (!q->IsEmpty()) {
        QString leiras;
        CRMKapcsoltAdatLeirasa(q->FieldByName(QStringLiteral("kapcsolt_kod"))->AsString(), l.Szulo, leiras);
        oUzenet = QStringLiteral("Az adott tulajdonság használatban van itt:") + QLatin1Char('\r') + leiras;
    } else if (SorVan(QStringLiteral("select kod from CRM_Extprops_KodNev where prop_kod = :pk limit 1"),
                      {QStringLiteral("pk")}, {l.Kod})) {
        oUzenet = QStringLiteral("Az adott tulajdonságnak vannak alértékei (pl. lista), ezért típusa nem módosítható/törölhető!");
    }
    // An empty message is the sign that neither check found anything. The prefix may be added just
    // after this test, or it would make an unused property look used.
    if (oUzenet.isEmpty())
        return false;
    oUzenet = aPrefix + oUzenet;
    if (aMutat)
        frmTervixMsgDialog::TervixShowMessage(oUzenet);
    return true;
}

// The join to the category is needed because record codes are unique just within one kind: partner
// 5 and contact 5 would otherwise be counted together. Rows are counted, so a "lista2" property
// with three chosen entries adds 3.
int CRMKitoltottTulajdonsagokSzama(int aKapcsoltKod, const QString& aTabla)
{
    auto q = Nyit(QStringLiteral("select count(*) as db from crm_extprops_adat a join CRM_Extprops_Props p "
                                 "on (p.kod = a.prop_kod) join CRM_Extprops_Kategoria k on (k.kod = p.kateg_kod) "
                                 "where a.kapcsolt_kod = :kk and k.tabla = :t"),
                  {QStringLiteral("kk"), QStringLiteral("t")}, {aKapcsoltKod, aTabla});
    // A count without grouping returns one row even when nothing matches, so no test for an empty
    // result is needed.
    return q->FieldByName(QStringLiteral("db"))->AsInteger();
}

// True means that the record must not be deleted; aMutat decides whether the user is told here.
bool CRMKitoltottTulajdonsagok(int aKapcsoltKod, const QString& aTabla, bool aMutat)
{
    const int db = CRMKitoltottTulajdonsagokSzama(aKapcsoltKod, aTabla);
    if (db < 1)
        return false;
    if (aMutat)
        frmTervixMsgDialog::TervixShowMessage(
            QStringLiteral("Az adott tétel nem törölhető, mert kitöltött tulajdonságokkal rendelkezik (%1 db)!").arg(db));
    return true;
}

// One property in the category is enough for true, even if no record has a value for it.
// CRMKategoriaErtekHasznalatban asks the narrower question and needs a stored value. This function
// shows its message itself, the other one hands the text back.
bool CRMKategoriaHasznalatban(const QString& aKod)
{
    auto q = Nyit(QStringLiteral("select nev from CRM_Extprops_Props where kateg_kod = :k order by kod limit 1"),
                  {QStringLiteral("k")}, {KulcsSzam(aKod)});
    if (q->IsEmpty())
        return false;
    frmTervixMsgDialog::TervixShowMessage(
        QStringLiteral("Mivel a kategória használatban van a(z) \"%1\" tulajdonságnál, ezért nem törölhető!")
            .arg(q->FieldByName(QStringLiteral("nev"))->AsString()));
    return true;
}

bool CRMKategoriaErtekHasznalatban(const QString& aKod, QString& oUzenet)
{
    oUzenet.clear();
    QString nev, tabla;
    int sorrend = 0;
    // A category that does not exist counts as unused, with an empty message. The table name read
    // here is needed below to describe the record that has the value.
    if (!CRMKategoriaAdatai(aKod, nev, tabla, sorrend, false))
        return false;
    auto q = Nyit(QStringLiteral("select a.kapcsolt_kod from crm_extprops_adat a join CRM_Extprops_Props p "
                                 "on (p.kod = a.prop_kod) where p.kateg_kod = :k order by a.kod limit 1"),
                  {QStringLiteral("k")}, {KulcsSzam(aKod)});
    if (q->IsEmpty())
        return false;
    QString leiras;
    CRMKapcsoltAdatLeirasa(q->FieldByName(QStringLiteral("kapcsolt_kod"))->AsString(), tabla, leiras);
    oUzenet = QStringLiteral("Az adott kategória már használatban van. ") + leiras;
    return true;
}

void CRMOsszefoglaloOszlopok(TcxGridDBTableView* aView, bool aNevLathato)
{
    // Clearing first lets the function be called again on the same view without doubling the
    // columns.
    aView->ClearItems();
    AddGridColumns(aView, {{"kapcsolt_nev", "Név", {}, 240, aNevLathato},
                           {"KATEG_NEV", "Kategória", {}, 192},
                           {"tul_nev", "Megnevezés", {}, 192},
                           {"ERTEK", "Érték", {}, 240}});
}

// Rebuilds the menu with one checkable item per kind of record. An empty aAktualis selects the
// first one; a name that is not in the table leaves the menu without a tick, and then aTuzel has
// no effect.
void CRMTablaMenuFeltoltese(QMenu* aMenu, const QString& aAktualis, bool aTuzel,
                            const TTVEValasztasErtesitoEljaras& aEljaras, QWidget* aForm)
{
    Q_UNUSED(aForm);
    aMenu->clear();
    // clear removes the actions, but the action group and the notifier of the previous filling are
    // children of the menu and would pile up. The loop runs over a copy of the child list, because
    // each delete changes the original.
    const QObjectList gyerekek = aMenu->children();
    for (QObject* c : gyerekek)
        if (qobject_cast<QActionGroup*>(c) || qobject_cast<TTVEValasztasErtesitoObject*>(c))
            delete c;
    auto q = Nyit(QStringLiteral("select * from CRM_Extprops_Tabla order by nev"));
    auto* csoport = new QActionGroup(aMenu);
    csoport->setExclusive(true);
    auto* ertesito = new TTVEValasztasErtesitoObject(aMenu);
    ertesito->FEljaras = aEljaras;
    QString aktualis = aAktualis;
    QAction* bejelolt = nullptr;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString tabla = q->FieldByName(QStringLiteral("tabla"))->AsString();
        if (aktualis.isEmpty())
            aktualis = tabla;
        QAction* a = aMenu->addAction(q->FieldByName(QStringLiteral("nev"))->AsString());
        a->setCheckable(true);
        a->setData(tabla);
        csoport->addAction(a);
        if (tabla == aktualis) {
            a->setChecked(true);
            bejelolt = a;
        }
        // The tick moves only when the handler accepts the choice.
        QObject::connect(a, &QAction::triggered, ertesito, [ertesito, a, csoport] {
            // The tick before this click, the clicked item itself included.
            QAction* elozo = nullptr;
            // Qt has already ticked the clicked item when triggered arrives, so the former choice
            // can no longer be read from isChecked. It is kept in the crm_bejelolt property of the
            // items instead.
            for (QAction* x : csoport->actions())
                if (x->property("crm_bejelolt").toBool())
                    elozo = x;
            // The choice counts as refused until the handler says otherwise, so without a handler
            // the tick goes back as well.
            bool elfogad = false;
            if (ertesito->FEljaras)
                ertesito->FEljaras(a->data().toString(), elfogad);
            // If Partner is ticked and a click on Táska is refused, marad is Partner and the loop
            // takes the tick back. setChecked does not emit triggered, so the loop does not start
            // the handler again.
            QAction* marad = elfogad ? a : elozo;
            for (QAction* x : csoport->actions()) {
                x->setChecked(x == marad);
                x->setProperty("crm_bejelolt", x == marad);
            }
        });
    }
    // Without this first mark, a refused first click would find no former item and leave nothing
    // ticked.
    if (bejelolt)
        bejelolt->setProperty("crm_bejelolt", true);
    // Runs the handler for the initial choice just as a click would. If it refuses, the item is
    // its own former choice and keeps the tick.
    if (aTuzel && bejelolt)
        bejelolt->trigger();
}

// --- TTVE_DB_Muvelet_Seged ------------------------------------------------------------------

TTVE_DB_Muvelet_Seged::TTVE_DB_Muvelet_Seged(QObject* aOwner) : QObject(aOwner) {}
TTVE_DB_Muvelet_Seged::~TTVE_DB_Muvelet_Seged() = default;

void TTVE_DB_Muvelet_Seged::Lekerdezesek()
{
    // The queries are created together on first use, so F_AdatQ stands for all of them. They
    // belong to this object and are reused with new parameters.
    if (F_AdatQ)
        return;
    F_AdatQ = CreateTervixQuery(this, QStringLiteral("select * from crm_extprops_adat where kapcsolt_kod = :kk and "
                                                     "prop_kod = :pk order by kod"));
    F_Lookup1Q = CreateTervixQuery(this, QStringLiteral("select kod, nev from CRM_Extprops_KodNev where kod = :kod"));
    F_Lookup2Q = CreateTervixQuery(this, QString());
    F_DelQ = CreateTervixQuery(this, QStringLiteral("delete from crm_extprops_adat where kod = :kod"));
    F_UpdateQ = CreateTervixQuery(this, QStringLiteral("select * from crm_extprops_adat where kod = :kod"), true, kod);
    F_UpdateQ->SetDefaultValues(true);
    // The condition 1=0 fetches no rows and gives just the structure to append to.
    F_AddQ = CreateTervixQuery(this, QStringLiteral("select * from crm_extprops_adat where 1=0"), true, kod);
    F_AddQ->SetDefaultValues(true);
}

// Loads the values of the property in FLeiro, which must be set beforehand, for one record.
// Returns whether the record has any stored row.
bool TTVE_DB_Muvelet_Seged::Betoltes(const QString& Kapcsolt_Kod, TErtekek& Ertekek)
{
    Ertekek.clear();
    FUtolso_Adat_Kodok.clear();
    Lekerdezesek();
    F_AdatQ->Close();
    F_AdatQ->ParamByName(QStringLiteral("kk"))->SetAsInteger(KulcsSzam(Kapcsolt_Kod));
    F_AdatQ->ParamByName(QStringLiteral("pk"))->SetAsInteger(FLeiro.Kod);
    F_AdatQ->Open();
    bool result = false;
    if (!F_AdatQ->IsEmpty()) {
        // Every key is collected, even where one value is expected, so that a save can remove
        // surplus rows. The scan ends behind the last row, hence the second First before the value
        // is read.
        for (F_AdatQ->First(); !F_AdatQ->Eof(); F_AdatQ->Next())
            FUtolso_Adat_Kodok << F_AdatQ->FieldByName(kod)->AsString();
        F_AdatQ->First();
        int listaTipus = 0;
        bool rendezett = false;
        QString mezo;
        // The type is resolved just when there are rows, so a property of unknown type without
        // values loads quietly and throws in Elmentes.
        CRMErtekMezonev(FLeiro.Tipus, listaTipus, rendezett, mezo);
        if (listaTipus == 0) {
            Ertekek << TErtek{F_AdatQ->FieldByName(mezo)->AsString(), 0};
        } else if (listaTipus == 1) {
            F_Lookup1Q->Close();
            F_Lookup1Q->ParamByName(kod)->SetAsInteger(F_AdatQ->FieldByName(QStringLiteral("ertek_lookup"))->AsInteger());
            F_Lookup1Q->Open();
            // If the entry is gone from the code list, an empty value with code 0 is returned, so
            // the caller still gets one element for the stored row.
            if (F_Lookup1Q->IsEmpty())
                Ertekek << TErtek{};
            else
                Ertekek << TErtek{F_Lookup1Q->FieldByName(QStringLiteral("nev"))->AsString(),
                                  F_Lookup1Q->FieldByName(kod)->AsInteger()};
            F_Lookup1Q->Close();
        } else {
            // The entries of the record's rows, as bound values rather than a key list in the text.
            F_Lookup2Q->Close();
            // The order depends on the type: "lista2_r" sorts by sorrend and then name, "lista2"
            // by name alone. Two rows with the same entry give one element here, while both of
            // their keys stay in FUtolso_Adat_Kodok.
            F_Lookup2Q->SetSQLText(
                QStringLiteral("select kod, nev from CRM_Extprops_KodNev where kod in (select ertek_lookup from "
                               "crm_extprops_adat where kapcsolt_kod = :kk and prop_kod = :pk) order by ") +
                (rendezett ? QStringLiteral("sorrend, nev") : QStringLiteral("nev")));
            F_Lookup2Q->ParamByName(QStringLiteral("kk"))->SetAsInteger(KulcsSzam(Kapcsolt_Kod));
            F_Lookup2Q->ParamByName(QStringLiteral("pk"))->SetAsInteger(FLeiro.Kod);
            F_Lookup2Q->Open();
            QStringList nevek;
            QList<int> kodok;
            kxdstools::LoadIDStrings(F_Lookup2Q, kod, QStringLiteral("nev"), nevek, kodok);
            for (int i = 0; i < nevek.size(); ++i)
                Ertekek << TErtek{nevek[i], kodok.value(i)};
            F_Lookup2Q->Close();
        }
        result = true;
    }
    // Elmentes writes to the record remembered here. FBetoltve is set even when no row was found,
    // because saving a first value is allowed too.
    FKapcsolt_Kod = Kapcsolt_Kod;
    FBetoltve = true;
    F_AdatQ->Close();
    return result;
}

// Saves in a transaction of its own; the other overload lets several properties be saved in one
// transaction of the caller.
void TTVE_DB_Muvelet_Seged::Elmentes(const TErtekek& Ertekek)
{
    TPgTransaction tr(DefaultPgConnection());
    Elmentes(tr, Ertekek);
    tr.Commit();
}

// Replaces the loaded rows of the property by the given values; an empty list deletes them all.
void TTVE_DB_Muvelet_Seged::Elmentes(TPgTransaction& Tr, const TErtekek& Ertekek)
{
    if (!FBetoltve)
        throw Exception(QStringLiteral("Tulajdonságot nem lehet betöltés nélkül menteni!"));
    int listaTipus = 0;
    bool rendezett = false;
    QString mezo;
    CRMErtekMezonev(FLeiro.Tipus, listaTipus, rendezett, mezo);
    // The rows of one value are replaced together or not at all.
    TPgTransaction tr(Tr, TPgNesting::Join);
    // Works on a copy of the keys. The member is changed after the commit, so if a step throws,
    // the object still knows the rows it loaded.
    QStringList kodok = FUtolso_Adat_Kodok;
    // A single-valued type keeps its first row for updating. With keys {7, 9} and a new text,
    // marad is 1, so row 9 is deleted and row 7 updated. For "lista2" or an empty list marad is 0
    // and both rows go.
    const int marad = (!Ertekek.isEmpty() && listaTipus != 2) ? 1 : 0;
    for (int i = marad; i < kodok.size(); ++i) {
        if (kodok[i] != QLatin1String("-1")) {
            F_DelQ->ParamByName(kod)->SetAsInteger(KulcsSzam(kodok[i]));
            F_DelQ->ExecSQL();
        }
        kodok[i] = QStringLiteral("-1");
    }
    kodok = kodok.mid(0, marad);
    if (!Ertekek.isEmpty()) {
        // The query must already be in edit or insert state. The key is read before Post, so an
        // appended row must have its kod by then; it is returned to be remembered for the next
        // save.
        auto kitolt = [&](TTervixQuery* q, const QVariant& ertek) {
            q->FieldByName(QStringLiteral("prop_kod"))->SetAsInteger(FLeiro.Kod);
            q->FieldByName(QStringLiteral("kapcsolt_kod"))->SetAsInteger(KulcsSzam(FKapcsolt_Kod));
            q->FieldByName(mezo)->SetAsVariant(ertek);
            const QString k = q->FieldByName(kod)->AsString();
            q->Post();
            return k;
        };
        if (listaTipus != 2) {
            F_UpdateQ->Close();
            // Without a loaded row the key is -1, the query finds nothing and a row is appended.
            // The same happens if the loaded row has been deleted in the meantime.
            F_UpdateQ->ParamByName(kod)->SetAsInteger(KulcsSzam(kodok.value(0, QStringLiteral("-1"))));
            F_UpdateQ->Open();
            if (F_UpdateQ->IsEmpty())
                F_UpdateQ->Append();
            else
                F_UpdateQ->Edit();
            // A single-choice list stores the code of the entry, the other types store the text.
            // Elements after the first are ignored for these types.
            const QVariant ertek =
                listaTipus == 1 ? QVariant(Ertekek.first().Objektum) : QVariant(Ertekek.first().Szoveg);
            kodok = QStringList{kitolt(F_UpdateQ, ertek)};
            F_UpdateQ->Close();
        } else {
            F_AddQ->Close();
            F_AddQ->Open();
            // Multiple choice writes one row per element and collects the new keys in the same
            // order.
            for (const TErtek& e : Ertekek) {
                F_AddQ->Append();
                kodok << kitolt(F_AddQ, e.Objektum);
            }
            F_AddQ->Close();
        }
    }
    tr.Commit();
    // The new keys allow another save without a load in between; it then replaces the rows just
    // written.
    FUtolso_Adat_Kodok = kodok;
}

}  // namespace CRMExtProps_Shared

// --- Tdm_CRMExtProps ---------------------------------------------------------------------------------

namespace {

// A name the caller gave: a plain identifier (optionally schema-qualified), quoted.
QString Azonosito(const QString& aNev)
{
    // Names cannot be bound as parameters, so they are checked before they enter the SQL text. One
    // dot is allowed, and both parts are quoted separately: crm.kodok becomes "crm"."kodok", while
    // "a b" and "a.b.c" throw. Quoted names are case-sensitive in PostgreSQL, so callers must give
    // the exact spelling.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!re.match(aNev).hasMatch())
        throw Exception(QStringLiteral("Érvénytelen azonosító: \"%1\"!").arg(aNev));
    QStringList reszek;
    for (const QString& r : aNev.split(QLatin1Char('.')))
        reszek << TPgConnection::QuoteIdent(r);
    return reszek.join(QLatin1Char('.'));
}

}  // namespace

Tdm_CRMExtProps::Tdm_CRMExtProps(QObject* aOwner) : QObject(aOwner) { setObjectName(QStringLiteral("dm_CRMExtProps")); }
Tdm_CRMExtProps::~Tdm_CRMExtProps() = default;

// The module is created on first use and belongs to the application object, so callers must not
// delete it.
Tdm_CRMExtProps* dm_CRMExtProps()
{
    static QPointer<Tdm_CRMExtProps> dm;
    if (!dm)
        dm = new Tdm_CRMExtProps(QCoreApplication::instance());
    return dm;
}

// Takes a table of record codes, names and kinds, and writes one row per record and property to a
// new temporary table, whose unquoted name it returns. The query starts from the stored values, so
// properties without a value do not appear.
void Tdm_CRMExtProps::Tulajdonsagok_Lekerese(const QString& KodokTablaNev, const QString& KodMezoNev,
                                            const QString& NevMezoNev, const QString& TablaMezoNev,
                                            bool Kitoltetlenekkel, QString& EredmenyTablaNev)
{
    Q_UNUSED(Kitoltetlenekkel);
    // All four names are checked before anything is created.
    const QString kodTabla = Azonosito(KodokTablaNev);
    const QString kodMezo = Azonosito(KodMezoNev);
    const QString nevMezo = Azonosito(NevMezoNev);
    const QString tablaMezo = Azonosito(TablaMezoNev);
    QString nev;
    TervixQuery::UniqueTempTableName(nev);
    nev = nev.toLower();
    const QString eredmeny = TPgConnection::QuoteIdent(nev);
    // Creating and filling the table belong to one transaction, as PostgreSQL treats table
    // creation as transactional too.
    TPgTransaction tr(DefaultPgConnection());
    TervixQuery::ExecSQLText(QStringLiteral("create temporary table ") + eredmeny +
                             QStringLiteral(" (tabla varchar(50), kapcsolt_kod integer, kapcsolt_nev varchar(250), "
                                            "kateg_kod integer, kateg_nev varchar(250), kateg_sorrend integer, "
                                            "tul_kod integer, tul_nev varchar(250), tul_sorrend integer, ertek text)"));
    TervixQuery::CreateIndexes(nev, {QStringLiteral("kapcsolt_kod"), QStringLiteral("tabla"), QStringLiteral("kateg_kod"),
                                     QStringLiteral("kateg_nev"), QStringLiteral("tul_kod"), QStringLiteral("tul_nev"),
                                     QStringLiteral("kateg_sorrend"), QStringLiteral("tul_sorrend")});
    // The left join to the code list keeps values of the other types, which have no entry. A
    // property without a category drops out, because the kind of record is compared with k.tabla.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr,
        QStringLiteral("select a.kapcsolt_kod, kt.") + nevMezo + QStringLiteral(" as kapcsolt_nev, kt.") + tablaMezo +
            QStringLiteral(" as tabla, p.tipus, p.kateg_kod, p.nev as tul_nev, p.sorrend as tul_sorrend, "
                           "k.nev as kateg_nev, k.sorrend as kateg_sorrend, a.prop_kod, a.ertek_str, a.ertek_memo, "
                           "kn.nev as lista_nev from crm_extprops_adat a join CRM_Extprops_Props p on (p.kod = a.prop_kod) "
                           "left join CRM_Extprops_Kategoria k on (k.kod = p.kateg_kod) join ") +
            kodTabla + QStringLiteral(" kt on (kt.") + kodMezo + QStringLiteral(" = a.kapcsolt_kod and kt.") + tablaMezo +
            // A value belongs to a listed record only through its own kind of record.
            QStringLiteral(" = k.tabla) left join CRM_Extprops_KodNev kn on (kn.kod = a.ertek_lookup) "
                           "order by k.sorrend, k.nev, p.sorrend, p.nev, kn.sorrend, kn.nev")));
    q->Open();
    // One report row per record and property; list entries join into one value.
    struct TSor {
        QVariantList mezok;
        QString ertek;
    };
    QList<TSor> sorok;
    // Maps a record and property to the position of its report row. The kind of record is not
    // needed in the key, as a property belongs to one category and so to one kind. The map is
    // needed because the query sorts by property and entry, so the rows of different records can
    // alternate.
    QHash<QPair<int, int>, qsizetype> listaSorok;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString tipus = q->FieldByName(QStringLiteral("tipus"))->AsString();
        const int kapcsolt = q->FieldByName(QStringLiteral("kapcsolt_kod"))->AsInteger();
        const int tul = q->FieldByName(QStringLiteral("prop_kod"))->AsInteger();
        const bool lista = tipus.startsWith(QStringLiteral("lista"), Qt::CaseInsensitive);
        // Types other than lists get -1 and so start a new report row each time. For a list, the
        // entries "A" and "B" of one record meet in the same row as "A; B".
        qsizetype i = lista ? listaSorok.value({kapcsolt, tul}, -1) : -1;
        if (i < 0) {
            i = sorok.size();
            if (lista)
                listaSorok.insert({kapcsolt, tul}, i);
            TSor uj;
            // The fields are added in the order of the nevek list below, with ertek last; a change
            // in one place must be made in the other.
            uj.mezok << q->FieldByName(QStringLiteral("tabla"))->AsVariant() << kapcsolt
                     << q->FieldByName(QStringLiteral("kapcsolt_nev"))->AsVariant();
            for (const char* m : {"kateg_kod", "kateg_nev", "kateg_sorrend"})
                uj.mezok << q->FieldByName(QString::fromLatin1(m))->AsVariant();
            uj.mezok << tul;
            for (const char* m : {"tul_nev", "tul_sorrend"})
                uj.mezok << q->FieldByName(QString::fromLatin1(m))->AsVariant();
            sorok << uj;
        }
        // The reference is taken after the append, because growing the list may move its elements.
        QString& ertek = sorok[i].ertek;
        if (tipus == QLatin1String("bool") || tipus == QLatin1String("str"))
            ertek = q->FieldByName(QStringLiteral("ertek_str"))->AsString();
        else if (tipus == QLatin1String("memo"))
            ertek = q->FieldByName(QStringLiteral("ertek_memo"))->AsString();
        else if (lista) {
            const QString elem = q->FieldByName(QStringLiteral("lista_nev"))->AsString();
            // An entry that no longer exists in the code list has no name and is skipped, so that
            // no empty part appears between separators.
            if (!elem.isEmpty())
                ertek = ertek.isEmpty() ? elem : ertek + QStringLiteral("; ") + elem;
        }
    }
    const QStringList nevek = {QStringLiteral("tabla"),   QStringLiteral("kapcsolt_kod"), QStringLiteral("kapcsolt_nev"),
                               QStringLiteral("kateg_kod"), QStringLiteral("kateg_nev"),  QStringLiteral("kateg_sorrend"),
                               QStringLiteral("tul_kod"), QStringLiteral("tul_nev"),      QStringLiteral("tul_sorrend"),
                               QStringLiteral("ertek")};
    // Columns and parameters are made from the same list, giving "(tabla, kapcsolt_kod, ...)
    // values (:tabla, :kapcsolt_kod, ...)", so the two cannot drift apart.
    const QString beszur = QStringLiteral("insert into ") + eredmeny + QStringLiteral(" (") + nevek.join(QStringLiteral(", ")) +
                           QStringLiteral(") values (:") + nevek.join(QStringLiteral(", :")) + QStringLiteral(")");
    // The insertion order is not a promise for later reads. Callers have to sort by the
    // kateg_sorrend and tul_sorrend columns, which are stored for that.
    for (const TSor& sor : sorok)
        TervixQuery::ExecSQLParams(beszur, nevek, QVariantList(sor.mezok) << sor.ertek);
    tr.Commit();
    // Set after the commit, so the caller gets the name just for a complete table.
    EredmenyTablaNev = nev;
}
