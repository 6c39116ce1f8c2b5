/*
 * Builds, edits and registers the order confirmation letter of a job. The form fills a head
 * (Vissza), part rows (Levelal) and price rows (levelar) in memory from the job's datasets, the
 * user changes them, and registration copies the three into visszafo, visszaal and vlevelar in one
 * transaction. The letter can then be sent, and its stored form is turned into XML and queued for
 * the portal. The chosen template decides the dictionary and the label words, so it has to be set
 * before any translated field is filled. The head must be in edit or insert state before a field
 * is written.
 */
#include "communication/letters/vissza.h"

#include "communication/letters/dmsablonlevel.h"
#include "communication/letters/tervixlevel.h"
#include "communication/letters/visszaigazololevel.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"
#include "ui/htmleditor.h"
#include "ui/kxxmltools.h"

#include "framework/szolgaltatasok.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixuserdata.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/mezokotes.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/barmanager.h"
#include "ui/framedbhtmleditor.h"
#include "ui/tervixtaskabtn.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QRegularExpression>
#include <QTabWidget>

#include <memory>
#include "hooks/dispatchhooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/kalkszerkesztohooks.h"
#include "hooks/kalkulaciohooks.h"
#include "hooks/portalhooks.h"
#include "hooks/quoteshooks.h"
#include "hooks/tagszerkesztohooks.h"

namespace Vissza {

// Lets the user pick a template. It receives the open template dataset and is expected to leave it
// on the chosen row; a false result makes CreateLevel give up. It is consulted when there are two
// or more templates.
std::function<bool(TDataSet*)> LevelSablonValasztasProc;

// Gives the six captions of the price popup in a fixed order, since dxBarPopupMenu1Popup hands
// them to its buttons by index. With Ear 12.5, Total 25000 and a rate of 400 the euro captions
// show 0.0312 per piece, 31.25 per thousand and 62.50 in total.
QStringList ArTippFeliratok(double Ear, double Total, double Arfolyam, TDateTime ArfolyamDatum)
{
    using TervixUtils::BiztonsagosTrunc;
    QStringList s{FormatFloat(QStringLiteral("# ##0.00"), Ear) + QStringLiteral(" Ft/db"),
                  FormatFloat(QStringLiteral("# ### ##0"), Total) + QStringLiteral(" Ft")};
    // A zero or negative rate cannot be divided by. Three placeholders stand in for the three euro
    // captions, so the rate caption still ends up as the sixth.
    if (Arfolyam <= 0) {
        s << QStringLiteral("---") << QStringLiteral("---") << QStringLiteral("---");
    } else {
        // The euro amounts are cut, not rounded: 12.5 / 400 * 10000 is 312.5, cut to 312, shown as
        // 0.0312. The price per thousand starts again from the uncut Ear; taken from the cut unit
        // price it would be 31.20 instead of 31.25.
        s << FormatFloat(QStringLiteral("# ##0.0000"), double(BiztonsagosTrunc(Ear / Arfolyam * 10000)) / 10000) +
                 QStringLiteral(" EUR/db")
          << FormatFloat(QStringLiteral("# ##0.00"), double(BiztonsagosTrunc(Ear / Arfolyam * 100000)) / 100) +
                 QStringLiteral(" EUR/1000db")
          << FormatFloat(QStringLiteral("# ##0.00"), double(BiztonsagosTrunc(Total / Arfolyam * 100)) / 100) +
                 QStringLiteral(" EUR");
    }
    // The rate itself is shown uncut, together with its date, even when it is zero and the euro
    // captions are placeholders.
    s << FloatToStr(Arfolyam) + QStringLiteral(" Ft/EUR (") + FormatDateTime(QStringLiteral("yy.mm.dd"), ArfolyamDatum) +
             u')';
    return s;
}

namespace {

// Appends the element even when the text is empty, so a reader of the document finds the tag with
// no content. The text goes in as UTF-8 because pugixml holds its strings that way in memory,
// whatever encoding the document declares.
void Elem(pugi::xml_node szulo, const char* nev, const QString& szoveg)
{
    szulo.append_child(nev).text().set(szoveg.toUtf8().constData());
}

// One letter row of the portal document.
void Levelsor(pugi::xml_node gyoker, const QString& kod, const QString& sorstyle, int cella, const QString& cimke,
              const QString& cimkestyle, const QString& adat, const QString& adatstyle)
{
    // The letter's code is repeated in the row so that a row can be tied to its head. The callers
    // pass cella 1 for rows of the label and data kind and 2 for the title and the description,
    // which come without a label.
    pugi::xml_node s = gyoker.append_child("levelsor");
    Elem(s, "tervix_id", kod);
    Elem(s, "sorstyle", sorstyle);
    Elem(s, "cella", QString::number(cella));
    Elem(s, "cimke", cimke);
    Elem(s, "cimkestyle", cimkestyle);
    Elem(s, "adat", adat);
    Elem(s, "adatstyle", adatstyle);
}

}  // namespace

// Builds the portal document from the stored letter with the code szam, not from the form's
// datasets. The letter therefore has to be committed first, as BitBtn1Click does before it calls
// SaveLeveltoXml.
QString TaskalevelXml(int szam)
{
    // The three queries belong to t; the raw pointers below merely borrow them and are valid as
    // long as t lives, which is to the end of the function.
    const VisszaigazoloLevel::TTaroltVisszaigazolas t(szam);
    TTervixQuery* fej = t.Fej.get();
    TTervixQuery* al = t.Al.get();
    TTervixQuery* ar = t.Ar.get();
    std::unique_ptr<TXMLDocument> doc(
        kxxmltools::CreateXMLDocument(nullptr, QStringLiteral("iso-8859-2"), QStringLiteral("taskalevel")));
    pugi::xml_node g = doc->DocumentElement();
    auto s = [fej](const char* n) { return fej->FieldByName(QLatin1String(n))->AsString(); };
    auto b = [fej](const char* n) { return fej->FieldByName(QLatin1String(n))->AsBoolean(); };
    const QString kod = s("kod");
    Elem(g, "nyomda_tervix_id", QString::number(TervixCommonTools::Nyomda.kod));
    Elem(g, "partner_tervix_id", s("partner"));
    Elem(g, "tervix_id", kod);
    Elem(g, "taska_tervix_id", s("taskaszam"));
    // A missing date gives an empty element. Formatting it without the test would print the zero
    // date as if it were a real one.
    const TField* kelt = fej->FieldByName(QStringLiteral("kelt"));
    Elem(g, "kelt", kelt->IsNull() ? QString() : FormatDateTime(QStringLiteral("yyyy-mm-dd"), kelt->AsDateTime()));
    // These names serve both as column names of the head and as element names, so renaming a
    // column here would also change the document.
    for (const char* n : {"megszolit", "fej", "memo", "vege", "alanev", "alabeoszt"})
        Elem(g, n, s(n));

    const QString sorAdat = QStringLiteral("sor_adat"), cAdat = QStringLiteral("cimke_adat"),
                  aAdat = QStringLiteral("adat_adat"), sorAr = QStringLiteral("sor_ar"),
                  cAr = QStringLiteral("cimke_ar"), aAr = QStringLiteral("adat_ar"), sorTag = QStringLiteral("sor_tag");
    auto adat = [&](const QString& cimke, const QString& ertek) {
        Levelsor(g, kod, sorAdat, 1, cimke, cAdat, ertek, aAdat);
    };
    auto arSor = [&](const QString& cimke, const QString& ertek) { Levelsor(g, kod, sorAr, 1, cimke, cAr, ertek, aAr); };

    Levelsor(g, kod, QStringLiteral("sor_cim"), 2, QString(), QString(), s("cim"), QStringLiteral("adat_cim"));
    if (b("lleiras"))
        Levelsor(g, kod, sorAdat, 2, QString(), QString(), s("leiras"), aAdat);
    // A switched-off flag empties the value but keeps the row, so these labels are present in
    // every document. The optional rows further down are handled differently: they are left out
    // when empty.
    adat(QStringLiteral("Méret"), b("lmeret") ? s("meret") : QString());
    adat(QStringLiteral("Terjedelem"), b("lterjed") ? s("terjedelem") : QString());
    adat(QStringLiteral("Példányszám"), b("lpld") ? s("pld") : QString());
    adat(QStringLiteral("Hozott anyag"), b("lhozott") ? s("hozott") : QString());
    // The parts are walked twice, so that the printing rows of the parts come together first and
    // the material rows follow. The label stands on the first record of each walk and the later
    // ones get an empty label.
    if (b("ltag")) {
        // Reads the record al stands on at the moment of the call, so it has to be called inside
        // the loops. A blank type gives no prefix; a type "Borító" gives "Borító: ".
        auto elotag = [al] {
            const QString t = al->FieldByName(QStringLiteral("tipus"))->AsString();
            return t.trimmed().isEmpty() ? QString() : t + QStringLiteral(": ");
        };
        auto a = [al](const char* n) { return al->FieldByName(QLatin1String(n))->AsString(); };
        for (al->First(); !al->Eof(); al->Next())
            Levelsor(g, kod, sorTag, 1, al->RecNo() == 1 ? QStringLiteral("Nyomás") : QString(), cAdat,
                     elotag() + a("oldal") + u' ' + a("szin") + u' ' + a("egyeb"), aAdat);
        for (al->First(); !al->Eof(); al->Next())
            Levelsor(g, kod, sorTag, 1, al->RecNo() == 1 ? QStringLiteral("Anyag") : QString(), cAdat,
                     elotag() + a("papir"), aAdat);
    }
    adat(QStringLiteral("Kötészet"), b("lkoteszet") ? s("koteszet") : QString());
    arSor(QStringLiteral("Ár"), fej->FieldByName(QStringLiteral("kitotal"))->DisplayText() + u' ' + s("ft"));
    // The label of this row is itself data: egyebar holds the text, kiegyeb the amount. A zero
    // amount drops the row, even if a label was chosen.
    if (fej->FieldByName(QStringLiteral("kiegyeb"))->AsFloat() != 0)
        arSor(s("egyebar"), fej->FieldByName(QStringLiteral("kiegyeb"))->DisplayText() + u' ' + s("ft2"));
    const int afa = fej->FieldByName(QStringLiteral("afa"))->AsInteger();
    for (ar->First(); !ar->Eof(); ar->Next()) {
        // Gross value of a price row: unit price times quantity plus the head's VAT percentage. A
        // price of 50, a quantity of 200 and 25 percent give 10000 * 125 / 100 = 12500. The
        // product is a double from the first factor on, so the division by 100 is no integer
        // division; the cut to whole units comes in the next step.
        const double ertek = ar->FieldByName(QStringLiteral("ear"))->AsFloat() *
                             ar->FieldByName(QStringLiteral("db"))->AsFloat() * (100 + afa) / 100;
        arSor(ar->FieldByName(QStringLiteral("nev"))->AsString(),
              TervixUtils::EzresTagoltEgesz(double(TervixUtils::BiztonsagosTrunc(ertek))) + u' ' + s("ft2"));
    }
    // From here on an empty value means no row at all, except for the payment terms, which are
    // written even when empty.
    if (!s("netto").isEmpty())
        adat(QStringLiteral("Késztermék nettó súlya"), s("netto"));
    adat(QStringLiteral("Fizetési mód"), s("fizetes"));
    // The order of this table is the order of the rows in the document. The labels are UTF-16
    // literals because of their accented letters; the second member is the column name in the
    // head.
    const std::pair<const char16_t*, const char*> tovabbi[] = {{u"Anyagleadás", "anyagle"},
                                                               {u"Csomagolás", "csomagolas"},
                                                               {u"Szállítás", "szallitas"},
                                                               {u"Szállítási határidő", "szallit"}};
    for (const auto& [cimke, mezo] : tovabbi)
        if (!s(mezo).isEmpty())
            adat(QString::fromUtf16(cimke), s(mezo));
    return kxxmltools::SaveXMLDocumentToString(doc.get());
}

// Sends nothing itself: it puts the address, the document and an identifier into the table
// qw_xmldirektkuldes. The names and the values are matched by position, so both lists have to keep
// the same order. The result is true whenever the insert returns.
bool XmlDirektKuldesRogzites(const QString& url, const QString& xml, const QString& azonosito)
{
    TervixQuery::ExecSQLParams(
        QStringLiteral("insert into qw_xmldirektkuldes (url, xmldata, objazo) values (:url, :xml, :azo)"),
        {QStringLiteral("url"), QStringLiteral("xml"), QStringLiteral("azo")}, {url, xml, azonosito});
    return true;
}

}  // namespace Vissza

// The datasets are made first because ElrendezesKeszites attaches data sources, editors and grids
// to them; the default label words come last. The objects are created with the form as owner.
TVisszaForm::TVisszaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The condition "where false" opens the table without rows: the query supplies the column
    // structure and a place to append to, and loads no stored letter. The same holds for the two
    // row tables below.
    visszafo = CreateTervixQuery(this, QStringLiteral("select * from visszafo where false"), true,
                                 QStringLiteral("kod"), QStringLiteral("visszafo_kod_seq"));
    visszaal = CreateTervixQuery(this, QStringLiteral("select * from visszaal where false"), true,
                                 QStringLiteral("id"), QStringLiteral("visszaal_id_seq"));
    vlevelar = CreateTervixQuery(this, QStringLiteral("select * from vlevelar where false"), true,
                                 QStringLiteral("id"), QStringLiteral("vlevelar_id_seq"));
    Levelsablon = CreateTervixQuery(this, QStringLiteral("select * from levelsablon where tipus = 3 order by id"));
    szotaral = new TTervixLevelSzotar(this);
    Nev = CreateTervixQuery(this, QStringLiteral("select kod, nev, email from nev where partner = :partner order by nev"));
    Devizak = CreateTervixQuery(this, QStringLiteral("select dev, arfolyam from dev order by dev"));
    // Puts the cursor on the default template at every opening, or on the first one if none is
    // marked. An empty dataset stays empty, which the callers test before they read a field.
    Levelsablon->AfterOpen.AddListener([](TDataSet* d) {
        if (!d->Locate(QStringLiteral("default_"), true, {}))
            d->First();
    });

    // The head takes the structure of visszafo; the parts and prices their own.
    Vissza = new TClientDataSet(this);
    // The table is opened just long enough to copy its columns. After that the head lives in
    // memory, so edits reach the database at registration and not before.
    visszafo->Open();
    Vissza->CopyStructure(visszafo);
    visszafo->Close();
    Vissza->CreateDataSet();
    // Sets the display and edit format of a numeric head field. A field of another type fails the
    // cast and is left alone.
    auto formatum = [this](const char* mezo, const char* megjelenes, const char* szerkesztes) {
        if (auto* f = qobject_cast<TNumericField*>(Vissza->FieldByName(QLatin1String(mezo)))) {
            f->SetDisplayFormat(QLatin1String(megjelenes));
            f->SetEditFormat(QLatin1String(szerkesztes));
        }
    };
    // The total may show up to four decimals, because unit prices can be fractions of the
    // currency; 12.5 is shown as 12.50 and 12.3456 in full. The partial amounts show two.
    formatum("kitotal", "# ### ##0.00##", "#.####");
    for (const char* m : {"kimuv", "kialv", "kianyag"})
        formatum(m, "# ##0.00", "#");

    // The part rows of the letter. The text field oldal is what the letter prints, such as "48
    // oldal", while oldalszam keeps the bare number, which cxButton3Click needs for adding up
    // pages. While in memory, kod holds the code of the work; registration replaces it with the
    // letter's code.
    Levelal = new TClientDataSet(this);
    Levelal->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    for (const char* m : {"papir", "oldal", "szin", "egyeb"})
        Levelal->FieldDefs().Add(QLatin1String(m), ftString, 150);
    Levelal->FieldDefs().Add(QStringLiteral("tipus"), ftString, 40);
    Levelal->FieldDefs().Add(QStringLiteral("oldalszam"), ftInteger);
    Levelal->CreateDataSet();

    // The price rows. The field me holds currency and unit together, such as "Ft/db", and ear is
    // the net price, to which the XML adds the VAT.
    levelar = new TClientDataSet(this);
    levelar->FieldDefs().Add(QStringLiteral("db"), ftFloat);
    levelar->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    levelar->FieldDefs().Add(QStringLiteral("nev"), ftString, 150);
    levelar->FieldDefs().Add(QStringLiteral("me"), ftString, 15);
    levelar->FieldDefs().Add(QStringLiteral("ear"), ftFloat);
    levelar->FieldDefs().Add(QStringLiteral("afa"), ftInteger);
    levelar->CreateDataSet();

    ElrendezesKeszites();
    FormCreate();
}

TVisszaForm::~TVisszaForm() = default;

// Creates the named data sources, then the widgets, and finally connects lists, handlers and
// grids. The connecting has to follow setupUi, since the widget pointers used here are set there.
void TVisszaForm::ElrendezesKeszites()
{
    auto forras = [this](TDataSet* d, const char* nev) {
        // The object name matters: Szerkeszto recognises the editors of the head by the source
        // name dsVissza.
        auto* s = new TDataSource(this);
        s->setObjectName(QLatin1String(nev));
        s->SetDataSet(d);
        return s;
    };
    dsVissza = forras(Vissza, "dsVissza");
    dsLevelal = forras(Levelal, "dsLevelal");
    dslevelar = forras(levelar, "dslevelar");
    dsNev = forras(Nev, "dsNev");
    dsLevelsablon = forras(Levelsablon, "dsLevelsablon");
    setupUi(this);

    // The head's combos, their amounts and check boxes.
    const std::pair<TcxDBComboBox*, QStringList> listak[] = {
        {ed_hozott,
         {QStringLiteral("Színrebontott film"), QStringLiteral("Szedett anyag"), QStringLiteral("Eredeti fotó+kézirat"),
          QStringLiteral("Nyomott minta"), QStringLiteral("Nyomott ívek"), QStringLiteral("PS file"),
          QStringLiteral("PRN file"), QStringLiteral("File"), QStringLiteral("Álló film")}},
        {ed_szallitas, {QStringLiteral("diszpo szerint")}},
        {ed_szallit, {QStringLiteral("diszpó szerint")}},
        {ed_imprimalas, {QStringLiteral("diszpó szerint")}},
        {ed_fizetes,
         {QStringLiteral("átutalással (teljesítés után 8 nap)"), QStringLiteral("átutalással (teljesítés után 15 nap)"),
          QStringLiteral("átutalással (teljesítés után 30 nap)"), QStringLiteral("átutalással (teljesítés után 60 nap)"),
          QStringLiteral("készpénzzel")}},
        {ed_kime,
         {QStringLiteral("Ft/pld"), QStringLiteral("Ft/db"), QStringLiteral("Ft/tömb"), QStringLiteral("Ft/garnitúra"),
          QStringLiteral("Ft")}},
        {ed_afa, {QStringLiteral("25"), QStringLiteral("5"), QStringLiteral("0")}},
        {ed_egyebar,
         {QString(), QStringLiteral("Levilágítás:"), QStringLiteral("Előkészítés:"),
          QStringLiteral("Szerszámköltség:")}},
    };
    for (const auto& [combo, elemek] : listak)
        combo->SetItems(elemek);
    ed_dev->OnClick = [this](QObject*) { DevValasztas(); };
    // The editors accept four decimals in all four amounts, although three of them display two.
    for (TcxDBCurrencyEdit* e : {ed_kitotal, ed_kimuv, ed_kianyag, ed_kialv}) {
        e->SetDisplayFormat(e == ed_kitotal ? QStringLiteral("# ### ##0.00##") : QStringLiteral("# ##0.00"));
        e->SetDecimalPlaces(4);
    }
    // Binds check boxes by naming rule: the widget cb_lmeret belongs to the head field lmeret,
    // mid(3) cutting off the prefix. Renaming such a widget changes the field it writes, and a new
    // one needs no further code here.
    for (QCheckBox* c : findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^cb_"))))
        new TCheckKotes(c, dsVissza, c->objectName().mid(3));

    cbSablon->SetListSource(dsLevelsablon);
    cbSablon->SetKeyFieldNames(QStringLiteral("id"));
    cbSablon->SetListFieldNames(QStringLiteral("nev"));
    cbSablon->SetColumnCaption(0, QStringLiteral("Megnevezés"));
    // SetSablon returns without doing anything unless the head is being edited, so a head at rest
    // is put into edit state first. An empty head has no record to edit and is left as it is.
    cbSablon->OnClick = [this](QObject*) {
        if (Vissza->State() == dsBrowse && !Vissza->IsEmpty())
            Vissza->Edit();
        SetSablon();
    };
    DBLookupComboBox1->SetListSource(dsNev);
    DBLookupComboBox1->SetKeyFieldNames(QStringLiteral("nev"));
    DBLookupComboBox1->SetListFieldNames(QStringLiteral("nev"));
    // The list is keyed by name, and two contacts may share a name, so the handler passes on the
    // code of the record Nev stands on.
    DBLookupComboBox1->OnClick = [this](QObject*) {
        if (Nev->Active() && !Nev->IsEmpty())
            DBLookupComboBox1Click(Nev->FieldByName(QStringLiteral("kod"))->AsInteger());
    };
    // The order of the buttons counts: index 0 chooses a user and the next one clears the
    // signature, as cxDBButtonEdit1PropertiesButtonClick expects.
    cxDBButtonEdit1->AddButton(bkEllipsis);
    cxDBButtonEdit1->AddButton(bkGlyph, QString(), GlyphResource(QStringLiteral("KISCROSSGLYPH")));
    cxDBButtonEdit1->OnButtonClick = [this](QObject*, int i) { cxDBButtonEdit1PropertiesButtonClick(i); };
    const std::pair<TButton*, void (TVisszaForm::*)()> gombok[] = {
        {Button2, &TVisszaForm::Button2Click},         {SpeedButton2, &TVisszaForm::SpeedButton2Click},
        {SpeedButton1, &TVisszaForm::SpeedButton1Click}, {SpeedButton3, &TVisszaForm::SpeedButton3Click},
        {cxButton3, &TVisszaForm::cxButton3Click},     {BitBtn20, &TVisszaForm::BitBtn20Click},
        {BitBtn4, &TVisszaForm::BitBtn4Click},         {BitBtn18, &TVisszaForm::BitBtn18Click}};
    // The member pointer is captured by value, because the table is a local variable and the
    // connections outlive it.
    for (const auto& [b, kezelo] : gombok)
        connect(b, &QPushButton::clicked, this, [this, kezelo] { (this->*kezelo)(); });

    cxGrid1DBTableView1 = CreateGridView(cxGrid1, QStringLiteral("cxGrid1DBTableView1"), dsLevelal,
                                         {{"oldal", "Oldal:", "cxGrid1DBTableView1oldal"},
                                          {"szin", "Szín:", "cxGrid1DBTableView1szin"},
                                          {"papir", "Alapanyag:", "cxGrid1DBTableView1papir"},
                                          {"egyeb", "Egyéb:", "cxGrid1DBTableView1egyeb"},
                                          {"tipus", "Típus:", "cxGrid1DBTableView1tipus"}},
                                         {.ColumnAutoWidth = true});
    cxGrid1DBTableView1->SetColumnsCustomized(true);
    // New price rows may be typed straight into this grid. The parts grid is not given these
    // options; parts are added by SpeedButton1Click or rebuilt by cxButton3Click.
    cxGrid2DBTableView1 = CreateGridView(cxGrid2, QStringLiteral("cxGrid2DBTableView1"), dslevelar,
                                         {{"nev"}, {"db"}, {"me"}, {"ear"}, {"afa"}},
                                         {.ColumnAutoWidth = true, .Appending = true, .Inserting = true});
    cxGrid2DBTableView1->SetColumnsCustomized(true);
    // Detects that the focus has left the price grid as a whole. Moving between the grid and its
    // own cell editors stays inside and does not count, while a null target, for instance when the
    // application loses the focus, does. With the form as context the connection ends when the
    // form is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* regi, QWidget* uj) {
        if (regi && cxGrid2->isAncestorOf(regi) && !(uj && cxGrid2->isAncestorOf(uj)))
            cxGrid2Exit();
    });

    DBHtmlEditorFrame1->SetDataBinding(dsVissza, QStringLiteral("memo"));

    dxBarManager1 = new TdxBarManager(this);
    dxBarPopupMenu1 = new TdxBarPopupMenu(dxBarManager1, QStringLiteral("dxBarPopupMenu1"));
    // The loop variable is a reference to the pointer, so the array itself is filled. The order of
    // the links is the order in which the captions are assigned later.
    for (TdxBarButton*& b : dxArGombok) {
        b = dxBarManager1->AddButton();
        dxBarPopupMenu1->ItemLinks()->Add(b);
    }
    dxBarPopupMenu1->OnPopup = [this](QObject*) { dxBarPopupMenu1Popup(); };
    connect(btnArajanlas, &QPushButton::clicked, this, [this] { dxBarPopupMenu1->Popup(QCursor::pos()); });

    // The button asks for the job number at the moment it needs it, so it follows the letter
    // currently in the form.
    TervixTaskaBtn1->onGetTaskaszam = [this] { return TervixTaskaBtn1GetTaskaszam(); };
    TervixTaskaBtn1->Loaded();
    BitBtn2->SetModalResult(mrCancel);
    // The argument tells the two registering buttons apart: 0 registers and sends, 1 registers
    // without sending. Both run the same code up to that point.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(0); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn1Click(1); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

// Finds the editor bound to a head field by its binding and not by its widget name. The first
// match is returned, and null when no editor shows the field, so callers have to test the result.
TcxCustomEdit* TVisszaForm::Szerkeszto(const QString& Mezo) const
{
    for (TcxCustomEdit* e : findChildren<TcxCustomEdit*>())
        if (e->DataSourceName() == QLatin1String("dsVissza") && e->DataFieldName() == Mezo)
            return e;
    return nullptr;
}

// The reverse of the naming rule used when the check boxes are bound: the field lmeret leads to
// cb_lmeret. The result is null when there is no such box.
QCheckBox* TVisszaForm::Jelolo(const QString& Mezo) const
{
    return findChild<QCheckBox*>(QStringLiteral("cb_") + Mezo);
}

// Hungarian label words that hold until SetSablon replaces them with those of the template. They
// are also the words one gets when the template does not translate a label.
void TVisszaForm::FormCreate()
{
    PldSzo = QStringLiteral("pld");
    SzinSzo = QStringLiteral("szín");
    OldalSzo = QStringLiteral("oldal");
    CimSzo = QStringLiteral("Cím");
    DatumSzo = QStringLiteral("Dátum");
    PeldanySzo = QStringLiteral("Példányszám");
}

QString TVisszaForm::Szo(const QString& be)
{
    // Nothing is added to the dictionary here.
    return szotaral->Szo(be, true);
}

namespace {

// The value of a name of a list of "name=value" lines (name without regard
// to case): the name itself when missing.
QString ListaErtek(const QStringList& lista, const QString& nev)
{
    // The first equals sign separates name and value, so a value may itself contain one. With the
    // line "pld=pcs" the name pld gives "pcs"; "pld=" gives an empty text, and a name without a
    // line gives itself. The first matching line wins, and blanks around the name are not removed.
    for (const QString& sor : lista) {
        const int eq = sor.indexOf(u'=');
        if (eq >= 0 && sor.left(eq).compare(nev, Qt::CaseInsensitive) == 0)
            return sor.mid(eq + 1);
    }
    return nev;
}

}  // namespace

// Composes the title line from the job's number, title and reference numbers, with variations by
// printing house. The job number 1234, the title Katalógus and the item number A7 normally give
// "1234. Katalógus Cikkszám: A7".
QString TVisszaForm::getVisszaigazolasCim()
{
    using TervixCommonTools::IsNyomda;
    using TervixCommonTools::IsNyomdaIn;
    // A missing job or column counts as empty text, so the tests for emptiness below cover both
    // cases.
    auto t = [this](const char* n) {
        const TField* f = Taska ? Taska->FindField(QLatin1String(n)) : nullptr;
        return f ? f->AsString() : QString();
    };
    QString s;
    // This house puts the order number between job number and title and names the item number KM.
    // Trimming the first half avoids a double blank when there is no order number.
    if (IsNyomda(237)) {
        s = (t("taskaszam") + QStringLiteral(". ") + t("rendszam")).trimmed() + u' ' + t("cim");
        if (!t("cikkszam").isEmpty())
            s += QStringLiteral(" KM: ") + t("cikkszam");
    } else {
        s = t("taskaszam") + QStringLiteral(". ") + t("cim");
        // For these three houses CreateLevel writes the order and item numbers into the
        // description, so they are kept out of the title; otherwise the letter would show them
        // twice.
        if (!IsNyomdaIn({251, 10251, 10252})) {
            if (!t("rendszam").isEmpty())
                s += QStringLiteral(" Rend.szám: ") + t("rendszam");
            if (!t("cikkszam").isEmpty())
                s += QStringLiteral(" Cikkszám: ") + t("cikkszam");
        }
    }
    // These houses add the item number of the job's category. The lookup may give no query, a
    // closed one or one without that column; the number is then empty and the trim removes the
    // blank left over.
    if (IsNyomdaIn({369, 5055, 379, 5056})) {
        QString kategCikkszam;
        if (TTervixQuery* k = TervixCommonTools::GetTaskategQuery(t("kateg").toInt()))
            if (k->Active() && !k->IsEmpty())
                if (const TField* f = k->FindField(QStringLiteral("cikkszam")))
                    kategCikkszam = f->AsString();
        s = (s + u' ' + kategCikkszam).trimmed();
    }
    // Done last so that the number comes before everything else, as in "G12/1234. Katalógus".
    if (IsNyomda(5088) && !t("tas_grafikaszam").isEmpty())
        s = t("tas_grafikaszam") + u'/' + s;
    return s;
}

// Copies the current template into the head and takes over its dictionary and label words. Texts
// typed into these head fields before are overwritten. Outside edit or insert state nothing
// happens, so the callers have to see to the state first.
void TVisszaForm::SetSablon()
{
    if (Vissza->State() != dsEdit && Vissza->State() != dsInsert)
        return;
    // Without a template the texts become empty, the label words fall back to Hungarian and the
    // dictionary code becomes -1.
    const bool van = Levelsablon->Active() && !Levelsablon->IsEmpty();
    auto sab = [this, van](const char* n) {
        return van ? Levelsablon->FieldByName(QLatin1String(n))->AsString() : QString();
    };
    auto fej = [this](const char* n) { return Vissza->FieldByName(QLatin1String(n)); };
    QString szotar = sab("szotar");
    // The word list may come with any of the three usual line ends. All are turned into line feeds
    // before the split, so that no carriage return sticks to the end of a value.
    szotar.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lista = szotar.split(u'\n', Qt::SkipEmptyParts);
    // The head gets its own copy of the word list, as written in the template, with the template's
    // date setting added as one more line named Dátum.
    fej("szotar")->SetAsString(sab("szotar") + QStringLiteral("\rDátum=") + sab("datum"));
    fej("udv")->SetAsString(sab("udv"));
    fej("fej")->SetAsString(sab("levstart"));
    fej("vege")->SetAsString(sab("levend"));
    fej("memo")->SetAsString(sab("levmemo"));
    fej("megszolit")->SetAsString(TervixLevel::NevBehelyettesites(sab("megszolitas"), fej("nev")->AsString()));
    // The subject starts with the translated word, first letter large and the rest small: a list
    // entry "ORDER CONFIRMATION" for the job 1234 gives "Order confirmation - T:1234 " and the
    // job's title.
    const QString v = ListaErtek(lista, QStringLiteral("Visszaigazolás"));
    const QString taskaCim =
        Taska && Taska->FindField(QStringLiteral("cim")) ? Taska->FieldByName(QStringLiteral("cim"))->AsString() : QString();
    const QString taskaszam = Taska && Taska->FindField(QStringLiteral("taskaszam"))
                                  ? Taska->FieldByName(QStringLiteral("taskaszam"))->AsString()
                                  : QString();
    fej("targy")->SetAsString(v.left(1).toUpper() + v.mid(1).toLower() + QStringLiteral(" - T:") + taskaszam + u' ' +
                              taskaCim);
    // TagSor and GetDiszpoTabla read these words later, so rows built before a change of template
    // keep the old ones until they are built again.
    PldSzo = ListaErtek(lista, QStringLiteral("pld"));
    SzinSzo = ListaErtek(lista, QStringLiteral("szín"));
    OldalSzo = ListaErtek(lista, QStringLiteral("oldal"));
    CimSzo = ListaErtek(lista, QStringLiteral("Cím"));
    DatumSzo = ListaErtek(lista, QStringLiteral("Határidő"));
    PeldanySzo = ListaErtek(lista, QStringLiteral("Példányszám"));
    // The dictionary has to be switched before the next line translates the signer's post, or the
    // word would be looked up in the previous language.
    szotaral->SetSzotarkod(van ? Levelsablon->FieldByName(QStringLiteral("szotarkod"))->AsInteger() : -1);
    fej("alabeoszt")->SetAsString(Szo(fej("alabeoszt")->AsString()));
}

namespace {

// Reads a field as text and gives an empty string when the dataset is null or lacks the column.
// The three readers below work the same way with 0, false and the zero date.
QString Mezo(TDataSet* d, const char* n)
{
    const TField* f = d ? d->FindField(QLatin1String(n)) : nullptr;
    return f ? f->AsString() : QString();
}

double MezoSzam(TDataSet* d, const char* n)
{
    const TField* f = d ? d->FindField(QLatin1String(n)) : nullptr;
    return f ? f->AsFloat() : 0;
}

bool MezoLogikai(TDataSet* d, const char* n)
{
    const TField* f = d ? d->FindField(QLatin1String(n)) : nullptr;
    return f && f->AsBoolean();
}

// A null field gives the zero date too, so callers can ask with "> 0" whether a date was entered.
TDateTime MezoDatum(TDataSet* d, const char* n)
{
    const TField* f = d ? d->FindField(QLatin1String(n)) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
}

// Names the type of a part. The shared GUI data module composes the description if it exists;
// otherwise the type name is used, or the part's remark when that is empty.
QString TagTipus(TDataSet* Tag)
{
    QString t;
    if (GuiAdatmodul)
        GuiAdatmodul->TagTipusLeiras(Tag, t);
    else
        t = Mezo(Tag, "tipusnev").isEmpty() ? Mezo(Tag, "megj") : Mezo(Tag, "tipusnev");
    return t;
}

}  // namespace

// Writes one part into the current row of Cel. The caller appends the row before and posts it
// afterwards. Szitaval adds the names from szitatag, and Nyomda389Szabaly lets the house 389 leave
// out the page text. The number in oldalszam is not set here.
void TVisszaForm::TagSor(TDataSet* Tag, TDataSet* Cel, bool Szitaval, bool Nyomda389Szabaly)
{
    const int tech = int(MezoSzam(Tag, "techkod"));
    auto l = [Cel](const char* n) { return Cel->FieldByName(QLatin1String(n)); };
    l("kod")->SetAsInteger(int(MezoSzam(Munka, "kod")));
    // For these four technology codes, and for the house 389 when its rule is on, no page text is
    // written and the field stays as the new row has it.
    if (!(Nyomda389Szabaly && TervixCommonTools::IsNyomda(389)) && tech != 22 && tech != 40 && tech != 42 &&
        tech != 43)
        l("oldal")->SetAsString(Mezo(Tag, "oldal") + u' ' + OldalSzo);
    // Colours of the two sides: szin1 4 and szin2 1 give "4+1 szín ", with the label word in the
    // language of the template.
    QString szin = Mezo(Tag, "szin1") + u'+' + Mezo(Tag, "szin2") + u' ' + SzinSzo + u' ';
    if (Szitaval) {
        // A separate query runs for every part. Its names are added in brackets, separated by
        // commas, and a part without any gets no brackets.
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, QStringLiteral("select nev from szitatag where tag = :tag order by kod")));
        q->ParamByName(QStringLiteral("tag"))->SetAsInteger(int(MezoSzam(Tag, "kod")));
        q->Open();
        QStringList nevek;
        for (q->First(); !q->Eof(); q->Next())
            nevek << q->FieldByName(QStringLiteral("nev"))->AsString();
        if (!nevek.isEmpty())
            szin += QStringLiteral(" (") + nevek.join(QStringLiteral(", ")) + u')';
    }
    if (MezoLogikai(Tag, "gepilakk1"))
        szin += QStringLiteral(" + ") + Mezo(Tag, "lakkszor") + QStringLiteral("× lakk");
    l("szin")->SetAsString(szin);
    // The paper name meant for letters takes precedence over the ordinary one. The name is
    // translated, the weight is added as it stands.
    const QString papir = Mezo(Tag, "papirlevelen").isEmpty() ? Mezo(Tag, "papirnev") : Mezo(Tag, "papirlevelen");
    l("papir")->SetAsString(Szo(papir) + u' ' + Mezo(Tag, "papirsuly") + QStringLiteral(" g"));
    l("tipus")->SetAsString(Szo(TagTipus(Tag)));
    // Either half may be missing; the trim at the end removes the leading blank that a surface
    // without a colour text would leave.
    QString egyeb = Mezo(Tag, "cszin");
    if (!Mezo(Tag, "felulet").isEmpty())
        egyeb += u' ' + Szo(Mezo(Tag, "felulet"));
    l("egyeb")->SetAsString(egyeb.trimmed());
}

// Composes a new letter from the job. The result is false if the user backs out of choosing a
// template. On success the head is left in insert state, unposted, so that the user can go on
// editing; BitBtn1Click posts it. The template comes first because most texts below go through its
// dictionary.
bool TVisszaForm::CreateLevel()
{
    using TervixCommonTools::IsNyomda;
    using TervixCommonTools::IsNyomdaIn;
    using TervixNaplo::Naploz;
    Naploz(QStringLiteral("Új visszaigazolás létrehozása."));
    Naploz(QStringLiteral("Levélsablon nyitása."));
    if (!Levelsablon->Active())
        Levelsablon->Open();
    // The listener set in the constructor acts at opening only. If the dataset was still open from
    // before, the cursor may stand on another template, hence the second search.
    if (!Levelsablon->Locate(QStringLiteral("default_"), true, {}))
        Levelsablon->First();
    // The question comes before anything is cleared, so backing out leaves the letter already in
    // the form untouched.
    Naploz(QStringLiteral("Sablon választás."));
    // Unassigned chooser: the preset template stands.
    if (Levelsablon->RecordCount() >= 2 && ::Vissza::LevelSablonValasztasProc &&
        !::Vissza::LevelSablonValasztasProc(Levelsablon)) {
        Naploz(QStringLiteral("Sablon zárása és kilépés."));
        Levelsablon->Close();
        return false;
    }
    const bool vanSablon = !Levelsablon->IsEmpty();
    Naploz(QStringLiteral("Szótár ellenőrzése."));
    szotaral->SetSzotarkod(vanSablon ? Levelsablon->FieldByName(QStringLiteral("szotarkod"))->AsInteger() : -1);
    Naploz(QStringLiteral("Visszaigazolás adathalmaz elkészítése."));
    Vissza->EmptyDataSet();
    Naploz(QStringLiteral("Fej beszúrása."));
    // Appending puts the head into insert state, without which SetSablon would return without
    // copying the template.
    Vissza->Append();
    auto v = [this](const char* n) { return Vissza->FieldByName(QLatin1String(n)); };
    auto t = [this](const char* n) { return Mezo(Taska, n); };
    auto m = [this](const char* n) { return Mezo(Munka, n); };
    auto tn = [this](const char* n) { return MezoSzam(Taska, n); };
    auto mn = [this](const char* n) { return MezoSzam(Munka, n); };
    Naploz(QStringLiteral("Sablon beállítása."));
    SetSablon();

    Naploz(QStringLiteral("Fő mezők."));
    // The field taskaszam of the head takes szam of the job, the key, and not the job's own
    // taskaszam, which is the text printed in the title.
    v("taskaszam")->SetAsInteger(int(tn("szam")));
    v("lcim")->SetAsBoolean(true);
    if (MezoLogikai(Taska, "fsc")) {
        v("lleiras")->SetAsBoolean(true);
        v("leiras")->SetAsString(dmKonstansok::FSCMunkaSzoveg(t("fsctipus")));
    } else {
        v("lleiras")->SetAsBoolean(false);
        v("leiras")->SetAsString(QString());
    }

    Naploz(QStringLiteral("Méret beállítás."));
    v("lmeret")->SetAsBoolean(true);
    // With meretx 210 and merety 297 the text becomes "210x297 mm". The third size is added when
    // the house uses it and it is above zero: a meretz of 5 gives "210x297x5 mm".
    QString meret = m("meretx") + u'x' + m("merety");
    if (TervixCommonTools::Nyomda.MeretZ && mn("meretz") > 0)
        meret += u'x' + m("meretz");
    meret += QStringLiteral(" mm");
    const QString meretNev = KalkSzerkesztoHooks.MeretNevProc ? KalkSzerkesztoHooks.MeretNevProc(mn("merety"), mn("meretx")) : QString();
    if (!meretNev.isEmpty())
        meret += QStringLiteral(" (") + meretNev + u')';
    ::Vissza::TTermekTipus tt;
    // The structure is read only if the hook exists and returns true; a product type it does not
    // know adds nothing. Parameters that are needed but zero are left out as well.
    if (TagSzerkesztoHooks.TermekTipusProc && TagSzerkesztoHooks.TermekTipusProc(int(mn("mun_termektipus")), tt)) {
        if (tt.Param1Kell && mn("meretz") > 0)
            meret += u' ' + tt.Param1Nev + QStringLiteral(": ") + m("meretz");
        if (tt.Param2Kell && mn("mun_meretz2") > 0)
            meret += u' ' + tt.Param2Nev + QStringLiteral(": ") + m("mun_meretz2");
    }
    v("meret")->SetAsString(meret);

    Naploz(QStringLiteral("Terjedelem és példány."));
    v("lterjed")->SetAsBoolean(true);
    // A text given on the job goes before the page count of the work.
    v("terjedelem")->SetAsString(!t("terjedelem").isEmpty() ? t("terjedelem") : m("oldal") + u' ' + OldalSzo);
    v("lpld")->SetAsBoolean(true);
    // A unit such as "1000 db" fits a price but not a quantity: 5000 pieces would read as "5 000
    // 1000 db". In that case the template's word for copies stands after the number.
    const QString pldSzo = t("me").contains(QStringLiteral("1000")) ? PldSzo : Szo(t("me"));
    const double munkaPld = mn("pld");
    const double szamlazni = tn("szamlazni");
    using TervixUtils::EzresTagoltEgesz;
    bool szoveges = false;
    // A quantity typed as text on the job is offered first, and the question shows both numbers
    // for comparison. The unit is added only if the text lacks it: "5000 pld" stays as it is, "kb.
    // 5000" becomes "kb. 5000 pld". If the user declines, the numbers below decide.
    const QString szovegesPld = t("peldanyszam").trimmed();
    if (!szovegesPld.isEmpty() &&
        frmTervixMsgDialog::TervixQuestion(QStringLiteral("A szövegesen megadott \"") + t("peldanyszam") +
                                           QStringLiteral("\" mennyiség kerüljön a levélre? (Táskán: ") +
                                           EzresTagoltEgesz(munkaPld) + QStringLiteral(", a számlázandó: ") +
                                           EzresTagoltEgesz(szamlazni) + u')')) {
        szoveges = true;
        v("pld")->SetAsString(szovegesPld.contains(pldSzo) ? szovegesPld : szovegesPld + u' ' + pldSzo);
    }
    if (!szoveges) {
        using TervixCommonTools::CrossTrans;
        // An invoicing quantity below 1 counts as not given and the work's quantity is used
        // without asking. Equal quantities are not asked about either. With 1000 on the job and
        // 950 to invoice the user decides: yes prints 950, no prints 1000.
        if (szamlazni < 1)
            v("pld")->SetAsString(EzresTagoltEgesz(munkaPld) + u' ' + pldSzo);
        else if (szamlazni != munkaPld &&
                 !frmTervixMsgDialog::TervixQuestion(
                     CrossTrans(QStringLiteral("A táskán szereplő mennyiség")) + QStringLiteral(" (") +
                     EzresTagoltEgesz(munkaPld) + QStringLiteral(") ") +
                     CrossTrans(QStringLiteral("és a számlázandó mennyiség")) + QStringLiteral(" (") +
                     EzresTagoltEgesz(szamlazni) + QStringLiteral(") ") +
                     CrossTrans(QStringLiteral("nem egyezik. A számlázandót használja?"))))
            v("pld")->SetAsString(EzresTagoltEgesz(munkaPld) + u' ' + pldSzo);
        else
            v("pld")->SetAsString(EzresTagoltEgesz(szamlazni) + u' ' + pldSzo);
    }

    Naploz(QStringLiteral("Számlázási adatok."));
    // These houses show the reference numbers in the description, which replaces the text set
    // earlier in this method. The field holds HTML, so the numbers are escaped before they go
    // between the tags. With none of the three filled, the row is switched off.
    if (IsNyomdaIn({251, 10251, 10252})) {
        QString leiras;
        if (!t("rendszam").isEmpty())
            leiras = (Szo(QStringLiteral("Rendelési szám")) + QStringLiteral(": <B>") + t("rendszam").toHtmlEscaped() +
                      QStringLiteral("</B>")).trimmed();
        if (!t("cikkszam").isEmpty())
            leiras = (leiras + QStringLiteral(" - ") + Szo(QStringLiteral("Cikkszám")) + QStringLiteral(": <B>") +
                      t("cikkszam").toHtmlEscaped() + QStringLiteral("</B>")).trimmed();
        if (!t("tas_grafikaszam").isEmpty())
            leiras = (leiras + QStringLiteral(" - ") + Szo(QStringLiteral("Grafika szám")) + QStringLiteral(": <B>") +
                      t("tas_grafikaszam").toHtmlEscaped() + QStringLiteral("</B>")).trimmed();
        v("leiras")->SetAsString(leiras);
        v("lleiras")->SetAsBoolean(!leiras.isEmpty());
    }

    Naploz(QStringLiteral("Hozott/kötészet."));
    v("lhozott")->SetAsBoolean(true);
    v("hozott")->SetAsString(Szo(t("elo")));
    v("lkoteszet")->SetAsBoolean(true);
    QString koteszet = Szo(m("kottipus"));
    // One filled end of the range is enough to describe the numbering. The length remark appears
    // with a length above zero, and the count per product only from two upwards, since one is the
    // ordinary case.
    if (tn("sorszamtol") >= 1 || tn("sorszamig") >= 1) {
        const int hossz = int(tn("sorszamhossz"));
        QString sorszam = t("sorszamjel") + u' ' + TervixUtils::BalraIgazitFix(t("sorszamtol"), u'0', hossz) + u'-' +
                          TervixUtils::BalraIgazitFix(t("sorszamig"), u'0', hossz);
        sorszam = sorszam.trimmed();
        if (hossz > 0)
            sorszam += QStringLiteral("  ") + QString::number(hossz) + QStringLiteral(" karakter");
        if (tn("sorszamdb") > 1)
            sorszam += QStringLiteral("  ") + t("sorszamdb") + QStringLiteral(" sorszám/termék");
        if (!t("szamszin").isEmpty())
            sorszam += QStringLiteral("  ") + Szo(QStringLiteral("Szín:")) + u' ' + t("szamszin");
        koteszet += u' ' + Szo(QStringLiteral("Sorszámozás: ")) + sorszam;
    }
    v("koteszet")->SetAsString(koteszet);

    Naploz(QStringLiteral("Cím beállítása."));
    v("cim")->SetAsString(getVisszaigazolasCim());

    Naploz(QStringLiteral("Ár beállítása."));
    // The job's price becomes the letter's price. The way back exists too: BitBtn1Click writes the
    // price, currency and payment terms of the letter into the job.
    v("kitotal")->SetAsFloat(tn("ear"));
    v("szamlaegyseg")->SetAsInteger(int(tn("tas_szamlaegyseg")));
    v("dev")->SetAsString(t("dev"));
    if (IsNyomdaIn({431, 5060}))
        for (const char* n : {"kimuv", "kianyag", "kialv", "kiegyeb"})
            v(n)->SetAsFloat(tn(n));
    // Starts with a single price. If the user switches to the split price, registration computes
    // the total from the partial amounts.
    v("bontottar")->SetAsBoolean(false);
    v("diszpok")->SetAsBoolean(false);

    Naploz(QStringLiteral("Tag, fizetés, kelt, csomagolás."));
    v("ltag")->SetAsBoolean(true);
    v("fizetes")->SetAsString(Szo(t("fizmod")));
    v("kelt")->SetAsDateTime(Date());
    v("csomagolas")->SetAsString(Szo(t("csomagolas")));
    v("lcsomag")->SetAsBoolean(!v("csomagolas")->AsString().isEmpty());

    Naploz(QStringLiteral("Szállítás."));
    if (IsNyomdaIn({114, 10114}))
        v("szallitas")->SetAsString(Szo(QStringLiteral("Megrendelő szállít")));
    else
        v("szallitas")->SetAsString(
            Szo(TervixCommonTools::CrossTrans(MezoLogikai(Taska, "szallit") ? QStringLiteral("Nyomda")
                                                                           : QStringLiteral("Megrendelő")) +
                u' ' + TervixCommonTools::CrossTrans(QStringLiteral("szállít"))));

    Naploz(QStringLiteral("Imprimálás."));
    if (MezoLogikai(Taska, "imprimalas"))
        v("imprimalas")->SetAsString(FormatDateTime(QStringLiteral("yyyy. mmm dd. hh:nn"), MezoDatum(Taska, "imphatarido")) +
                                     u' ' + t("imptipus"));
    v("lszallitas")->SetAsBoolean(true);

    Naploz(QStringLiteral("Partner és összeg."));
    v("partner")->SetAsInteger(int(tn("partner")));
    // Two unit texts: ft is currency and unit, such as "Ft/db", for the unit price, while ft2 is
    // the currency alone, for amounts that are not per piece.
    v("ft")->SetAsString(t("dev") + u'/' + t("me"));
    v("kime")->SetAsString(t("tas_szamlame"));
    v("ft2")->SetAsString(t("dev"));
    Naploz(QStringLiteral("Anyagleadás."));
    // Without a date the fields stay empty, and the XML then leaves out their rows.
    if (MezoDatum(Taska, "anyagle") > 0)
        v("anyagle")->SetAsString(FormatDateTime(QStringLiteral("yyyy. mmm dd."), MezoDatum(Taska, "anyagle")));
    if (MezoDatum(Taska, "szallitas") > 0)
        v("szallit")->SetAsString((FormatDateTime(QStringLiteral("yyyy. mmm dd."), MezoDatum(Taska, "szallitas")) +
                                   u' ' + t("szallido"))
                                      .trimmed());

    Naploz(QStringLiteral("Partner keresés."));
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(int(tn("partner")));
    // The pointer may be null, or the record may not exist for the given code. The address fields
    // then stay empty and the letter is still made.
    if (p && p->Letezik()) {
        Naploz(QStringLiteral("Cím a partnerből."));
        v("ceg")->SetAsString(p->daCegnev());
        v("varos")->SetAsString(p->daVaros());
        v("utca")->SetAsString(p->daUtca());
        v("isz")->SetAsString(p->daIsz());
        Naploz(QStringLiteral("Számlázási cím a partnerből."));
        v("szamlaceg")->SetAsString(p->daSzamlaCegnev());
        v("szamlavaros")->SetAsString(p->daSzamlaVaros());
        v("szamlautca")->SetAsString(p->daSzamlaUtca());
        v("szamlaisz")->SetAsString(p->daSzamlaIsz());
        v("fax")->SetAsString(Mezo(p, "fax"));
        Naploz(QStringLiteral("Számla cím."));
        // The billing address is switched on as soon as one of its four parts contains something
        // other than blanks.
        v("szamlacim")->SetAsBoolean(!(p->daSzamlaCegnev() + p->daSzamlaVaros() + p->daSzamlaUtca() + p->daSzamlaIsz())
                                          .trimmed()
                                          .isEmpty());
    }

    Naploz(QStringLiteral("Kontakt nyitása."));
    // The query has to be closed and opened again for the new partner to take effect; the list
    // then holds the contacts of this partner alone.
    Nev->Close();
    Nev->ParamByName(QStringLiteral("partner"))->SetAsInteger(int(tn("partner")));
    Nev->Open();
    Naploz(QStringLiteral("Kontakt adatok."));
    // The field beoszt receives the contact's e-mail address, not a post. BitBtn1Click passes it
    // to the sending routine together with the name.
    if (Nev->Locate(QStringLiteral("kod"), int(tn("nev")), {})) {
        v("nev")->SetAsString(Nev->FieldByName(QStringLiteral("nev"))->AsString());
        v("beoszt")->SetAsString(Nev->FieldByName(QStringLiteral("email"))->AsString());
    }
    // The greeting is set a second time on purpose: when SetSablon made it, the contact's name was
    // not yet in the head, so the place of the name was filled with nothing.
    v("megszolit")->SetAsString(TervixLevel::NevBehelyettesites(
        vanSablon ? Levelsablon->FieldByName(QStringLiteral("megszolitas"))->AsString() : QString(),
        v("nev")->AsString()));

    Naploz(QStringLiteral("Termékdíj és számlázandó."));
    // A product fee weight below 1 counts as not given, and the weight of the work takes its
    // place. The next line treats the invoicing quantity by the same rule.
    v("tdkg")->SetAsFloat(tn("tdsuly") >= 1 ? tn("tdsuly") : mn("suly"));
    v("nettodb")->SetAsFloat(szamlazni >= 1 ? szamlazni : munkaPld);
    Naploz(QStringLiteral("ÁFA, ár, cégkód."));
    v("afa")->SetAsInteger(int(tn("afa")));
    v("tdar")->SetAsFloat(tn("td"));
    v("cegkod")->SetAsInteger(int(tn("ceg")));

    Naploz(QStringLiteral("Altétel adathalmazok létrehozása."));
    Levelal->EmptyDataSet();
    levelar->EmptyDataSet();
    Naploz(QStringLiteral("Tag nyitása."));
    std::unique_ptr<TTervixQuery> tag(
        CreateTervixQuery(nullptr, QStringLiteral("select * from tag where munka = :munka order by kod")));
    tag->ParamByName(QStringLiteral("munka"))->SetAsInteger(int(mn("kod")));
    tag->Open();
    // The memo is gathered in a local text, starting from the template's memo, and written back
    // once after the loop.
    QString memo = v("memo")->AsString();
    for (tag->First(); !tag->Eof(); tag->Next()) {
        Naploz(QStringLiteral("Altétel rekord létrehozása."));
        Levelal->Append();
        Naploz(QStringLiteral("Alapadatok beírása."));
        TagSor(tag.get(), Levelal, true, true);
        Levelal->Post();
        // The row is posted before the hook runs, so Levelal is not in the middle of an insert if
        // the hook adds or changes rows.
        Naploz(QStringLiteral("Technológiai kiegészítés."));
        if (TagSzerkesztoHooks.TechnologiaLevelTetelekProc)
            TagSzerkesztoHooks.TechnologiaLevelTetelekProc(tag.get(), Levelal);
        const int tech = int(MezoSzam(tag.get(), "techkod"));
        // For these three technologies the details go into the memo, one paragraph per part,
        // headed by its type. The hook gets the form's translator so that its words follow the
        // letter's language; an empty answer adds no paragraph.
        if ((tech == 40 || tech == 42 || tech == 43) && KalkulacioHooks.TekercsesInfokLevelreProc) {
            const QString info =
                KalkulacioHooks.TekercsesInfokLevelreProc(tag.get(), munkaPld, [this](const QString& be) { return Szo(be); },
                                          int(mn("mun_hegeszteskod")), int(mn("mun_termektipus")));
            if (!info.isEmpty())
                memo += QStringLiteral("<P>") + Szo(TagTipus(tag.get())) + info + QStringLiteral("</P>");
        }
    }
    v("memo")->SetAsString(memo);
    if (TagSzerkesztoHooks.KTablaLevelTetelekProc)
        TagSzerkesztoHooks.KTablaLevelTetelekProc(int(mn("kod")), Levelal);

    Naploz(QStringLiteral("Táska számla adatok felmásolása."));
    // A job without an invoice dataset, or with a closed one, gives a letter without price rows.
    if (Szamla && Szamla->Active())
        for (Szamla->First(); !Szamla->Eof(); Szamla->Next()) {
            levelar->Append();
            auto a = [this](const char* n) { return levelar->FieldByName(QLatin1String(n)); };
            a("nev")->SetAsString(Szo(Mezo(Szamla, "nev")));
            a("ear")->SetAsFloat(MezoSzam(Szamla, "netto"));
            a("me")->SetAsString(Mezo(Szamla, "dev") + u'/' + Mezo(Szamla, "me"));
            a("db")->SetAsFloat(MezoSzam(Szamla, "db"));
            a("afa")->SetAsInteger(int(MezoSzam(Szamla, "afa")));
            levelar->Post();
        }
    Naploz(QStringLiteral("Kész."));
    return true;
}

// Discards the part rows and builds them again from the work, merging parts that agree in type,
// colours, paper and other details. Two such parts of 16 and 32 pages become one row with "48
// oldal". Changes made by hand to the rows are lost, hence the question.
void TVisszaForm::cxButton3Click()
{
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban felülírja a meglévő tagokat?")))
        return;
    // Keeps the grid from following the many cursor moves below; the controls are released when
    // the object goes out of scope, on an early exit too.
    const TDisableControls tiltas(Levelal);
    Levelal->EmptyDataSet();
    std::unique_ptr<TTervixQuery> tag(
        CreateTervixQuery(nullptr, QStringLiteral("select * from tag where munka = :munka order by kod")));
    tag->ParamByName(QStringLiteral("munka"))->SetAsInteger(int(MezoSzam(Munka, "kod")));
    tag->Open();
    // The translated word for "none" counts as an empty type in the comparison, so such parts can
    // merge with parts that have no type.
    const QString nincs = Szo(QStringLiteral("Nincs"));
    TClientDataSet uj;
    // A scratch dataset of the same structure. Because the candidate takes the same form as the
    // finished rows, one function can make the comparison key of both.
    uj.CopyStructure(Levelal);
    uj.CreateDataSet();
    for (tag->First(); !tag->Eof(); tag->Next()) {
        // The part's row as it would be on its own.
        uj.EmptyDataSet();
        uj.Append();
        TagSor(tag.get(), &uj, false, false);
        uj.Post();
        // The key of a row: type, colours, paper and other details, without outer blanks. The page
        // text is left out on purpose, since it is the value being added up.
        auto kulcs = [&nincs](TDataSet* d) {
            QString tipus = d->FieldByName(QStringLiteral("tipus"))->AsString().trimmed();
            if (tipus == nincs)
                tipus.clear();
            QStringList k{tipus};
            for (const char* n : {"szin", "papir", "egyeb"})
                k << d->FieldByName(QLatin1String(n))->AsString().trimmed();
            return k;
        };
        const QStringList keresett = kulcs(&uj);
        const int oldalszam = int(MezoSzam(tag.get(), "oldal"));
        bool megvan = false;
        // Searches the rows made so far. On a match the loop stops with the cursor on that row,
        // which the editing below relies on.
        for (Levelal->First(); !Levelal->Eof(); Levelal->Next())
            if (kulcs(Levelal) == keresett) {
                megvan = true;
                break;
            }
        if (megvan) {
            Levelal->Edit();
            // The sum is taken from the numeric field, and the printed text is made anew from it:
            // 16 + 32 is stored as 48 and shown as "48 oldal".
            const int osszes = Levelal->FieldByName(QStringLiteral("oldalszam"))->AsInteger() + oldalszam;
            Levelal->FieldByName(QStringLiteral("oldalszam"))->SetAsInteger(osszes);
            Levelal->FieldByName(QStringLiteral("oldal"))->SetAsString(QString::number(osszes) + u' ' + OldalSzo);
        } else {
            Levelal->Append();
            for (const char* n : {"tipus", "oldal", "szin", "papir", "egyeb"})
                Levelal->FieldByName(QLatin1String(n))->SetAsString(uj.FieldByName(QLatin1String(n))->AsString());
            Levelal->FieldByName(QStringLiteral("kod"))->SetAsInteger(int(MezoSzam(Munka, "kod")));
            // The page number is stored with a new row, since a later equal part adds to it.
            Levelal->FieldByName(QStringLiteral("oldalszam"))->SetAsInteger(oldalszam);
        }
        Levelal->Post();
        if (TagSzerkesztoHooks.TechnologiaLevelTetelekProc)
            TagSzerkesztoHooks.TechnologiaLevelTetelekProc(tag.get(), Levelal);
    }
}

// Gives the HTML table of the job's deliveries, or an empty text when the hook is missing or
// supplies no open dataset with rows. The three headings come from the template through SetSablon.
QString TVisszaForm::GetDiszpoTabla()
{
    TDataSet* d = DispatchHooks.TaskaDiszpoProc ? DispatchHooks.TaskaDiszpoProc() : nullptr;
    if (!d || !d->Active() || d->RecordCount() == 0)
        return QString();
    return dmSablonLevel::DiszpoTablaHTML(d, false, DatumSzo, CimSzo, PeldanySzo);
}

// Brings the stored HTML into line with the diszpok switch: the delivery table when it is on,
// empty when it is off. It runs right before the preview and before registration, so that the
// table reflects the deliveries as they are at that moment.
void TVisszaForm::SetHtmlMezo()
{
    if (Vissza->State() == dsBrowse)
        Vissza->Edit();
    Vissza->FieldByName(QStringLiteral("htmlszoveg"))
        ->SetAsString(Vissza->FieldByName(QStringLiteral("diszpok"))->AsBoolean()
                          ? QStringLiteral("\r") + GetDiszpoTabla()
                          : QString());
}

// Shows the letter from the datasets in memory, so it can be looked at before it is registered.
// The HTML field has to be refreshed first, or the preview would show an earlier delivery table.
void TVisszaForm::BitBtn18Click()
{
    SetHtmlMezo();
    TTervixLevel l;
    VisszaigazoloLevel::VisszaigazoloLevelHTML(l, Vissza, Levelal, levelar);
    HtmlEditor::HTMLMegtekintes(l.Text(), QString());
}

// Queues the stored letter for the portal. The identifier contains the letter's code, for example
// "taskalevel-57". The leading :: is needed because inside the class the member Vissza hides the
// namespace of the same name.
void TVisszaForm::SaveLeveltoXml(int szam)
{
    const QString cim = (PortalHooks.QWXmlSzolgaltatasCimProc ? PortalHooks.QWXmlSzolgaltatasCimProc() : QString()) +
                        QStringLiteral("/updatetaskalevel");
    ::Vissza::XmlDirektKuldesRogzites(cim, ::Vissza::TaskalevelXml(szam),
                                    QStringLiteral("taskalevel-") + QString::number(szam));
}

// Registers the letter and returns its code, or 0 when the user declines the question. The order
// matters: the letter is stored and committed first, since viewing, sending and the XML are given
// only its code; the job is updated last.
int TVisszaForm::BitBtn1Click(int Tag)
{
    // Opens the three target tables again without rows, so that nothing remains in them from an
    // earlier registration.
    for (TTervixQuery* q : {visszafo, visszaal, vlevelar}) {
        q->Close();
        q->Open();
    }
    if (TervixCommonTools::UserParams.IktatasRakerdez &&
        !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban iktatja a visszaigazolást?")))
        return 0;
    // Has to come before the post, because it may put the head back into edit state and writes one
    // of the fields that are copied below.
    SetHtmlMezo();
    if (Vissza->State() != dsBrowse)
        Vissza->Post();

    int kod = 0;
    {
        // The head, its parts and its prices are one registration.
        TPgTransaction tr(DefaultPgConnection());
        // The copy leaves out kod, so that the new head keeps its own key and does not take over
        // the one of the record in memory.
        visszafo->Append();
        TervixUtils::MezokMasolasa(Vissza, visszafo, QStringLiteral("kod"), false);
        // With a split price the typed total is replaced by the sum of the three parts: 100, 50
        // and 25 are stored as 175.
        if (visszafo->FieldByName(QStringLiteral("bontottar"))->AsBoolean())
            visszafo->FieldByName(QStringLiteral("kitotal"))
                ->SetAsFloat(visszafo->FieldByName(QStringLiteral("kimuv"))->AsFloat() +
                             visszafo->FieldByName(QStringLiteral("kianyag"))->AsFloat() +
                             visszafo->FieldByName(QStringLiteral("kialv"))->AsFloat());
        // Read from the appended record before it is posted, so the key must already be filled in
        // by then. The rows below and the return value depend on it.
        kod = visszafo->FieldByName(QStringLiteral("kod"))->AsInteger();
        visszafo->Post();
        // Copies a row dataset into its table. Neither key is taken over: id belongs to the new
        // record, and kod in memory is the code of the work or empty, so it is set to the code of
        // the letter that has just been stored.
        auto sorok = [kod](TDataSet* forras, TTervixQuery* cel) {
            for (forras->First(); !forras->Eof(); forras->Next()) {
                cel->Append();
                TervixUtils::MezokMasolasa(forras, cel, QStringLiteral("id;kod"), false);
                cel->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
                cel->Post();
            }
        };
        sorok(Levelal, visszaal);
        sorok(levelar, vlevelar);
        // An exception before this point leaves the block without a commit, so head, parts and
        // prices are confirmed together.
        tr.Commit();
    }

    auto fej = [this](const char* n) { return Vissza->FieldByName(QLatin1String(n))->AsString(); };
    // The house 237 gets the letter on screen whichever button was pressed. Elsewhere it is sent
    // for 0, and 1 does neither.
    if (TervixCommonTools::IsNyomda(237))
        VisszaigazoloLevel::VisszaigazoloLevelMegtekintes(kod);
    else if (Tag == 0)
        VisszaigazoloLevel::VisszaigazoloLevelKuldes(kod, Vissza->FieldByName(QStringLiteral("partner"))->AsInteger(),
                                                     fej("nev"), fej("beoszt"), fej("targy"));
    if (PortalHooks.PortalKapcsolatProc && PortalHooks.PortalKapcsolatProc())
        SaveLeveltoXml(kod);

    // Carries payment terms, price and currency back to the job. The job is left in edit state and
    // not posted here, so saving it is up to the caller.
    if (Taska) {
        if (Taska->State() == dsBrowse)
            Taska->Edit();
        Taska->FieldByName(QStringLiteral("fizmod"))->SetAsString(fej("fizetes"));
        Taska->FieldByName(QStringLiteral("ear"))->SetAsFloat(Vissza->FieldByName(QStringLiteral("kitotal"))->AsFloat());
        Taska->FieldByName(QStringLiteral("dev"))->SetAsString(fej("dev"));
    }
    // The caller can tell from the result whether the letter was registered without sending
    // (mrYes) or by the sending button (mrOk).
    SetModalResult(Tag == 1 ? mrYes : mrOk);
    return kod;
}

// Qt delivers a show event each time the window appears. The flag limits the preparation to the
// first one; a repetition would overwrite a signature the user has changed in the meantime.
void TVisszaForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    if (!FMegmutatva) {
        FMegmutatva = true;
        FormShow();
    }
}

// Prepares the form for the letter it holds: contacts of the partner, templates, dictionary,
// currencies, and the current user as signer. It reads the partner and name from the head, so the
// letter has to be loaded or created before the form is shown.
void TVisszaForm::FormShow()
{
    if (KalkulacioHooks.TechKontrollerForditoProc)
        KalkulacioHooks.TechKontrollerForditoProc([this](const QString& be) { return Szo(be); });
    auto v = [this](const char* n) { return Vissza->FieldByName(QLatin1String(n)); };
    Nev->Close();
    Nev->ParamByName(QStringLiteral("partner"))->SetAsInteger(v("partner")->AsInteger());
    Nev->Open();
    Nev->Locate(QStringLiteral("nev"), v("nev")->AsString(), {});
    if (!Levelsablon->Active())
        Levelsablon->Open();
    szotaral->Close();
    szotaral->Open();
    lcLapok->setCurrentWidget(lgFizetes);
    Devizak->Close();
    Devizak->Open();
    QStringList devizak;
    for (Devizak->First(); !Devizak->Eof(); Devizak->Next())
        devizak << Devizak->FieldByName(QStringLiteral("dev"))->AsString();
    // The cast gives null when the currency editor is missing or is of another kind; the list is
    // then not filled.
    if (auto* dev = qobject_cast<TcxComboBox*>(Szerkeszto(QStringLiteral("dev"))))
        dev->SetItems(devizak);
    // Without a record there is nothing to sign. After CreateLevel the head is still in insert
    // state, so the step into edit state concerns a letter that was already posted.
    if (Vissza->IsEmpty())
        return;
    if (Vissza->State() == dsBrowse)
        Vissza->Edit();
    const TervixCommonTools::TCurUserData& u = TervixCommonTools::CurUserData;
    v("usernev")->SetAsString(u.nev);
    v("alanev")->SetAsString(Szo(u.nev));
    v("alabeoszt")->SetAsString(Szo(u.beosztas));
    v("userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
}

// Takes over a contact: the name, the e-mail address into beoszt, and a greeting made anew from
// the template. A greeting changed by hand is replaced. An unknown code changes nothing.
void TVisszaForm::DBLookupComboBox1Click(int NevKod)
{
    if (!Nev->Active() || !Nev->Locate(QStringLiteral("kod"), NevKod, {}))
        return;
    if (Vissza->State() == dsBrowse)
        Vissza->Edit();
    const QString nev = Nev->FieldByName(QStringLiteral("nev"))->AsString();
    Vissza->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
    Vissza->FieldByName(QStringLiteral("beoszt"))->SetAsString(Nev->FieldByName(QStringLiteral("email"))->AsString());
    const QString minta = Levelsablon->Active() && !Levelsablon->IsEmpty()
                              ? Levelsablon->FieldByName(QStringLiteral("megszolitas"))->AsString()
                              : QString();
    Vissza->FieldByName(QStringLiteral("megszolit"))->SetAsString(TervixLevel::NevBehelyettesites(minta, nev));
}

// Appends the job's four instruction texts to the memo, each with its heading. They are stored as
// RTF and converted to plain text; empty ones are skipped. Pressing the button again appends them
// once more.
void TVisszaForm::BitBtn4Click()
{
    if (Vissza->State() == dsBrowse)
        Vissza->Edit();
    TField* memo = Vissza->FieldByName(QStringLiteral("memo"));
    const std::pair<const char*, QString> utasitasok[] = {
        {"elomemo", QStringLiteral("Előkészítés: ")},
        {"nyommemo", QStringLiteral("Nyomás: ")},
        {"kotmemo", TervixCommonTools::KoteszetFelirat + QStringLiteral(": ")},
        {"alvmemo", QStringLiteral("Alvállalkozó: ")}};
    for (const auto& [mezo, elotag] : utasitasok) {
        const QString rtf = Mezo(Taska, mezo);
        if (rtf.isEmpty())
            continue;
        QString szoveg;
        TervixTaskaData::RTFToPlainText(rtf, false, szoveg);
        QString m = memo->AsString();
        // Every text ends with a carriage return and a further one is put before the next, so two
        // instructions are separated by an empty line: "A\r" followed by B becomes "A\r\rB\r".
        if (!m.isEmpty())
            m += u'\r';
        memo->SetAsString(m + elotag + szoveg + u'\r');
    }
}

int TVisszaForm::TervixTaskaBtn1GetTaskaszam() const
{
    return Vissza->FieldByName(QStringLiteral("taskaszam"))->AsInteger();
}

// Drops an unfinished head. After a registration the head is already posted and there is nothing
// to cancel. The lookup queries are closed as well, and the base class has the last word on how
// the form closes.
void TVisszaForm::DoClose(TCloseAction& Action)
{
    Levelal->Close();
    levelar->Close();
    if (Vissza->State() != dsBrowse)
        Vissza->Cancel();
    Nev->Close();
    Levelsablon->Close();
    szotaral->Close();
    TTervixDevExForm::DoClose(Action);
}

// Adding a part is left to the hook, which receives the part rows and the code of the work.
// Without a hook the button does nothing.
void TVisszaForm::SpeedButton1Click()
{
    if (QuotesHooks.UjTagProc)
        QuotesHooks.UjTagProc(Levelal, int(MezoSzam(Munka, "kod")));
}

void TVisszaForm::SpeedButton2Click()
{
    // The contact the list stands on is passed to the dialog as its starting point, 0 meaning
    // none.
    int nevKod = Nev->Active() && !Nev->IsEmpty() ? Nev->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    PartnerSzolgaltatas::KapcsolattartoValasztas(Vissza->FieldByName(QStringLiteral("partner"))->AsInteger(), nevKod,
                                                 QString(), QString());
    // The dialog may have changed the contacts, so the list is read again for the same partner.
    // The cursor then returns to the name in the letter; the letter itself is not altered.
    Nev->Close();
    Nev->Open();
    Nev->Locate(QStringLiteral("nev"), Vissza->FieldByName(QStringLiteral("nev"))->AsString(), {});
}

void TVisszaForm::SpeedButton3Click()
{
    if (Levelal->Active() && !Levelal->IsEmpty())
        Levelal->Delete();
}

// Button 0 replaces the signer with a chosen user. The other button skips that block, so the two
// empty texts clear the signature. Cancelling the choice returns before the head is put into edit
// state.
void TVisszaForm::cxDBButtonEdit1PropertiesButtonClick(int AButtonIndex)
{
    QString nev, beosztas;
    if (AButtonIndex == 0) {
        // The choice starts from the user who is logged in; the hook changes the code to the
        // chosen one.
        int kod = TervixCommonTools::AktUserKod;
        if (!JobbagHooks.FelhasznaloValasztasProc || !JobbagHooks.FelhasznaloValasztasProc(kod))
            return;
        TTervixUserData* u = TervixCommonTools::GetUserData(kod);
        if (!u)
            return;
        nev = Szo(u->daNev());
        beosztas = Szo(u->daBeosztas());
    }
    if (Vissza->State() == dsBrowse)
        Vissza->Edit();
    Vissza->FieldByName(QStringLiteral("alanev"))->SetAsString(nev);
    Vissza->FieldByName(QStringLiteral("alabeoszt"))->SetAsString(beosztas);
}

// Posts a price row still being typed when the focus leaves the grid, so that preview and
// registration find it finished.
void TVisszaForm::cxGrid2Exit()
{
    if (levelar->State() == dsEdit || levelar->State() == dsInsert)
        levelar->Post();
}

void TVisszaForm::BitBtn20Click()
{
    try {
        if (levelar->Active() && !levelar->IsEmpty())
            levelar->Delete();
    } catch (const std::exception&) {
        // Nothing to delete is no error here.
    }
}

// Opens the opening and closing text of the letter in an HTML editor supplied by a hook. If the
// hook returns false, both texts are put back, since it works on the head itself and may have
// changed them already.
void TVisszaForm::Button2Click()
{
    if (Vissza->State() == dsBrowse)
        Vissza->Edit();
    TField* fej = Vissza->FieldByName(QStringLiteral("fej"));
    TField* vege = Vissza->FieldByName(QStringLiteral("vege"));
    const QString regiFej = fej->AsString(), regiVege = vege->AsString();
    const bool van = Levelsablon->Active() && !Levelsablon->IsEmpty();
    auto sab = [this, van](const char* n) {
        return van ? Levelsablon->FieldByName(QLatin1String(n))->AsString() : QString();
    };
    if (QuotesHooks.Level2HTMLMegnyitasProc &&
        QuotesHooks.Level2HTMLMegnyitasProc(Vissza, sab("levstart"), sab("levend")))
        return;
    fej->SetAsString(regiFej);
    vege->SetAsString(regiVege);
}

// The captions are made at each opening, so they follow the current price and rate. Without a
// stored rate it is 0 and the euro lines show placeholders; without a stored date, today's is
// shown. The loop relies on getting six captions.
void TVisszaForm::dxBarPopupMenu1Popup()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    const QStringList f = ::Vissza::ArTippFeliratok(MezoSzam(Munka, "ear"), MezoSzam(Munka, "total"),
                                                    o->ReadFloat(QStringLiteral("adm.arfolyam"), 0),
                                                    o->ReadDate(QStringLiteral("adm.arfolyamd"), Date()));
    for (int i = 0; i < 6; ++i)
        dxArGombok[i]->SetCaption(f[i]);
}

// Takes over the stored rate of the chosen currency. If the currency is not in the table, the
// previous rate stays.
void TVisszaForm::DevValasztas()
{
    const QString dev = Vissza->FieldByName(QStringLiteral("dev"))->AsString();
    if (!Devizak->Active() || !Devizak->Locate(QStringLiteral("dev"), dev, {}))
        return;
    if (Vissza->State() == dsBrowse)
        Vissza->Edit();
    Vissza->FieldByName(QStringLiteral("kiarfolyam"))
        ->SetAsFloat(Devizak->FieldByName(QStringLiteral("arfolyam"))->AsFloat());
}
