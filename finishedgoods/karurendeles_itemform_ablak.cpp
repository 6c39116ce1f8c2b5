// The order form: loading and saving the head under the order's record
// lock, the line buttons, the button-state rules and the openers that show
// the form.

#include "finishedgoods/karurendeles_itemform.h"
#include "hooks/dispatchhooks.h"

#include "finishedgoods/karuvissza_itemform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"
#include "finishedgoods/keszarukomissio.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdatasethistorylog.h"

#include <QRegularExpression>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace {

// The offer group: customer acceptance of an offer.
bool AjanlatiCsoport() { return TNyomdaProfil::Aktualis().Csalad424(); }
// Decides the starting discount of a line added with btnTetelUjClick: 0 when true, otherwise NULL.
bool EgyediArCsoport() { return TNyomdaProfil::Aktualis().KaruTetelEgyediAr(); }
// When true, the order line stores the article's cikkszam2 in its own cikkszam column instead of
// the article's cikkszam. Both places that insert a line follow this.
bool Cikkszam2Csoport() { return TNyomdaProfil::Aktualis().Csoport415(); }
// Changes how an order starts: KaruRendeles_ItemAppend asks for the partner instead of an article,
// and btnTetelUjClick passes 0 instead of the partner to the article picker. It also hides
// btnKomissio.
bool Csalad5012() { return TNyomdaProfil::Aktualis().Csalad5012(); }

// Guards the Post and Cancel calls on the head and the lines, because a button can be pressed
// while either data set is merely browsing.
bool Szerkesztes(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

// The certification text of an item: the PEFC or FSC text of the
// installation with "{{Tipus}}" replaced by the certification.
QString MinositesSzoveg(int aCikk, bool aCsere)
{
    // An article without certification text, or one that is not found, gives an empty string. The
    // callers turn that into a NULL comment on the line.
    const QString m = Ertek(L("select fsc_minosites from karucikk where kod=:kod"), {{"kod", aCikk}}).toString().trimmed();
    if (m.isEmpty())
        return QString();
    // The test ignores case and looks for PEFC anywhere in the text. Any other non-empty value
    // takes the FSC text, so "pefc 70%" gives the PEFC text and "Mix Credit" the FSC one.
    QString s = m.toUpper().contains(QLatin1String("PEFC")) ? TervixCommonTools::Nyomda.PEFCSzoveg
                                                            : TervixCommonTools::Nyomda.FSCSzoveg;
    // Every occurrence of the placeholder is replaced, however it is cased. The value put in is
    // the trimmed article text in its own spelling, not the upper-cased copy used for the test.
    if (aCsere)
        s.replace(QRegularExpression(QStringLiteral("\\{\\{Tipus\\}\\}"), QRegularExpression::CaseInsensitiveOption), m);
    return s;
}

}  // namespace

// Builds the data sets, the grid and the handlers but loads no order; that is left to Init.
// UjAjanlat, fPartner and fPartnerPO must be set between construction and Init, because appending
// the head reads them.
TfrmKaruRendeles_Item::TfrmKaruRendeles_Item(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qData = CreateTervixQuery(this, L("select * from karurendelfej where kod=:kod"), true, QStringLiteral("kod"));
    qData->setObjectName(QStringLiteral("qData"));
    qData->SetDefaultValues(true);
    // The totals are computed in the query, not stored. The price applies to listaardb pieces, and
    // a missing or zero listaardb counts as 1. With price 5000 per 1000 pieces and 2500 ordered,
    // the net is 5000 / 1000 * 2500 = 12500 in the order's currency. At rate 400 that is 5,000,000
    // HUF net, and with 27% VAT 6,350,000 gross. A currency not found in dev counts at rate 1.
    qTetelek = CreateTervixQuery(
        this,
        L("select t.*, c.cikkszam2, c.listaardb as cikklistaardb,"
          " coalesce((select sum(k.mennyiseg) from karucikkkeszlet k where k.cikk=t.cikk), 0) as keszlet,"
          " c.fsc_minosites,"
          " coalesce(t.egyedi_cikk_ar, 0) / coalesce(nullif(c.listaardb, 0), 1) * coalesce(t.mennyiseg, 0)"
          " as teljes_ertek_deviza,"
          " coalesce(t.egyedi_cikk_ar, 0) / coalesce(nullif(c.listaardb, 0), 1) * coalesce(t.mennyiseg, 0)"
          " * coalesce(d.arfolyam, 1) as teljes_ertek_huf,"
          " coalesce(t.egyedi_cikk_ar, 0) / coalesce(nullif(c.listaardb, 0), 1) * coalesce(t.mennyiseg, 0)"
          " * (1 + coalesce(c.afa, 0) / 100.0) * coalesce(d.arfolyam, 1) as teljes_brutto_huf,"
          " f.deviza"
          " from karurendeltet t join karurendelfej f on f.kod=t.rendelfej left join karucikk c on c.kod=t.cikk"
          " left join dev d on upper(d.dev)=upper(f.deviza) where t.rendelfej=:rendelfej order by t.kod"),
        true, QStringLiteral("kod"));
    // The select joins several tables and adds computed columns, so the table that receives the
    // edits of a line has to be named.
    qTetelek->SetUpdatingTable(QStringLiteral("karurendeltet"));
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(qData);
    dsTetelek = new TDataSource(this);
    dsTetelek->SetDataSet(qTetelek);
    setupUi(this);
    // Needs cxgLista, which exists only after setupUi. The grid itself neither adds nor deletes
    // lines: that goes through the buttons, which check allocations and bring the dispatch row up
    // to date. Which columns accept typing is set again by CellaSzerkeszthetoseg for each focused
    // line.
    cxgListaDBTableView1 = CreateGridView(
        cxgLista, QStringLiteral("cxgListaDBTableView1"), dsTetelek,
        {{"cikkszam", "Cikkszám", "colCikkszam", 0, true, true},
         {"cikkszam2", "Cikkszám 2", "colCikkszam2", 0, false, true},
         {"cikknev", "Megnevezés", "colCikknev", 0, true, true},
         {"fsc_minosites", "FSC Minősítés", "colFsc", 0, false, true},
         {"egyedi_cikk_ar", "Egyedi ár", "colEgyediAr", 0, true, false, ",0.##"},
         {"kedvezmeny", "Engedmény (%)", "colKedvezmeny", 0, true, false, ",0.##"},
         {"cikklistaardb", "Egység mennyiség", "colListaardb", 0, true, true},
         {"mennyiseg", "Mennyiség", "colMennyiseg", 0, true, false, ",0.##"},
         {"deviza", "Deviza", "colDeviza", 0, true, true},
         {"teljes_ertek_deviza", "Nettó összesen (deviza)", "colNettoDeviza", 0, true, true, ",0.####"},
         {"teljes_ertek_huf", "Nettó összesen (HUF)", "colNettoHuf", 0, true, true, ",0.##"},
         {"teljes_brutto_huf", "Bruttó összesen (HUF)", "colBruttoHuf", 0, true, true, ",0.##"},
         {"kiutalt", "Kiutalt", "colKiutalt", 0, true, true, ",0.##"},
         {"leszallitott", "Leszállított", "colLeszallitott", 0, true, true, ",0.##"},
         {"nem_kell_szallitani", "Nem kell szállítani", "colNemKell", 0, true, true, ",0.##"},
         {"sorszamelotag", "Sorszám előtag", "colElotag", 0, false, true},
         {"sorszamtol", "Sorszámtól", "colTol", 0, false, true},
         {"sorszamig", "Sorszámig", "colIg", 0, false, true},
         {"statusz", "", "colStatusz", 0, false, true},
         {"keszlet", "Aktuális készlet", "colKeszlet", 0, true, true, ",0.##"},
         {"megjegyzes", "Megjegyzés", "colMegjegyzes", 0, true, false}},
        {.Appending = false, .Inserting = false, .Deleting = false});
    cxgListaDBTableView1->OptionsView().SetFooter(true);
    // The currency total can be summed because deviza comes from the head, so the lines of one
    // order share one currency.
    for (auto [n, f] : {std::pair{"teljes_ertek_huf", ",0.##"}, std::pair{"teljes_brutto_huf", ",0.##"},
                        std::pair{"teljes_ertek_deviza", ",0.####"}})
        cxgListaDBTableView1->DataController()->Summary().FooterSummaryItems().Add(QString::fromLatin1(n), skSum,
                                                                                    QString::fromLatin1(f));
    for (TcxDBTextEdit* e : {edMegrendelesszam, edTaskaszam, edXInsUser, edXModUser, edXCnfUser})
        e->SetReadOnly(true);
    // The partner and the state by their names.
    qLookupPartner = CreateTervixQuery(this, L("select code kod, company nev from partner order by company, code"));
    qLookupPartner->Open();
    auto* dsPartnerek = new TDataSource(this);
    dsPartnerek->SetDataSet(qLookupPartner);
    auto* dsStatuszok = new TDataSource(this);
    dsStatuszok->SetDataSet(keszarudatamodule::KodlistaAdatok(this, QStringLiteral("mdRendelesStatusz"),
                                                              keszarudatamodule::RendelesStatuszok()));
    // Both combos only translate a stored code into a name. They are read-only because the partner
    // is filled in by PartnerAdatokBetoltese and the state is moved by the transition buttons.
    for (auto [c, s] : {std::pair{edPartner, dsPartnerek}, std::pair{edStatusz, dsStatuszok}}) {
        c->SetListSource(s);
        c->SetKeyFieldNames(QStringLiteral("kod"));
        c->SetListColumns({{QStringLiteral("nev"), QString()}});
        c->SetDropDownListStyle(lsFixedList);
        c->SetShowHeader(false);
        c->SetReadOnly(true);
    }
    edEredeti->SetReadOnly(true);
    btnNyomtatas->setVisible(false);
    btnNyomtatas->setEnabled(false);
    lblCegkod->setVisible(TervixCommonTools::Nyomda.TobbCeg);
    edCegkod->setVisible(TervixCommonTools::Nyomda.TobbCeg);
    const bool kiadasi = TNyomdaProfil::Aktualis().Csalad1();
    chSzallitasSzamlazando->setVisible(kiadasi);
    // Release needs both the profile and the user's right, while approval depends on the right
    // alone. Visibility is settled here once; GombokBeallitasa afterwards only enables, disables
    // and relabels these buttons.
    btnEngedelyez->setVisible(kiadasi && GuiDatamodule::JogEllenorzes(1830));
    btnJovahagyas->setVisible(GuiDatamodule::JogEllenorzes(1831));
    btnElfogadott->setVisible(AjanlatiCsoport());
    btnVisszaigazolas->setVisible(TNyomdaProfil::Aktualis().KaruEgyediArak());
    btnKomissio->setVisible(TervixCommonTools::IsAlabontasosKeszlet() && !Csalad5012());
    cbAuto->SetSzuro(QStringLiteral("diszpoauto"));
    // Stays hidden until Init opens an order that has a key, since a new order has no dispatch row
    // to give a vehicle to.
    cbAuto->setVisible(false);
    // The carriers named on earlier delivery notes.
    QStringList szallitok;
    for (auto q = Nyit(L("select distinct szallito from szallito where coalesce(szallito, '') <> '' order by 1"));
         !q->Eof(); q->Next())
        szallitok << q->Fields()[0]->AsString();
    edSzallito->SetItems(szallitok);

    // Runs when Init appends a new head. The fixed defaults come first and the partner's data
    // last, because PartnerAdatokBetoltese may replace cegkod and nyomda_szallit set here.
    qData->AfterInsert = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
        d->FieldByName(QStringLiteral("x_ins_date"))->SetAsDateTime(Now());
        // An offer starts in state 2 and an order in state 5. State 2 is the one in which
        // GombokBeallitasa enables customer acceptance and shows the offer warning.
        d->FieldByName(QStringLiteral("statusz"))->SetAsInteger(UjAjanlat ? 2 : 5);
        d->FieldByName(QStringLiteral("cegkod"))->SetAsInteger(0);
        d->FieldByName(QStringLiteral("nyomda_szallit"))
            ->SetAsInteger(TNyomdaProfil::Aktualis().Csalad1() ? 0 : 1);
        if (fPartner > 0)
            PartnerAdatokBetoltese();
    };
    // Stamps the user on every save of the head. The first save also copies the delivery date into
    // eredeti_szallitas_datuma; later saves leave that copy alone, so it keeps the date first
    // entered even when szallitas_datuma moves.
    qData->BeforePost = [this](TDataSet* d) {
        if (d->State() == dsEdit) {
            d->FieldByName(QStringLiteral("x_mod_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
            d->FieldByName(QStringLiteral("x_mod_date"))->SetAsDateTime(Now());
        } else if (d->State() == dsInsert) {
            d->FieldByName(QStringLiteral("x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
            d->FieldByName(QStringLiteral("eredeti_szallitas_datuma"))
                ->SetAsVariant(d->FieldByName(QStringLiteral("szallitas_datuma"))->AsVariant());
        }
    };
    // Buttons and editable cells depend on the focused line, so they are worked out again on each
    // move. While controls are disabled the cursor may be running through the rows, and the work
    // is skipped.
    qTetelek->AfterScroll = [this](TDataSet*) {
        if (!qTetelek->ControlsDisabled()) {
            GombokBeallitasa();
            CellaSzerkeszthetoseg();
        }
    };
    // Ties the line to the open order whatever the row held before. An empty discount is accepted,
    // as are 0 and 100 themselves; anything outside, such as -1 or 101, raises and the line is not
    // written.
    qTetelek->BeforePost = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("rendelfej"))->SetAsInteger(SelectedKey);
        TField* k = d->FieldByName(QStringLiteral("kedvezmeny"));
        if (!k->IsNull() && (k->AsFloat() < 0 || k->AsFloat() > 100))
            throw Exception(L("A kedvezmény értékének 0 és 100 közé kell esnie!"));
    };

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    connect(btnTetelUj, &QPushButton::clicked, this, [this] { btnTetelUjClick(); });
    connect(btnTetelTorles, &QPushButton::clicked, this, [this] { btnTetelTorlesClick(); });
    connect(btnTetelLezar, &QPushButton::clicked, this, [this] { btnTetelLezarClick(); });
    connect(btnTetelKiutal, &QPushButton::clicked, this, [this] { btnTetelKiutalClick(); });
    connect(btnTetelCikk, &QPushButton::clicked, this, [this] { btnTetelCikkClick(); });
    connect(btnProforma, &QPushButton::clicked, this, [this] { btnProformaClick(); });
    connect(btnVisszaigazolas, &QPushButton::clicked, this, [this] { btnVisszaigazolasClick(); });
    connect(btnElfogadott, &QPushButton::clicked, this, [this] { btnElfogadottClick(); });
    connect(btnEngedelyez, &QPushButton::clicked, this, [this] { btnEngedelyezClick(); });
    connect(btnJovahagyas, &QPushButton::clicked, this, [this] { btnJovahagyasClick(); });
    connect(btnSzallitora, &QPushButton::clicked, this, [this] { btnSzallitoraClick(); });
    connect(btnSzallitolevelek, &QPushButton::clicked, this, [this] {
        if (SelectedKey <= 0)
            return;
        // Pending edits are written first, so the delivery note window works from the same values
        // the user sees in the form.
        if (Szerkesztes(qData))
            qData->Post();
        if (Szerkesztes(qTetelek))
            qTetelek->Post();
        keszarudatamodule::KaruRendelSzallitolevelek(SelectedKey, this);
    });
    connect(btnSzallitoElonezet, &QPushButton::clicked, this, [this] { btnSzallitoElonezetClick(); });
    // Rereads the lines only, so head fields being edited keep what the user has typed.
    connect(btnFrissit, &QPushButton::clicked, this, [this] { TetelekNyitasa(); });
    connect(btnKiutalasiNaplo, &QPushButton::clicked, this,
            [this] { keszarudatamodule::KaruRendelKiutalasiNaplo(SelectedKey); });
    connect(btnAlapanyag, &QPushButton::clicked, this,
            [this] { keszarudatamodule::KaruRendelAlapanyagSzukseglet(SelectedKey, this); });
    connect(btnCim, &QPushButton::clicked, this, [this] { btnCimClick(); });
    connect(btnKontakt, &QPushButton::clicked, this, [this] { btnKontaktClick(); });
    connect(btnFuvarozo, &QPushButton::clicked, this, [this] { btnFuvarozoClick(); });
    connect(btnFeljegyzesek, &QPushButton::clicked, this, [this] { btnFeljegyzesekClick(); });
    connect(btnKomissio, &QPushButton::clicked, this, [this] { KeszaruKomissio::KeszaruKomissio_Megnyitas(this); });
    connect(btnModositasok, &QPushButton::clicked, this, [this] {
        TervixDataSetHistoryLog::ShowRecordHistory(QStringLiteral("karurendelfej"), SelectedKey, qData);
    });
}

// Defined here and not in the header because FZar owns a type that the header only forward
// declares; destroying it needs the full definition.
TfrmKaruRendeles_Item::~TfrmKaruRendeles_Item() = default;

// Reads the stored state instead of the loaded head, because the state may have moved since the
// form read it. Without a value the order counts as state 5, the starting state of a new order.
int TfrmKaruRendeles_Item::StatuszAdatbazisban() const
{
    const QVariant s = Ertek(L("select statusz from karurendelfej where kod=:kod"), {{"kod", SelectedKey}});
    return s.isValid() ? s.toInt() : 5;
}

// Can be called repeatedly: a lock already held is kept, and an order without a key has nothing to
// lock. A new order therefore gets its lock when SaveData calls Init again with the fresh key.
void TfrmKaruRendeles_Item::Zarolas()
{
    if (!FZar && SelectedKey > 0)
        FZar = std::make_unique<TTvxRekordZarolo>(QStringLiteral("karurendelfej"), QString::number(SelectedKey));
}

// The key is bound while the query is closed, so the reopened query reads the lines of the current
// SelectedKey. It is called again whenever the lines were changed directly in the database.
void TfrmKaruRendeles_Item::TetelekNyitasa()
{
    qTetelek->Close();
    qTetelek->ParamByName(QStringLiteral("rendelfej"))->SetAsInteger(SelectedKey);
    qTetelek->Open();
}

// A new order passes through here twice: first with key 0 to append an empty head, then from
// SaveData with the key it was given. The second pass turns it into an ordinary locked order in
// edit state.
void TfrmKaruRendeles_Item::Init(int aKod, int aMasolando)
{
    if (aKod > 0) {
        SelectedKey = aKod;
        // The order is held while the form edits it; a read-only view takes no lock.
        if (aMasolando != -1)
            Zarolas();
        qData->Close();
        qData->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
        qData->Open();
        if (qData->IsEmpty())
            throw Exception(L("A keresett bejegyzés nem található!"));
        // The head is in edit state from here on, even before anything is typed. That is why
        // btnMegsemClick asks for confirmation on an order opened for editing, but closes a
        // read-only view at once.
        if (aMasolando != -1)
            qData->Edit();
    } else {
        qData->Close();
        // Key 0 is used to open an empty result that still has its columns, so that Append has a
        // record to build. Append in turn fires AfterInsert, which fills the defaults.
        qData->ParamByName(QStringLiteral("kod"))->SetAsInteger(0);
        qData->Open();
        qData->Append();
    }
    // The vehicle of a saved order's dispatch row.
    FAutoValaszthato = aKod > 0;
    cbAuto->setVisible(FAutoValaszthato);
    if (FAutoValaszthato) {
        cbAuto->RefreshList();
        // The stored vehicle must be in the combo before the first save, because SaveData and the
        // line buttons hand ValasztottAuto to DiszpoSync.
        cbAuto->SetEditValue(karurendeles_itemform::KaruRendeles_DiszpoAuto(aKod));
    }
    // The head is read with "select *", so the field exists only where the table has that column.
    // Without it the carrier controls have nothing to edit and are hidden.
    const bool szallito = qData->FindField(QStringLiteral("szallito")) != nullptr;
    for (QWidget* w : {static_cast<QWidget*>(lblSzallito), static_cast<QWidget*>(edSzallito),
                       static_cast<QWidget*>(btnFuvarozo)})
        w->setVisible(szallito);
    LeltarAllapot();
    // The buttons and cell rules below look at the current line and, for the cells, at FLeltar, so
    // the inventory state and the lines have to be in place first.
    TetelekNyitasa();
    GombokBeallitasa();
    CellaSzerkeszthetoseg();
}

// Does nothing unless the head is being edited or inserted and a partner is set. It overwrites the
// address, contact and delivery fields, so anything typed there before is replaced.
void TfrmKaruRendeles_Item::PartnerAdatokBetoltese()
{
    if (!Szerkesztes(qData) || fPartner <= 0)
        return;
    // The lateral join yields at most one contact that is not deleted: the default one, and among
    // equals the one with the lowest key. "left join ... on true" keeps a partner without
    // contacts, whose contact fields then come back empty.
    auto p = Nyit(L("select p.code, p.cegkod, p.company, p.iso_orszagkod, p.zip, p.city, p.street, p.tel,"
                    " p.nyomdaszallit, p.szallitas_szamlazando, p.belsos, n.nev as kontakt, n.tel as kontakt_tel"
                    " from partner p left join lateral (select nev, tel from nev where nev.partner=p.code and not"
                    " nev.torolt order by nev.alapertelmezett desc, nev.kod limit 1) n on true where p.code=:p"),
                  {{"p", fPartner}});
    if (p->Eof())
        return;
    const auto f = [&](const char* n) { return qData->FieldByName(L(n)); };
    const auto v = [&](const char* n) { return p->FieldByName(L(n))->AsVariant(); };
    f("partner")->SetAsInteger(fPartner);
    if (TervixCommonTools::Nyomda.TobbCeg)
        f("cegkod")->SetAsVariant(v("cegkod"));
    f("ceg")->SetAsVariant(v("company"));
    f("orszagkod2")->SetAsVariant(v("iso_orszagkod"));
    f("isz")->SetAsVariant(v("zip"));
    f("varos")->SetAsVariant(v("city"));
    f("utca")->SetAsVariant(v("street"));
    f("kontakt")->SetAsVariant(v("kontakt"));
    // The contact's own phone wins and the partner's number stands in when it is empty. With
    // contact phone "" and partner phone "123", the head gets "123".
    const QString tel = p->FieldByName(L("kontakt_tel"))->AsString();
    f("tel")->SetAsString(tel.isEmpty() ? p->FieldByName(L("tel"))->AsString() : tel);
    f("nyomda_szallit")->SetAsInteger(p->FieldByName(L("nyomdaszallit"))->AsBoolean() ? 1 : 0);
    if (TNyomdaProfil::Aktualis().Csalad1())
        f("szallitas_szamlazando")->SetAsBoolean(p->FieldByName(L("szallitas_szamlazando"))->AsBoolean());
    // The order number given by the partner is written only when the opener supplied one, so
    // reloading the partner's data does not blank an existing value.
    if (!fPartnerPO.isEmpty())
        f("kulsomegrszam")->SetAsString(fPartnerPO);
    f("ugyintezo")->SetAsVariant(v("belsos"));
}

// Collects every missing field before speaking, so the user gets one message with the whole list.
// The user has already been told when this returns false, and callers simply stop. The start of
// the storage period is required only with IsAlabontasosKeszlet.
bool TfrmKaruRendeles_Item::KotelezoMezokEllenorzese()
{
    QString hiany;
    if (qData->FieldByName(QStringLiteral("kelt"))->IsNull())
        hiany += L("Kelt:") + L("\r\n");
    if (TervixCommonTools::IsAlabontasosKeszlet() && qData->FieldByName(QStringLiteral("tarolas_kezdete"))->IsNull())
        hiany += L("Számlázandó tárolási időszak kezdete:") + L("\r\n");
    if (hiany.isEmpty())
        return true;
    frmTervixMsgDialog::TervixShowMessage(L("Az alábbi mező(k) kitöltendőek:") + L("\r\n") + hiany, -1, this);
    return false;
}

// With no edit pending this writes nothing and only reports whether the order has a key. A failed
// write is logged and raised again, so false means "no key" and not "error". The callers rely on
// it to have the stored order match the form before they work by key.
bool TfrmKaruRendeles_Item::SaveData()
{
    // Must be read before Post, which ends the insert state; afterwards a new order could not be
    // told from an existing one.
    const bool uj = qData->State() == dsInsert;
    try {
        if (Szerkesztes(qData)) {
            TPgTransaction tr(Kapcsolat());
            qData->Post();
            SelectedKey = qData->FieldByName(QStringLiteral("kod"))->AsInteger();
            // A new order's number is drawn in its saving transaction.
            if (uj)
                keszarudatamodule::KaruRendel_MegrendelesSzamMentes(
                    tr, SelectedKey, qData->FieldByName(QStringLiteral("partner"))->AsInteger());
            TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("karurendelfej"), QStringLiteral("kod"),
                                                      SelectedKey, TervixCommonTools::AktUserKod, false, 0);
            // A new head has no lines at this point, so there is nothing to pass on to the
            // dispatch row yet. Adding the first line runs the sync.
            if (!uj)
                keszarudatamodule::DiszpoSync(tr, SelectedKey, ValasztottAuto());
            tr.Commit();
        }
    } catch (const Exception& E) {
        NaplozHiba(L("frmKaruRendeles_Item.SaveData: ") + E.Message());
        throw;
    }
    // Runs after the commit, once the order exists for others too. It takes the record lock, shows
    // the vehicle combo and puts the head back into edit state so the user can go on working.
    if (uj && SelectedKey > 0)
        Init(SelectedKey, 0);
    return SelectedKey > 0;
}

// Brings the form back to the stored state after a button changed the order in the database, and
// returns the head to edit state. The button handlers write the head before calling this, since
// the reread replaces what the form held. The lock is left as it is.
void TfrmKaruRendeles_Item::Ujratoltes()
{
    const int kod = SelectedKey;
    qData->Close();
    qData->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    qData->Open();
    if (!qData->IsEmpty())
        qData->Edit();
    TetelekNyitasa();
    GombokBeallitasa();
    CellaSzerkeszthetoseg();
}

// Derives every button from the loaded head's state and the focused line, so it must run after
// each reload and line change. Without a loaded head it assumes state 5, while "mentett" keeps the
// buttons that need a stored order off.
void TfrmKaruRendeles_Item::GombokBeallitasa()
{
    const bool mentett = SelectedKey >= 1;
    const int statusz = qData->Active() && !qData->IsEmpty() ? qData->FieldByName(QStringLiteral("statusz"))->AsInteger() : 5;
    const bool vanTetel = qTetelek->Active() && !qTetelek->IsEmpty();
    // True only when the cursor stands on a line that has a key, which the line operations need
    // for their "where kod=:kod".
    const bool torol = vanTetel && !qTetelek->FieldByName(QStringLiteral("kod"))->IsNull();
    btnElfogadott->setEnabled(mentett && statusz == 2);
    btnOK->setEnabled(qData->Active() && qData->FieldByName(QStringLiteral("partner"))->AsInteger() > 0);
    btnKiutalasiNaplo->setEnabled(mentett);
    btnSzallitolevelek->setEnabled(mentett && statusz > 2);
    btnTetelUj->setEnabled(true);
    btnTetelTorles->setEnabled(torol);
    btnTetelCikk->setEnabled(vanTetel && qTetelek->FieldByName(QStringLiteral("cikk"))->AsInteger() > 0);
    btnAlapanyag->setEnabled(mentett);
    for (QPushButton* b : {btnTetelKiutal, btnSzallitoElonezet, btnTetelLezar})
        b->setEnabled(torol && statusz > 2);
    // Opens only from state 10, unlike the preview beside it, which works from state 3. The click
    // handler still checks the stored state, which may have changed since the head was loaded.
    btnSzallitora->setEnabled(statusz >= 10 && torol);
    btnProforma->setEnabled(mentett && statusz >= 3 && torol);
    btnVisszaigazolas->setEnabled(mentett);
    lblAjanlatFigyelmeztetes->setVisible(statusz == 2);
    // Only states 5 and 8 can use this button: in 5 it reads "Engedélyez", in 8 "Eng. vissza". The
    // caption is display only; the click handler picks the direction from x_vld_date.
    btnEngedelyez->setEnabled(mentett && statusz >= 3 && (statusz == 5 || statusz == 8));
    btnEngedelyez->setText(statusz == 5 ? L("Engedélyez") : L("Eng. vissza"));
    // In the Csalad1 profile approval builds on release: state 5 leaves the button off, 8 allows
    // approval and 10 its revocation. Elsewhere there is no release step to wait for, so every
    // state from 3 to 10 enables it.
    if (TNyomdaProfil::Aktualis().Csalad1())
        btnJovahagyas->setEnabled(mentett && (statusz == 8 || statusz == 10));
    else
        btnJovahagyas->setEnabled(mentett && statusz >= 3 && statusz <= 10);
    btnJovahagyas->setText(statusz < 9 ? L("Jóváhagyás") : L("Jóvá.vissza"));
    FeljegyzesGomb();
    KotelezoSzinek();
}

void TfrmKaruRendeles_Item::CellaSzerkeszthetoseg()
{
    const bool jovahagyott = qData->Active() && !qData->IsEmpty() &&
                             !qData->FieldByName(QStringLiteral("x_cnf_date"))->IsNull();
    bool mennyiseg = false;
    if (qTetelek->Active() && !qTetelek->IsEmpty()) {
        // The quantity opens only while nothing has happened to the focused line. With 1000
        // ordered and 200 delivered the sum is 200, so the quantity is locked while price,
        // discount and comment can still be edited.
        const auto egesz = [this](const char* n) { return qint64(qTetelek->FieldByName(L(n))->AsFloat()); };
        mennyiseg = egesz("kiutalt") + egesz("leszallitott") + egesz("nem_kell_szallitani") == 0;
    }
    for (int i = 0; i < cxgListaDBTableView1->ColumnCount(); ++i) {
        TcxGridDBColumn* c = cxgListaDBTableView1->Columns(i);
        const QString mezo = c->DataBinding.FieldName;
        const bool szabad = mezo == QLatin1String("egyedi_cikk_ar") || mezo == QLatin1String("kedvezmeny") ||
                            mezo == QLatin1String("megjegyzes") || (mezo == QLatin1String("mennyiseg") && mennyiseg);
        // Editing is a property of the column, not of the cell, so this setting is right only for
        // the focused line. That is why AfterScroll calls this method again on every move.
        c->Options.Editing = !FLeltar && !jovahagyott && szabad;
    }
}

// The head is saved before the lines are checked, so an order without lines is already stored when
// the message appears. The form then stays open for lines to be added.
void TfrmKaruRendeles_Item::btnOKClick()
{
    if (!KotelezoMezokEllenorzese() || !SaveData())
        return;
    if (qTetelek->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem adott meg rendelési tételeket!"), -1, this);
        return;
    }
    // Saving a new order goes through Init, which reopens the head for editing. That fresh edit
    // holds nothing new and is dropped before the form closes.
    if (Szerkesztes(qData))
        qData->Cancel();
    FZar.reset();
    SetModalResult(mrOk);
}

void TfrmKaruRendeles_Item::btnMegsemClick()
{
    if (!Szerkesztes(qData)) {
        FZar.reset();
        SetModalResult(mrCancel);
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Biztosan elveti a változtatásait?"), -1, this))
        return;
    qData->Cancel();
    // KaruRendeles_ItemAppend sets UjRendeles when it had to save the order before showing the
    // form. Cancelling the edit cannot undo that stored order, so it is discarded in the database,
    // still under the record lock.
    if (UjRendeles && SelectedKey > 0) {
        if (Szerkesztes(qTetelek))
            qTetelek->Post();
        karurendeles_itemform::KaruRendeles_Elvetes(SelectedKey);
    }
    FZar.reset();
    SetModalResult(mrCancel);
}

void TfrmKaruRendeles_Item::btnTetelUjClick()
{
    // A line needs the key of its head, so an unsaved order is stored first. It stays stored even
    // if the user then leaves the article or quantity dialog.
    if (qData->State() == dsInsert && !SaveData())
        return;
    const int partner = qData->FieldByName(QStringLiteral("partner"))->AsInteger();
    if (partner <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem választott partnert!"), -1, this);
        return;
    }
    if (SelectedKey <= 0)
        throw Exception(L("A megrendelés nincs elmentve!"));
    int cikk = 0;
    // The picker is supplied by another module through a hook; where none is installed the button
    // does nothing. No article chosen ends the action the same way.
    if (!DispatchHooks.KaruCikkValasztasProc ||
        !DispatchHooks.KaruCikkValasztasProc(cikk, Csalad5012() ? 0 : partner) || cikk <= 0)
        return;
    double mennyiseg = 0;
    if (!frmGetValue::GetFloatValue(L("Adja meg a rendelt mennyiséget"), L("Mennyiség"), mennyiseg, false, 1, 9999999))
        return;
    // The price is the one valid for this partner, which is why a partner is required above. It
    // serves both a new line and the comparison with an existing one.
    const double ar = keszarudatamodule::KaruCikkPartnerAr(cikk, partner);
    const QString minosites = MinositesSzoveg(cikk, true);
    const auto arKerdes = [&](double aSorAr) {
        return frmTervixMsgDialog::TervixQuestion(L("A cikk ára (") + FormatFloat(L(",0"), ar) +
                                                      L(") eltér az egyedi árazástól (") +
                                                      FormatFloat(L(",0"), aSorAr) + L(")!") + L("\r") +
                                                      L("Kívánja átvenni a cikk listaárát?"),
                                                  -1, this);
    };
    TPgTransaction tr(Kapcsolat());
    // Takes the oldest line with the same article. "for update" holds it until the commit, so its
    // price and quantity cannot change between the questions below and the update.
    auto meglevo = Nyit(L("select kod, coalesce(egyedi_cikk_ar, 0) from karurendeltet where rendelfej=:fej and cikk=:cikk"
                          " order by kod limit 1 for update"),
                        {{"fej", SelectedKey}, {"cikk", cikk}});
    // Answering no does not cancel: the article is then added as a second, separate line with its
    // own price.
    if (!meglevo->Eof() &&
        frmTervixMsgDialog::TervixQuestion(
            L("A választott cikk már szerepel a tételek között, hozzáadja a rendelt mennyiséget?"), -1, this)) {
        const int sor = meglevo->Fields()[0]->AsInteger();
        const double sorAr = meglevo->Fields()[1]->AsFloat();
        // The user is asked only when the prices differ. The quantity is added in the database,
        // not from the screen value. A line of 1000 at price 12, with 500 added at 14, becomes
        // 1500 at 14 on yes and 1500 at 12 on no.
        const bool atvesz = sorAr != ar && arKerdes(sorAr);
        Vegrehajt(L("update karurendeltet set mennyiseg = mennyiseg + :m,"
                    " egyedi_cikk_ar = case when :atvesz then :ar else egyedi_cikk_ar end where kod=:kod"),
                  {{"m", mennyiseg}, {"atvesz", atvesz}, {"ar", ar}, {"kod", sor}});
    } else {
        // Name and number are copied into the line, so a later change of the article does not
        // alter lines already ordered.
        auto c = Nyit(L("select nev, cikkszam, cikkszam2 from karucikk where kod=:kod"), {{"kod", cikk}});
        // The line's state follows the stored head: an offer in state 2 gives a line in state 5, a
        // head in state 5 or above gives a line in state 10.
        const int fejStatusz = StatuszAdatbazisban();
        Vegrehajt(L("insert into karurendeltet (rendelfej, statusz, cikk, cikknev, cikkszam, mennyiseg, egyedi_cikk_ar,"
                    " kedvezmeny, megjegyzes) values (:fej, :statusz, :cikk, :nev, :cikkszam, :m, :ar, :kedv, :megj)"),
                  {{"fej", SelectedKey},
                   {"statusz", fejStatusz < 5 ? 5 : 10},
                   {"cikk", cikk},
                   {"nev", c->FieldByName(L("nev"))->AsVariant()},
                   {"cikkszam", c->FieldByName(Cikkszam2Csoport() ? L("cikkszam2") : L("cikkszam"))->AsVariant()},
                   {"m", mennyiseg},
                   {"ar", ar},
                   {"kedv", EgyediArCsoport() ? QVariant(0) : QVariant()},
                   {"megj", minosites.isEmpty() ? QVariant() : QVariant(minosites)}});
    }
    // The pending head edit is written in the same transaction as the line and the dispatch sync,
    // so the three are stored together or not at all.
    if (Szerkesztes(qData))
        qData->Post();
    keszarudatamodule::DiszpoSync(tr, SelectedKey, ValasztottAuto());
    tr.Commit();
    VoltValtozas = true;
    Ujratoltes();
}

// Sql must be a single statement whose condition also excludes an allocated line, because zero
// changed rows is the only sign that the line was blocked. The exception then leaves before the
// commit, and neither the line nor the dispatch row changes.
void TfrmKaruRendeles_Item::TetelMuvelet(const QString& Sql, int Sor)
{
    TPgTransaction tr(Kapcsolat());
    // Sql checks again under the line's lock: another workstation may have allocated meanwhile.
    if (Vegrehajt(Sql, {{"kod", Sor}}) == 0)
        throw Exception(L("Előbb szüntesse meg az aktuális kiutalást!"));
    keszarudatamodule::DiszpoSync(tr, SelectedKey, ValasztottAuto());
    tr.Commit();
    VoltValtozas = true;
}

void TfrmKaruRendeles_Item::btnTetelTorlesClick()
{
    if (!qTetelek->Active() || qTetelek->IsEmpty())
        return;
    if (Szerkesztes(qData))
        qData->Post();
    const int sor = qTetelek->FieldByName(QStringLiteral("kod"))->AsInteger();
    // These checks use the values on screen and exist to give the fitting message. The conditions
    // in the delete statement decide, should the line have been allocated or delivered in the
    // meantime.
    if (qTetelek->FieldByName(QStringLiteral("leszallitott"))->AsFloat() > 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Erre a tételre már történt kiszállítás ezért nem törölhető!"), -1, this);
    } else if (qTetelek->FieldByName(QStringLiteral("kiutalt"))->AsFloat() > 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Előbb szüntesse meg az aktuális kiutalást!"), -1, this);
    } else if (frmTervixMsgDialog::TervixQuestion(L("Biztosan törli a kijelölt tételt?"), -1, this)) {
        TetelMuvelet(L("delete from karurendeltet where kod=:kod and coalesce(kiutalt,0)=0 and"
                       " coalesce(leszallitott,0)=0"),
                     sor);
    }
    // Needed even when nothing was deleted: posting the head above ended its edit state, and the
    // reload starts it again.
    Ujratoltes();
}

void TfrmKaruRendeles_Item::btnTetelLezarClick()
{
    if (!qTetelek->Active() || qTetelek->IsEmpty())
        return;
    if (Szerkesztes(qData))
        qData->Post();
    const int sor = qTetelek->FieldByName(QStringLiteral("kod"))->AsInteger();
    if (qTetelek->FieldByName(QStringLiteral("kiutalt"))->AsFloat() > 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Előbb szüntesse meg az aktuális kiutalást!"), -1, this);
    } else if (frmTervixMsgDialog::TervixQuestion(L("Biztosan lezárja a kijelölt tételt?"), -1, this)) {
        // Closing writes off what is still undelivered. With 1000 ordered and 300 delivered,
        // nem_kell_szallitani becomes 700 and the line goes to state 30. The quantity cell is
        // locked from then on, as the three amounts no longer add up to zero.
        TetelMuvelet(L("update karurendeltet set nem_kell_szallitani = mennyiseg - leszallitott, statusz = 30"
                       " where kod=:kod and coalesce(kiutalt,0)=0"),
                     sor);
    }
    Ujratoltes();
}

void TfrmKaruRendeles_Item::btnTetelKiutalClick()
{
    if (!qTetelek->Active() || qTetelek->IsEmpty())
        return;
    // Allocation before approval is allowed but has to be confirmed. The stored state is asked, so
    // an approval or revocation made since the form was loaded counts.
    if (StatuszAdatbazisban() <= 9 &&
        !frmTervixMsgDialog::TervixQuestion(L("Ez a megrendelés jelenleg nincs jóváhagyva!") + L("\r") +
                                                L("Ennek ellenére folytatja a kiutalást?"),
                                            -1, this))
        return;
    if (Szerkesztes(qData))
        qData->Post();
    // Article and line key are taken before the hook runs, because the reload at the end may leave
    // the cursor on another line.
    const int cikk = qTetelek->FieldByName(QStringLiteral("cikk"))->AsInteger();
    const int sor = qTetelek->FieldByName(QStringLiteral("kod"))->AsInteger();
    // The hook does the allocation itself and returns true when it made one. The dispatch row is
    // synced only afterwards, as a separate step outside any transaction opened here.
    if (DispatchHooks.KaruCikkKiutalasProc && DispatchHooks.KaruCikkKiutalasProc(cikk, sor)) {
        keszarudatamodule::DiszpoSync(SelectedKey, ValasztottAuto());
        VoltValtozas = true;
    }
    Ujratoltes();
}

void TfrmKaruRendeles_Item::btnTetelCikkClick()
{
    if (!qTetelek->Active() || qTetelek->IsEmpty())
        return;
    const int partner = qData->FieldByName(QStringLiteral("partner"))->AsInteger();
    if (partner <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem választott partnert!"), -1, this);
        return;
    }
    const int cikk = qTetelek->FieldByName(QStringLiteral("cikk"))->AsInteger();
    const int sor = qTetelek->FieldByName(QStringLiteral("kod"))->AsInteger();
    // After the article window reports success, the price is worked out again and compared with
    // the line's. The user decides whether this line takes it over; other lines with the same
    // article keep theirs.
    if (DispatchHooks.KaruCikkMegnyitasProc && DispatchHooks.KaruCikkMegnyitasProc(cikk, false)) {
        const double ar = keszarudatamodule::KaruCikkPartnerAr(cikk, partner);
        const double sorAr = qTetelek->FieldByName(QStringLiteral("egyedi_cikk_ar"))->AsFloat();
        if (ar != sorAr &&
            frmTervixMsgDialog::TervixQuestion(L("A cikk ára (") + FormatFloat(L(",0"), ar) +
                                                   L(") eltér az egyedi árazástól (") + FormatFloat(L(",0"), sorAr) +
                                                   L(")!") + L("\r") + L("Kívánja átvenni a cikk listaárát?"),
                                               -1, this))
            Vegrehajt(L("update karurendeltet set egyedi_cikk_ar=:ar where kod=:kod"), {{"ar", ar}, {"kod", sor}});
    }
    // Only the lines are reread. The head was not posted in this handler, so a full reload would
    // lose what the user is typing there.
    TetelekNyitasa();
}

void TfrmKaruRendeles_Item::btnProformaClick()
{
    // The proforma is prepared from the database by the order's key, so the head has to be
    // complete and stored before it starts.
    if (!KotelezoMezokEllenorzese() || !SaveData())
        return;
    Naploz(L("TfrmKaruRendeles_Item.btnProformaClick"));
    if (StatuszAdatbazisban() <= 9 &&
        !frmTervixMsgDialog::TervixQuestion(L("Ez a megrendelés jelenleg nincs jóváhagyva!") + L("\r") +
                                                L("Ennek ellenére elkészíti a proforma számlát?"),
                                            -1, this)) {
        GombokBeallitasa();
        return;
    }
    int szamla = 0;
    if (karurendeles_itemform::KaruRendeles_Proforma(SelectedKey, szamla)) {
        VoltValtozas = true;
        Ujratoltes();
    }
    GombokBeallitasa();
}

void TfrmKaruRendeles_Item::btnVisszaigazolasClick()
{
    if (SaveData())
        KaruVissza_ItemForm::KaruVissza_Rendeleshez(SelectedKey, this);
}

void TfrmKaruRendeles_Item::btnElfogadottClick()
{
    // The transition works on the stored order, so it runs only after a successful save.
    // VoltValtozas makes KaruRendeles_ItemEdit report a change even if the user later closes the
    // form with cancel.
    if (SaveData() && karurendeles_itemform::KaruRendeles_UgyfelElfogadta(SelectedKey, this)) {
        VoltValtozas = true;
        Ujratoltes();
    }
}

void TfrmKaruRendeles_Item::btnEngedelyezClick()
{
    if (!SaveData())
        return;
    // One button serves both directions: an empty release date means release, a filled one means
    // revoke. The form reloads only when the transition succeeded, to show the new state and the
    // matching caption.
    const bool siker = qData->FieldByName(QStringLiteral("x_vld_date"))->IsNull()
                           ? karurendeles_itemform::KaruRendeles_Engedelyezes(SelectedKey, this)
                           : karurendeles_itemform::KaruRendeles_EngedelyezesVisszavonas(SelectedKey, this);
    if (siker) {
        VoltValtozas = true;
        Ujratoltes();
    }
}

void TfrmKaruRendeles_Item::btnJovahagyasClick()
{
    if (!SaveData())
        return;
    // Works like the release button but goes by the approval date. The same date, once filled,
    // makes CellaSzerkeszthetoseg close all line cells after the reload.
    const bool siker = qData->FieldByName(QStringLiteral("x_cnf_date"))->IsNull()
                           ? karurendeles_itemform::KaruRendeles_Jovahagyas(SelectedKey, this)
                           : karurendeles_itemform::KaruRendeles_JovahagyasVisszavonas(SelectedKey, this);
    if (siker) {
        VoltValtozas = true;
        Ujratoltes();
    }
}

void TfrmKaruRendeles_Item::btnSzallitoraClick()
{
    Naploz(QStringLiteral("btnSzallitoraClick (%1)").arg(SelectedKey));
    if (StatuszAdatbazisban() <= 9 &&
        !frmTervixMsgDialog::TervixQuestion(L("Ez a megrendelés jelenleg nincs jóváhagyva!") + L("\r") +
                                                L("Ennek ellenére folytatja a kiutalást?"),
                                            -1, this))
        return;
    // The note is made from the stored rows, so head and line edits still open in the form are
    // written before anything is checked.
    if (Szerkesztes(qData))
        qData->Post();
    if (Szerkesztes(qTetelek))
        qTetelek->Post();
    try {
        // The check fills the plan and the creation step receives the same plan, so the note is
        // built from what was checked. Its data is collected in between, and leaving that step
        // ends the action before a note is made.
        keszarudatamodule::TSzallitoraTerv terv;
        if (!keszarudatamodule::SzallitoraEllenorzes(SelectedKey, terv))
            return;
        keszarudatamodule::TKaruSzallitoAdatok adatok;
        if (!keszarudatamodule::KeszaruSzallitoAdatok(SelectedKey, adatok, true)) {
            Ujratoltes();
            return;
        }
        const int szallfej = keszarudatamodule::SzallitoraKeszites(
            SelectedKey, terv, ValasztottAuto(), adatok);
        // Only a positive key means that a note was made; it is printed then and the order counts
        // as changed.
        if (szallfej > 0) {
            keszarudatamodule::Keszaru_Szallitolevel_Nyomtatas(szallfej, QStringLiteral("karuszallfej"),
                                                               QStringLiteral("karuszalltet"), true);
            VoltValtozas = true;
        }
    } catch (const Exception& E) {
        frmTervixMsgDialog::TervixErrorMessage(E.Message(), -1, this);
    }
    // Reached after an error message as well, so the form shows the stored allocations and
    // deliveries whichever step failed.
    Ujratoltes();
}

void TfrmKaruRendeles_Item::btnSzallitoElonezetClick()
{
    if (StatuszAdatbazisban() <= 9 &&
        !frmTervixMsgDialog::TervixQuestion(L("Ez a megrendelés jelenleg nincs jóváhagyva!") + L("\r") +
                                                L("Ennek ellenére megtekinti az előnézetet?"),
                                            -1, this))
        return;
    // Open edits are stored even for a preview, because it is put together from the database and
    // would otherwise show the old quantities.
    if (Szerkesztes(qData))
        qData->Post();
    if (Szerkesztes(qTetelek))
        qTetelek->Post();
    int szallfej = 0;
    keszarudatamodule::UjKeszaruSzallitoEhhez(SelectedKey, szallfej, true);
    Ujratoltes();
}

namespace karurendeles_itemform {

// Takes one of two ways. With a partner given, the form opens on an unsaved head. Without one, the
// partner, and outside Csalad5012 an article and its quantity too, are asked first; the order is
// then saved before the form appears, and UjRendeles marks it so that cancel can discard it.
bool KaruRendeles_ItemAppend(int& vKod, QWidget* aOwner, int aPartner, bool aAjanlat, const QString& aPartnerPO)
{
    // Set first, so every early return leaves -1. The real key is handed out only after the form
    // closed with OK.
    vKod = -1;
    Naploz(L("KaruRendeles_ItemAppend"));
    std::unique_ptr<TfrmKaruRendeles_Item, TFormDeleter> f(CreateForm<TfrmKaruRendeles_Item>(aOwner));
    f->fPartnerPO = aPartnerPO;
    f->UjAjanlat = aAjanlat;
    int partner = aPartner;
    int cikk = 0;
    double mennyiseg = 0;
    if (partner <= 0) {
        if (Csalad5012()) {
            if (!Partner::PartnerValasztoMegnyitas(partner, aOwner) || partner <= 0)
                return false;
        } else {
            if (!DispatchHooks.KaruCikkValasztasProc || !DispatchHooks.KaruCikkValasztasProc(cikk, 0) || cikk <= 0)
                return false;
            // The article brings its own partner. The partner chooser opens only for an article
            // that belongs to none.
            partner = Ertek(L("select partner from karucikk where kod=:kod"), {{"kod", cikk}}).toInt();
            if (partner <= 0 && (!Partner::PartnerValasztoMegnyitas(partner, aOwner) || partner <= 0))
                return false;
            // An open inventory at the partner stops a new order but not an offer. It is checked
            // before the quantity is asked and before anything is stored.
            if (!aAjanlat && keszarudatamodule::KaruLeltarFolyamatban(true, partner))
                return false;
            // The order unit is both the suggested quantity and the lower limit. With a unit of
            // 500 the dialog starts at 500 and does not take 499; an article without a unit counts
            // as 1.
            const double egyseg = Ertek(L("select coalesce(rendelesiegyseg, 1) from karucikk where kod=:kod"),
                                        {{"kod", cikk}})
                                      .toDouble();
            mennyiseg = egyseg;
            if (!frmGetValue::GetFloatValue(L("Adja meg a rendelt mennyiséget"), L("Mennyiség"), mennyiseg, false,
                                            egyseg, 9999999))
                return false;
        }
        // Must precede Init, whose append fills the head from fPartner.
        f->fPartner = partner;
        f->Init(0, 0);
        if (!f->SaveData())
            throw Exception(L("Nem sikerült elmenteni a megrendelést!"));
        f->UjRendeles = true;
        // No article was asked for in Csalad5012, so the order then opens without lines. Otherwise
        // the line takes the article's list price, or 0 when it has none; the columns not named in
        // the insert get their database defaults.
        if (cikk > 0) {
            auto c = Nyit(L("select nev, cikkszam, cikkszam2, coalesce(listaar, 0) from karucikk where kod=:kod"),
                          {{"kod", cikk}});
            const QString minosites = MinositesSzoveg(cikk, false);
            Vegrehajt(L("insert into karurendeltet (rendelfej, cikk, cikknev, egyedi_cikk_ar, cikkszam, mennyiseg,"
                        " megjegyzes) values (:fej, :cikk, :nev, :ar, :cikkszam, :m, :megj)"),
                      {{"fej", f->SelectedKey},
                       {"cikk", cikk},
                       {"nev", c->Fields()[0]->AsVariant()},
                       {"ar", c->Fields()[3]->AsFloat()},
                       {"cikkszam", (Cikkszam2Csoport() ? c->Fields()[2] : c->Fields()[1])->AsVariant()},
                       {"m", mennyiseg},
                       {"megj", minosites.isEmpty() ? QVariant() : QVariant(minosites)}});
            // The line was inserted directly in the database, past the form's own data set, and
            // shows only after a reload.
            f->Ujratoltes();
        }
    } else {
        f->fPartner = partner;
        if (!aAjanlat && keszarudatamodule::KaruLeltarFolyamatban(true, partner))
            return false;
        f->Init(0, 0);
    }
    if (f->ShowModal() != mrOk)
        return false;
    vKod = f->SelectedKey;
    return true;
}

bool KaruRendeles_ItemEdit(int aKod, QWidget* aOwner)
{
    // Key 0 would make Init append a new order instead of opening one, so it is refused here.
    if (aKod == 0)
        throw Exception(L("Hibás azonosító (0)!"));
    NaplozFmt(L("KaruRendeles_ItemEdit(%d)"), {aKod});
    std::unique_ptr<TfrmKaruRendeles_Item, TFormDeleter> f(CreateForm<TfrmKaruRendeles_Item>(aOwner));
    f->Init(aKod, 0);
    TervixDataSetHistoryLog::UpdateHistoryButton(f->btnModositasok, QStringLiteral("karurendelfej"), aKod);
    const bool ok = f->ShowModal() == mrOk;
    // The buttons in the form commit their changes at once, and cancel does not take them back.
    // VoltValtozas therefore counts as well, so the caller knows to refresh.
    return ok || f->VoltValtozas;
}

}  // namespace karurendeles_itemform
