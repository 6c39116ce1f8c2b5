/*
 * Provides the common bodies of three windows: the list of properties, the editor of one property
 * and the list of places where a property is used. The list window shows ql, opens the chosen row
 * in q_props for each operation, hands it to a hook of the derived class and then closes it and
 * reloads. The editor's Futtatas takes a query already opened by its caller, appends or edits a
 * row, fills the controls and shows the window; Elfogadas checks the input and posts. What differs
 * between the families comes from the structures given to the constructors and from hooks such as
 * Szerkesztes, Elokeszites and TovabbiMezok.
 */
#include "tvetulajdonsagalap.h"

#include "base/kxdstools.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "customfields/tvekodnevalap.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/layoutcontrol.h"
#include "customfields/mezorovid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QScopeGuard>
#include <QVBoxLayout>

using frmTervixMsgDialog::TervixShowMessage;

namespace {

using MezoRovid::kod;

// A caller that passes oElem gets the layout item around the button, through which the button can
// be enabled and disabled later.
TButton* Gomb(TLayoutGroup* aHely, const char* aNev, const QString& aFelirat, TLayoutAlignHorz aIgazitas = ahClient,
              TLayoutItem** oElem = nullptr)
{
    auto* b = new TButton(aFelirat);
    b->setObjectName(QString::fromLatin1(aNev));
    TLayoutItem* li = aHely->AddItem(b, QString(), aIgazitas);
    if (oElem)
        *oElem = li;
    return b;
}

// A group in aHely, framed and titled aKeret unless that is empty.
TLayoutGroup* Keretben(TLayoutGroup* aHely, const QString& aKeret)
{
    // Without a title the group itself is returned, so callers add their controls to the result in
    // the same way with or without a frame.
    if (aKeret.isEmpty())
        return aHely;
    auto* keret = new QGroupBox(aKeret);
    // The group box needs a Qt layout of its own to hold the inner group; adding belso to it also
    // makes the frame its parent.
    auto* belso = new TLayoutGroup(ldVertical);
    (new QVBoxLayout(keret))->addWidget(belso);
    aHely->AddItem(keret);
    return belso;
}

}  // namespace

// The combo shows the nev field but its value is the aKulcs field of the chosen row. aForras may
// still be without a dataset here, as the type list of the property editor is.
TcxLookupComboBox* ListaLookup(const char* aNev, TDataSource* aForras, const QString& aKulcs)
{
    auto* c = new TcxLookupComboBox();
    c->setObjectName(QString::fromLatin1(aNev));
    c->SetListSource(aForras);
    c->SetKeyFieldNames(aKulcs);
    c->SetListFieldNames(QStringLiteral("nev"));
    c->SetDropDownListStyle(lsFixedList);
    return c;
}

QVariant LookupErtek(const TcxLookupComboBox* aCombo)
{
    const QVariant v = aCombo->EditValue();
    // An invalid value, a NULL and an empty text all become an invalid QVariant, so callers need
    // only isValid. A zero is kept, because its text "0" is not empty.
    return (v.isValid() && !VarIsNull(v) && !v.toString().isEmpty()) ? v : QVariant();
}

// --- TTulajdonsagListaAlap ----------------------------------------------------------------------

TTulajdonsagListaAlap::TTulajdonsagListaAlap(QObject* AOwner, const TTulajdonsagListaCsalad& aCsalad)
    : TTervixDevExForm(AOwner), FCsalad(aCsalad)
{
    setObjectName(QString::fromLatin1(FCsalad.AblakNev));
    SetCaption(FCsalad.Felirat);
    SetPosition(poScreenCenter);
    resize(FCsalad.Meret);
    dxLayoutControl1 = AblakElrendezes(this);
    // Only prepared here: the parameter tabla has to be set and the query opened before the
    // category combo has anything to offer.
    q_kateg = CreateTervixQuery(this, QStringLiteral("select * from ") + FCsalad.KategoriaTabla +
                                          QStringLiteral(" where tabla = :tabla order by nev"));
    ql = CreateTervixQuery(this, QString());
    q_props = CreateTervixQuery(this, QStringLiteral(" select * from ") + FCsalad.TulajdonsagTabla + QStringLiteral(" where  kod = :kod "),
                                true, kod);
    q_props->SetDefaultValues(true);
    dso_kateg = new TDataSource(this);
    dso_kateg->SetDataSet(q_kateg);
    dso_ql = new TDataSource(this);
    dso_ql->SetDataSet(ql);

    FSzuro = dxLayoutControl1->AddGroup(ldHorizontal);
    FKategoriaJelolo = new QCheckBox(QStringLiteral("Kategória"));
    FSzuro->AddItem(FKategoriaJelolo, QString(), ahLeft);
    dbluc_kateg = ListaLookup("dbluc_kateg", dso_kateg, kod);
    dbluc_kateg->SetShowHeader(false);
    FSzuro->AddItem(dbluc_kateg);
    FKategoriaGomb = Gomb(FSzuro, FCsalad.KategoriaGombNev, QStringLiteral(".."), ahLeft);
    FKategoriaGomb->setToolTip(QStringLiteral("Kategóriák módosítása"));
    FFrissitesGomb = Gomb(FSzuro, FCsalad.FrissitesGombNev, QStringLiteral("Tulajdonságok lekérdezése"), ahRight);

    FRacs = new TcxGrid();
    FRacs->setObjectName(QString::fromLatin1(FCsalad.RacsNev));
    TGridColumns oszlopok;
    // Sorting and filtering by column are off, so the grid shows the rows in the order in which
    // the query returns them.
    for (const auto& o : FCsalad.Oszlopok)
        oszlopok.push_back({.FieldName = o.first, .Caption = o.second, .Sorting = false, .Filtering = false});
    FNezet = CreateGridView(FRacs, QString::fromLatin1(FCsalad.NezetNev), dso_ql, oszlopok,
                            {.GroupByBox = true, .Editing = false, .Deleting = false});
    Keretben(dxLayoutControl1->Root(), FCsalad.RacsKeret)->AddItem(FRacs);

    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal);
    b_uj = Gomb(gg, "b_uj", QStringLiteral("Új"));
    b_mod = Gomb(gg, "b_mod", QStringLiteral("Módosítás"));
    b_torol = Gomb(gg, "b_torol", QStringLiteral("Törlés"));
    FListaGomb = Gomb(gg, FCsalad.ListaGombNev, QStringLiteral("Lista értékei"), ahClient, &FListaElem);
    if (FCsalad.HasznalatGombNev) {
        FHasznalatGomb = Gomb(gg, FCsalad.HasznalatGombNev, QStringLiteral("Használat?"));
        FHasznalatGomb->setToolTip(QStringLiteral("Ez a tulajdonság hol van használatban?"));
        connect(FHasznalatGomb, &QPushButton::clicked, this, [this] { HasznalatMegtekintese(); });
    }
    const QString mozgatok[] = {QStringLiteral("Tétel előre"), QStringLiteral("Tétel fel"), QStringLiteral("Tétel le"),
                                QStringLiteral("Tétel hátra")};
    // The index ties together the name, caption, direction and layout item of a button: 0 is
    // "Tétel előre" with -2, 3 is "Tétel hátra" with 2. A change in one array has to be made in
    // the others too.
    const int iranyok[] = {-2, -1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        FMozgatoGombok[i] = Gomb(gg, FCsalad.MozgatoGombNevek[i], mozgatok[i], ahClient, &FMozgatoElemek[i]);
        // The direction is copied into the lambda, since iranyok is gone by the time of a click.
        connect(FMozgatoGombok[i], &QPushButton::clicked, this, [this, irany = iranyok[i]] { Mozgatas(irany); });
    }
    b_bezar = Gomb(gg, "b_bezar", QStringLiteral("Bezárás"));

    connect(FFrissitesGomb, &QPushButton::clicked, this, [this] { Frissites(-1); });
    connect(FKategoriaGomb, &QPushButton::clicked, this, [this] { Kategoriak(); });
    connect(b_uj, &QPushButton::clicked, this, [this] { b_ujClick(); });
    connect(b_mod, &QPushButton::clicked, this, [this] { b_modClick(); });
    connect(b_torol, &QPushButton::clicked, this, [this] { b_torolClick(); });
    connect(FListaGomb, &QPushButton::clicked, this, [this] { ListaErtekei(); });
    connect(b_bezar, &QPushButton::clicked, this, [this] { SetModalResult(mrClose); });
    // Whether "Lista értékei" is available depends on the type of the current row, so it is
    // decided again whenever the cursor moves.
    ql->AfterScroll = [this](TDataSet*) { GombokAllapota(); };
    FNezet->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                    Qt::KeyboardModifiers, bool&) { DuplaKattintas(); };
}

TTulajdonsagListaAlap::~TTulajdonsagListaAlap() = default;

int TTulajdonsagListaAlap::AktualisKod() const { return ListaAktualisKod(ql); }

int TTulajdonsagListaAlap::KategoriaKod() const
{
    const QVariant k = LookupErtek(dbluc_kateg);
    // 0 stands for no chosen category.
    return k.isValid() ? k.toInt() : 0;
}

void TTulajdonsagListaAlap::Frissites(int aKod)
{
    // Asked again at each reload, as the answer of Rendezheto may differ from the one before.
    for (TLayoutItem* li : FMozgatoElemek)
        li->SetEnabled(Rendezheto());
    // Read before Close, after which there is no current row to return to.
    const int elozo = AktualisKod();
    ql->Close();
    // The family sets up the query here, while ql is closed; the Open below then runs it.
    ListaLekerdezes();
    // Skipped when ql has its fields already, so they are not prepared twice.
    if (!ql->HasFields())
        MezokElokeszitese();
    ql->Open();
    // The display settings are applied after Open, when the fields are there, and again at each
    // reload.
    kxdstools::SetNumericFieldsFormat(ql, {}, QString());
    kxdstools::SetBooleanFieldsDisplay(ql, {}, QStringLiteral("igen;nem"));
    ListaKulcsMegtartasa(ql, elozo, aKod);
    // Called directly too, so the button is right even if the repositioning raised no AfterScroll,
    // as with an empty list.
    GombokAllapota();
}

void TTulajdonsagListaAlap::GombokAllapota()
{
    // The code is tested first, so the type is read only when there is a current row.
    FListaElem->SetEnabled(AktualisKod() >= 0 && ListaTipus(ql->FieldByName(QStringLiteral("tipus"))->AsString()));
}

bool TTulajdonsagListaAlap::AktualisTetelMegnyitasa()
{
    if (AktualisKod() < 0) {
        TervixShowMessage(QStringLiteral("Nincs tulajdonság a listában, amivel a művelet végezhető lenne!"));
        return false;
    }
    // q_props stays open on the row after a true result; the caller has to close it or pass it to
    // a function that does.
    TervixCommonTools::QueryNyitasKotelezo(q_props, {kod}, QStringLiteral("Tulajdonságok"), {AktualisKod()});
    return true;
}

void TTulajdonsagListaAlap::b_ujClick()
{
    // A NULL key matches no row, so q_props opens empty and is ready for an append.
    TervixCommonTools::QueryNyitasParameterekkel(q_props, {kod}, {Null()});
    // Stays -1 unless Szerkesztes gives it the code of the new row, so a cancelled dialog leads to
    // a plain reload, while a new code 42 makes the list go to row 42.
    int uj = -1;
    Szerkesztes(true, uj);
    q_props->Close();
    // Runs after a cancelled dialog too, as the result of Szerkesztes is not looked at.
    SzerkesztesUtan();
    Frissites(uj);
}

void TTulajdonsagListaAlap::b_modClick()
{
    if (!AktualisTetelMegnyitasa())
        return;
    int k = AktualisKod();
    Szerkesztes(false, k);
    q_props->Close();
    SzerkesztesUtan();
    // The edited row needs no naming: it is still current in ql, so Frissites reads its code
    // itself as the previous one.
    Frissites(-1);
}

void TTulajdonsagListaAlap::b_torolClick()
{
    if (!AktualisTetelMegnyitasa())
        return;
    // TulajdonsagTorlese closes q_props on each path, so only the reload is left, and only after a
    // real deletion. The lambda leads to the family's usage window if the property is in use and
    // the user asks for it.
    if (TulajdonsagTorlese(q_props, AktualisKod(), FCsalad.AdatTabla, FCsalad.KodNevTabla, FCsalad.KerdesIkon,
                           [this](int k) { Hasznalat(k); }))
        Frissites(-1);
}

void TTulajdonsagListaAlap::DuplaKattintas()
{
    // On an empty list a double click starts a new property instead.
    if (AktualisKod() >= 0)
        b_modClick();
    else
        b_ujClick();
}

void TTulajdonsagListaAlap::HasznalatMegtekintese()
{
    if (!AktualisTetelMegnyitasa())
        return;
    // The row was opened only as a check with a message for the empty list. The code below comes
    // from ql, which this Close does not touch.
    q_props->Close();
    Hasznalat(AktualisKod());
}

void TTulajdonsagListaAlap::ListaErtekei()
{
    // Same condition as in GombokAllapota, tested again so that a call not coming from the button
    // also gets the message.
    if (AktualisKod() < 0 || !ListaTipus(ql->FieldByName(QStringLiteral("tipus"))->AsString())) {
        TervixShowMessage(QStringLiteral("Csak a lista és választható érték típusnál lehet értékeket megadni!"));
        return;
    }
    KodNevSzerkesztes();
}

void TTulajdonsagListaAlap::Mozgatas(int aIrany)
{
    // Guards the stored order even if the move is started while its button is still enabled from
    // an earlier reload.
    if (!Rendezheto())
        return;
    // Kept so that the reload can go back to the moved row.
    const int k = AktualisKod();
    ListaSorrendIras(ql, q_props, aIrany);
    Frissites(k);
}

// --- TTulajdonsagAblakAlap ----------------------------------------------------------------------

TTulajdonsagAblakAlap::TTulajdonsagAblakAlap(QObject* AOwner, const TTulajdonsagAblakCsalad& aCsalad) : TTervixDevExForm(AOwner)
{
    // The family structure is not stored: whatever is needed from it has to be used up in this
    // constructor.
    setObjectName(QString::fromLatin1(aCsalad.AblakNev));
    SetCaption(QStringLiteral("Tulajdonság szerkesztése"));
    SetPosition(poScreenCenter);
    resize(aCsalad.Meret);
    dxLayoutControl1 = AblakElrendezes(this);
    q_kateg = CreateTervixQuery(this, QStringLiteral(" select * from ") + aCsalad.KategoriaTabla +
                                          QStringLiteral(" where tabla = :tabla order by sorrend, nev "));
    // Gets no dataset here, unlike dso_kateg, so the type combo is empty until one is attached.
    dso_tipus = new TDataSource(this);
    dso_kateg = new TDataSource(this);
    dso_kateg->SetDataSet(q_kateg);
    e_nev = new TcxTextEdit();
    e_nev->setObjectName(QStringLiteral("e_nev"));
    dxLayoutControl1->AddItem(e_nev, QStringLiteral("Név:"));
    FTipus = ListaLookup(aCsalad.TipusNev, dso_tipus, aCsalad.TipusKulcs);
    dxLayoutControl1->AddItem(FTipus, QStringLiteral("Típus:"));
    m_leiras = new TcxMemo();
    dxLayoutControl1->AddItem(m_leiras, QStringLiteral("Leírás:"));
    cb_kotelezo = new QCheckBox(QStringLiteral("Igen"));
    dxLayoutControl1->AddItem(cb_kotelezo, QStringLiteral("Kötelező:"));
    FKategoriaCsoport = Keretben(dxLayoutControl1->Root(), aCsalad.KategoriaKeret);
    TLayoutGroup* ks = FKategoriaCsoport->AddGroup(ldHorizontal);
    FKategoria = ListaLookup(aCsalad.KategoriaNev, dso_kateg, kod);
    ks->AddItem(FKategoria, QStringLiteral("Kategória:"));
    FKategoriaGomb = Gomb(ks, aCsalad.KategoriaGombNev, QStringLiteral(".."), ahLeft);
    FGombSor = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    FOk = Gomb(FGombSor, aCsalad.OkNev, QStringLiteral("OK"));
    FMegsem = Gomb(FGombSor, aCsalad.MegsemNev, QStringLiteral("Mégsem"));
    // Elfogadas closes the window itself and only on success; after a failed check the window
    // stays open with the input kept.
    connect(FOk, &QPushButton::clicked, this, [this] { Elfogadas(); });
    connect(FMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TTulajdonsagAblakAlap::~TTulajdonsagAblakAlap() = default;

// True from the Append in Futtatas until the Post. FRekord has to be set before the first call.
bool TTulajdonsagAblakAlap::Beszurt() const { return FRekord->State() == dsInsert; }

void TTulajdonsagAblakAlap::Kitoltes()
{
    // Fills only the plain fields; the type and category combos are not set here.
    e_nev->SetText(FRekord->FieldByName(QStringLiteral("nev"))->AsString());
    m_leiras->SetText(FRekord->FieldByName(QStringLiteral("leiras"))->AsString());
    cb_kotelezo->setChecked(FRekord->FieldByName(QStringLiteral("kotelezo"))->AsBoolean());
}

void TTulajdonsagAblakAlap::KategoriakMegnyitasa()
{
    // Closed first so that the reopening uses the new table code. FTabla has to be set by then,
    // and Elfogadas needs the query open for its Locate.
    q_kateg->Close();
    q_kateg->ParamByName(QStringLiteral("tabla"))->SetAsString(FTabla);
    q_kateg->Open();
}

bool TTulajdonsagAblakAlap::Elfogadas()
{
    // Spaces alone count as empty, but the name is stored as typed, without trimming.
    if (e_nev->Text().trimmed().isEmpty()) {
        TervixShowMessage(QStringLiteral("Üres név!"));
        return false;
    }
    const QString tipus = LookupErtek(FTipus).toString();
    if (!TipusErvenyes(tipus)) {
        TervixShowMessage(QStringLiteral("Üres vagy érvénytelen típus név!"));
        return false;
    }
    // Only a changed type of an existing row needs the consent of TipusValtas: "str" left as "str"
    // passes without a call, and so does any type of a new row.
    if (!Beszurt() && tipus != FRegiTipus && !TipusValtas(tipus))
        return false;
    const QVariant kateg = LookupErtek(FKategoria);
    // Locate accepts only a category from the opened list, that is, one belonging to FTabla; a
    // code left over from another table is refused.
    if (!kateg.isValid() || !q_kateg->Locate(kod, kateg)) {
        TervixShowMessage(QStringLiteral("Üres vagy érvénytelen kategória név!"));
        return false;
    }
    // The record is written only from here on, after the last check, so a refused input leaves
    // these fields unchanged.
    FRekord->FieldByName(QStringLiteral("nev"))->SetAsString(e_nev->Text());
    FRekord->FieldByName(QStringLiteral("tipus"))->SetAsString(tipus);
    FRekord->FieldByName(QStringLiteral("leiras"))->SetAsString(m_leiras->Text());
    FRekord->FieldByName(QStringLiteral("kateg_kod"))->SetAsInteger(kateg.toInt());
    FRekord->FieldByName(QStringLiteral("kotelezo"))->SetAsBoolean(cb_kotelezo->isChecked());
    // The family's own fields have to be set before Post, while the row can still be written.
    TovabbiMezok();
    const int k = FRekord->FieldByName(kod)->AsInteger();
    FRekord->Post();
    // Assigned after Post, so if Post throws, FTetelKod keeps its earlier value and the window
    // does not report success.
    FTetelKod = k;
    SetModalResult(mrOk);
    return true;
}

bool TTulajdonsagAblakAlap::Futtatas(bool aUj, TTervixQuery* aQuery, int& oKod, const QString& aTabla, int aKategoria)
{
    // The row's pending changes go whatever the outcome.
    const auto visszavonas = qScopeGuard([aQuery] {
        // After an accepted input Post has already ended the edit and nothing happens here; after
        // a cancel or an exception the row is still in edit or insert state and is restored.
        if (aQuery->State() == dsEdit || aQuery->State() == dsInsert)
            aQuery->Cancel();
    });
    FRekord = aQuery;
    // -1 when the caller opened the query without a row, as for a new property.
    FTetelKod = aQuery->IsEmpty() ? -1 : aQuery->FieldByName(kod)->AsInteger();
    if (aUj) {
        FTabla = aTabla;
        aQuery->Append();
        // Starting values of a new row. The order 100 has no control in this window and is posted
        // as it is unless the family changes it; UjRekord runs after the loop and can override any
        // of them.
        const std::pair<const char*, QVariant> alap[] = {
            {"nev", QStringLiteral("?")}, {"kotelezo", false}, {"tipus", QStringLiteral("str")}, {"sorrend", 100}, {"kateg_kod", aKategoria}};
        for (const auto& [mezo, ertek] : alap)
            aQuery->FieldByName(QString::fromLatin1(mezo))->SetAsVariant(ertek);
        UjRekord(aQuery);
    } else {
        // For an existing row aTabla and aKategoria are not used; the table follows from the
        // category stored in the row.
        FTabla = KategoriaTablaja(aQuery->FieldByName(QStringLiteral("kateg_kod"))->AsString());
    }
    // Kept from before the editing, as Elfogadas compares the chosen type with it.
    FRegiTipus = aQuery->FieldByName(QStringLiteral("tipus"))->AsString();
    // FRekord, FTabla and FRegiTipus are set by now and can be used by the hook. A new row is
    // already in insert state here, but an existing one is not yet in edit state.
    Elokeszites(aUj);
    if (!aUj)
        aQuery->Edit();
    Kitoltes();
    if (ShowModal() != mrOk)
        return false;
    // Written only on success, so after a cancel the caller's variable keeps its value.
    oKod = FTetelKod;
    return true;
}

// --- TKotesAblakAlap ----------------------------------------------------------------------------

TKotesAblakAlap::TKotesAblakAlap(QObject* AOwner, const char* aAblakNev, const char* aBezarasNev) : TTervixDevExForm(AOwner)
{
    setObjectName(QString::fromLatin1(aAblakNev));
    SetCaption(QStringLiteral("Az alábbi tételeknél használt a tulajdonság"));
    SetWindowState(wsMaximized);
    dxLayoutControl1 = AblakElrendezes(this);
    // Has neither text nor an Open here; the grid stays empty until the query is given its text
    // and opened.
    q = CreateTervixQuery(this, QString());
    dso_q = new TDataSource(this);
    dso_q->SetDataSet(q);
    g = new TcxGrid();
    g->setObjectName(QStringLiteral("g"));
    // The columns follow the query's fields.
    gv = CreateGridView(g, QStringLiteral("gv"), dso_q, {}, {.GroupByBox = true, .Editing = false, .Deleting = false});
    dxLayoutControl1->AddItem(g);
    FBezaras = Gomb(dxLayoutControl1->AddGroup(ldHorizontal, ahRight), aBezarasNev, QStringLiteral("Bezárás"));
    connect(FBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrClose); });
}

TKotesAblakAlap::~TKotesAblakAlap() = default;
