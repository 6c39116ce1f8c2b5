/*
 * Runs the modal dialog in which a szallit row is created or edited, and saves the result through
 * the functions of ujdiszpo.h. The dataset udDiszpo serves as an edit buffer only: a save reads
 * its values into a map, cancels the dataset and writes the map in a transaction. DiszpoFelvitel
 * and DiszpoSzerkesztes share one form instance and drive it in a fixed order: open the row, set
 * KozbenMentes, DialogusMutatas, ShowModal, DialogusBezaras, then save or cancel. KozbenMentes
 * lets a label button save in the middle of the dialog, and Elotte holds the values against which
 * changes of an existing row are found.
 */
#include "dispatch/instructions/ujdiszpoform.h"

#include "base/kxdstools.h"
#include "dispatch/instructions/diszpoinzert.h"
#include "dispatch/instructions/kotegcimke.h"
#include "dispatch/labels/kotegcimkeselect.h"
#include "dispatch/notes/tervixekaerconsts.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"
#include "ui/tervixcimkecombo.h"

#include <QMenu>

#include <QPointer>
#include <memory>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using TervixNaplo::Naploz;

namespace {

using TervixRovid::Ford;

using TervixRovid::MezoErtek;

// Accepts a missing field and does nothing, so callers can pass the result of FindField unchecked.
// A null value clears the field, and date fields need the conversion from QDateTime to the
// platform's own date type.
void Beallit(TField* f, const QVariant& v)
{
    if (f == nullptr)
        return;
    if (v.isNull())
        f->Clear();
    else if (dynamic_cast<TDateTimeField*>(f) != nullptr)
        f->SetAsDateTime(QDateTimeToDateTime(v.toDateTime()));
    else
        f->SetAsVariant(v);
}

// The parameter is named kod in each query passed here, but it is matched against taska.szam,
// munka.taska or partner.code.
std::unique_ptr<TTervixQuery> Sor(const QString& Sql, int Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    return q;
}

bool Nyomda1Csalad() { return TNyomdaProfil::Aktualis().Csalad1(); }
bool Nyomda431Csalad() { return TNyomdaProfil::Aktualis().Csalad431(); }

// The dialog's columns that a save may write: the row's own, not the key.
bool Irhato(const QString& Mezo) { return Mezo.compare(QLatin1String("kod"), Qt::CaseInsensitive) != 0; }

// The one editor of the program run, freed with the program's forms (before
// the statics it uses go).
QPointer<TUjDiszpoForm> GPeldany;

}  // namespace

// The order of the first calls matters: ListakEsMezok ties the datasets of Adatkeszletek to the
// controls that setupUi creates, so it needs both, and the signal connections need the controls.
TUjDiszpoForm::TUjDiszpoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Adatkeszletek();
    setupUi(this);
    ListakEsMezok();
    MezokLathatosaga();
    connect(btnCimke, &QPushButton::clicked, this, [this] { CimkeGombClick(false); });
    connect(btnGyujtocimke, &QPushButton::clicked, this, [this] { CimkeGombClick(true); });
    connect(btnPartner, &QPushButton::clicked, this, [this] { PartnerClick(); });
    connect(btnCimek, &QPushButton::clicked, this, [this] { CimekClick(); });
    connect(btnUjUzenet, &QPushButton::clicked, this, [this] { UjUzenetClick(); });
    connect(btnRaklapSablon, &QPushButton::clicked, this, [this] { RaklapSablonClick(); });
    auto* termekek = new QMenu(btnTermekek);
    termekek->addAction(L("Mind"), this, [this] { LeirasMindClick(); });
    btnTermekek->setMenu(termekek);
    btnTermekek->setPopupMode(QToolButton::InstantPopup);

    // With mrNone the click alone does not close the dialog; btnOkClick sets mrOk once
    // OkEllenorzes has passed.
    btnOk->SetModalResult(mrNone);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    connect(btnPlusNap, &QPushButton::clicked, this, [this] { DatumNoveles(1); });
    connect(btnPlusHet, &QPushButton::clicked, this, [this] { DatumNoveles(7); });
    connect(btnHataridore, &QPushButton::clicked, this, [this] { HataridoreClick(); });
    connect(btnCikkTorles, &QPushButton::clicked, this, [this] { CikkTorlesClick(); });
    connect(btnAlvallalkozonak, &QPushButton::clicked, this, [this] { AlvallalkozonakClick(); });
    connect(btnMentesAlap, &QPushButton::clicked, this, [this] { MentesAlapClick(); });
    cbRaklapfo->OnExit = [this](QObject*) { MentesAlapLathatosag(); };
    connect(btnMegrendelo, &QPushButton::clicked, this, [this] { MegrendeloClick(); });
    connect(btnElozoAlapjan, &QPushButton::clicked, this, [this] { ElozoAlapjanClick(); });
    connect(btnKalkAlapjan, &QPushButton::clicked, this, [this] { KalkAlapjanClick(); });
    connect(btnHozottAnyag, &QPushButton::clicked, this, [this] { Mezo("megjegyzes", QVariant()); });
    connect(btnLeirasTorles, &QPushButton::clicked, this, [this] { Mezo("memo", QVariant()); });
    connect(btnCimkeTorles, &QPushButton::clicked, this, &TUjDiszpoForm::on_btnCimkeTorles_clicked);
    connect(btnGyujtocimkeTorles, &QPushButton::clicked, this, &TUjDiszpoForm::on_btnGyujtocimkeTorles_clicked);
    connect(btnDiszpoInzert, &QPushButton::clicked, this, &TUjDiszpoForm::on_btnDiszpoInzert_clicked);
    cbTipus->OnEditValueChanged = [this](QObject*) { TipusKenyszerites(); };
    cbCikk->OnClick = [this](QObject*) { CikkValasztas(); };
    edVtsz->OnEditValueChanged = [this](QObject*) { VtszSzin(); };
    edDatum->OnExit = [this](QObject*) { HataridoElhagyas(); };
    edIsz->OnExit = std::bind_front(&TUjDiszpoForm::on_edIsz_Exit, this);
}

// Creates the datasets but opens none of the queries: udDiszpo is opened by Megnyitas, the job
// bag's lists by DialogusMutatas. Only the type list, which lives in memory, is filled here.
void TUjDiszpoForm::Adatkeszletek()
{
    udDiszpo = CreateTervixQuery(this, QStringLiteral("select * from szallit where kod = :kod"), true,
                                 QStringLiteral("kod"));
    // value and copies in the program's formats while not typed into
    kxdstools::SetFieldFormatsOnOpen(udDiszpo, {QStringLiteral("ekaer_ertek=,0.00"), QStringLiteral("pld=,0")});
    dsDiszpo = new TDataSource(this);
    dsDiszpo->setObjectName(QStringLiteral("dsDiszpo"));
    dsDiszpo->SetDataSet(udDiszpo);

    Tipusok = new TClientDataSet(this);
    Tipusok->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    Tipusok->FieldDefs().Add(QStringLiteral("nev"), ftString, 30);
    Tipusok->CreateDataSet();
    const char* tipusnevek[] = {"Teljes", "Rész", "Alvállalkozó", "Műszaki", "Egyéb", "Belső"};
    // The key is the array index plus one, so "Teljes" is 1 and "Alvállalkozó" is 3, the value
    // that TipusKenyszerites, OkEllenorzes and DialogusBezaras test for. Reordering the names
    // would change the meaning of stored rows.
    for (int i = 0; i < 6; ++i) {
        Tipusok->Append();
        Tipusok->FieldByName(QStringLiteral("kod"))->SetAsInteger(i + 1);
        Tipusok->FieldByName(QStringLiteral("nev"))->SetAsString(Ford(tipusnevek[i]));
        Tipusok->Post();
    }
    // Two keys of taska meet here: alvrend.taska is matched with taskaszam, while the parameter is
    // the szam that Taska() returns. The article list below is matched with szam directly.
    Rendelesek = CreateTervixQuery(this, L("select a.kod, a.megnevezes, a.partner, p.company as partnernev from alvrend a"
                                           " left join partner p on p.code = a.partner where a.taska = (select taskaszam from taska"
                                           " where szam = :taska) order by a.kod"));
    Cikkek = CreateTervixQuery(this, L("select * from taskacikkek where taska = :taska order by kod"));
    RaklapCimkek = CreateTervixQuery(this, L("select kod, nev || case when alap then ' (alapértelmezett)' else '' end as"
                                             " nev from etikettraklapfo where x_aktiv order by nev"));
}

// Gives each lookup its list and columns; the stored value is the kod of the chosen row. The data
// sources get the form as parent and are freed with it.
void TUjDiszpoForm::ListakEsMezok()
{
    auto forras = [this](TDataSet* d) {
        auto* s = new TDataSource(this);
        s->SetDataSet(d);
        return s;
    };
    auto lista = [](TcxLookupComboBox* c, TDataSource* s, const QList<TcxLookupListColumn>& Oszlopok) {
        c->SetListSource(s);
        c->SetKeyFieldNames(QStringLiteral("kod"));
        c->SetListColumns(Oszlopok);
        c->SetDropDownListStyle(lsFixedList);
    };
    lista(cbTipus, forras(Tipusok), {{QStringLiteral("nev"), QString()}});
    cbTipus->SetShowHeader(false);
    lista(cbRendeles, forras(Rendelesek), {{QStringLiteral("megnevezes"), QString()}});
    cbRendeles->SetShowHeader(false);
    lista(cbCikk, forras(Cikkek),
          {{QStringLiteral("nev"), L("Megnevezés")}, {QStringLiteral("cikkszam"), L("Cikkszám")},
           {QStringLiteral("db"), L("Mennyiség")}});
    lista(cbRaklapfo, forras(RaklapCimkek), {{QStringLiteral("nev"), QString()}});
    cbRaklapfo->SetShowHeader(false);
    // The box and pallet lists belong to the shared data module; without it these two lookups are
    // left without a list.
    if (GuiAdatmodul) {
        lista(cbDoboz, forras(GuiAdatmodul->Dobozok), {{QStringLiteral("megnevezes"), L("Megnevezés")}});
        lista(cbRaklap, forras(GuiAdatmodul->Raklapok), {{QStringLiteral("megnevezes"), L("Megnevezés")}});
    }
    cbHonnan->SetItems({L("nyomdából"), L("megrendelőtől"), L("alvállalkozótól")});
    cbIrany->SetItems({Ford("KI"), Ford("BE")});
    cbIrany->SetDropDownListStyle(lsFixedList);
    cbMe->SetItems({L("pld"), L("ív")});
    cbValtozhat->SetItems({L("Változhat"), L("Előző alapján"), L("Nem változhat!")});
    cbValtozhat->SetDropDownListStyle(lsFixedList);
    cbFuvar->SetSzuro(QStringLiteral("diszpoauto"));
    // Finds the szallit rows that still use a given vehicle entry.
    cbFuvar->TorlesEllenorzes() << QStringLiteral("select distinct autokod from szallit where autokod=:kod");
    cbFuvar->SetTorzsGomb(TervixJogok::VanJogosultsag(73));
    cbCsomagkateg->SetSzuro(QStringLiteral("csomagkateg"));
    cbCsomagkateg->SetTorzsGomb(TervixJogok::VanJogosultsag(2));
    edDatum->SetDisplayFormat(QStringLiteral("yy.mm.dd. ddd hh:nn"));
    edFelpakolas->SetDisplayFormat(QStringLiteral("yy.mm.dd. ddd hh:nn"));
    // Both boxes show a name worked out by CimkeSzovegek and not the value of a field, so typing
    // into them would have no meaning.
    edCimke->SetReadOnly(true);
    edGyujtocimke->SetReadOnly(true);
}

// Runs once, from the constructor. As the form instance is kept between dialogs, a setting changed
// later does not show in a form that already exists.
void TUjDiszpoForm::MezokLathatosaga()
{
    // What the installation shows.
    const bool felpakolas = TervixCommonTools::Nyomda.Felpakolas;
    for (QWidget* w : std::initializer_list<QWidget*>{lblFelpakolas, edFelpakolas, btnHataridore})
        w->setVisible(felpakolas);
    chKeszaru->setVisible(Nyomda1Csalad());
    for (QWidget* w : std::initializer_list<QWidget*>{lblGyujtocimke, edGyujtocimke, btnGyujtocimke,
                                                      btnGyujtocimkeTorles, edGyujtodb, lblGyujtodb})
        w->setVisible(Nyomda1Csalad());
    chKruda->setVisible(Nyomda431Csalad());
    btnDiszpoInzert->setVisible(Nyomda431Csalad());
    lblEmail->setVisible(false);
    edEmail->setVisible(false);
    lblVerzio->setVisible(false);
    edVerzio->setVisible(false);
    // The controls follow the database: where szallit has no utanvet_ertek column, they stay
    // hidden.
    const bool cod = TervixQuery::FieldExists(QStringLiteral("szallit"), QStringLiteral("utanvet_ertek"));
    lblUtanvet->setVisible(cod);
    edUtanvet->setVisible(cod);
    // The collecting-box calculation has no switch of the installation here.
    btnKalkAlapjan->setVisible(false);
    lblGln->setVisible(PartCimek::EDIHasznalatban());
    edGln->setVisible(PartCimek::EDIHasznalatban());
}

// Any value below 1 means no label of its own, so the text that CimkeSzovegek shows falls back to
// the job bag, the partner or the default.
void TUjDiszpoForm::on_btnCimkeTorles_clicked()
{
    Mezo("cimke", -1);
    CimkeSzovegek();
}

// Unlike the package label, a cleared collecting label falls straight back to the default text.
void TUjDiszpoForm::on_btnGyujtocimkeTorles_clicked()
{
    Mezo("gyujtocimke", -1);
    CimkeSzovegek();
}

void TUjDiszpoForm::on_btnDiszpoInzert_clicked()
{
    DiszpoInzert::DiszpoInzertMegnyitas(Taska(), udDiszpo->FieldByName(QStringLiteral("kod"))->AsInteger(), false);
}

void TUjDiszpoForm::on_edIsz_Exit(QObject*)
{
    // Mezo would start an edit by itself; this test keeps merely leaving the box from changing a
    // row that is only being browsed.
    if (udDiszpo->Active() && udDiszpo->State() != dsBrowse)
        Mezo("varos", TPartnerForm::GetCityName(udDiszpo->FieldByName(QStringLiteral("isz"))->AsString()));
}

TUjDiszpoForm::~TUjDiszpoForm()
{
    // Called here while the members of this class still exist; in the base destructor they would
    // be gone already.
    BeforeDestruction();
}

// The column szallit.taskaszam holds the value that the queries here match with taska.szam. The
// result is 0 while no row set is open.
int TUjDiszpoForm::Taska() const
{
    return udDiszpo->Active() ? udDiszpo->FieldByName(QStringLiteral("taskaszam"))->AsInteger() : 0;
}

// The button handlers set fields through this method. It does nothing without a row and puts a
// browsed row into edit first, so the handlers need not care about the state of the dataset.
void TUjDiszpoForm::Mezo(const char* Nev, const QVariant& Ertek_)
{
    if (!udDiszpo->Active() || udDiszpo->IsEmpty())
        return;
    if (udDiszpo->State() == dsBrowse)
        udDiszpo->Edit();
    Beallit(udDiszpo->FieldByName(QString::fromLatin1(Nev)), Ertek_);
}

// Closing first makes the new key take effect and reads the row afresh from the database.
// DiszpoFelvitel passes -1 to get the columns without a row.
void TUjDiszpoForm::Megnyitas(int Kod)
{
    udDiszpo->Close();
    udDiszpo->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    udDiszpo->Open();
}

// A snapshot of the current field values, unsaved entries and the key included; those who compare
// two snapshots filter out the key with Irhato.
QVariantMap TUjDiszpoForm::Ertekek() const
{
    QVariantMap m;
    for (int i = 0; i < udDiszpo->FieldCount(); ++i) {
        TField* f = udDiszpo->Fields()[i];
        m.insert(f->FieldName(), MezoErtek(f));
    }
    return m;
}

// Prepares the shared form before each ShowModal. The row in udDiszpo must be in place by then,
// because the lists, the label texts and the partner all follow from its job bag and type.
void TUjDiszpoForm::DialogusMutatas()
{
    Naploz(L("Dialógus megmutatás kezdete."));
    // The instance outlives the dialog, so the mark of an earlier one has to be cleared; otherwise
    // Cancel would count as OK.
    VoltMentes = false;
    Naploz(L("Címke."));
    CimkeSzovegek();
    Naploz(L("Típus kikényszerítése."));
    TipusKenyszerites();
    Naploz(L("Adathalmazok megnyitása."));
    Rendelesek->Close();
    Rendelesek->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska());
    Rendelesek->Open();
    Cikkek->Close();
    Cikkek->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska());
    Cikkek->Open();
    RaklapCimkek->Close();
    RaklapCimkek->Open();
    Naploz(L("Partner kód?"));
    // Starts with the partner of the job bag, or 0 when there is none. AlvallalkozonakClick,
    // PartnerClick and CimekClick may replace it during the dialog.
    partner_kod = GlobalPgConnection
                      ->QueryValue(QStringLiteral("select coalesce((select partner from taska where szam = $1), 0)"),
                                   {Taska()})
                      .toInt();
    VtszSzin();
    Naploz(L("Dialógus megmutatás vége."));
}

// Has to run after ShowModal and before the final save, because it may still correct a field.
void TUjDiszpoForm::DialogusBezaras()
{
    Naploz(L("Dialógus bezárás kezdete."));
    Naploz(L("Rendelés kód?"));
    // An order belongs to type 3 only. If the user picked an order and then changed the type, its
    // key would otherwise be saved with the row.
    if (udDiszpo->Active() && !udDiszpo->IsEmpty() && udDiszpo->FieldByName(QStringLiteral("tipus"))->AsInteger() != 3 &&
        udDiszpo->FieldByName(QStringLiteral("rendkod"))->AsInteger() != 0)
        Mezo("rendkod", 0);
    Naploz(L("Rendelés lezárása."));
    Rendelesek->Close();
    Naploz(L("Dialógus bezárás vége."));
}

// The order list and the button that takes the subcontractor's address are usable for type 3 only.
void TUjDiszpoForm::TipusKenyszerites()
{
    const bool alv = udDiszpo->Active() && udDiszpo->FieldByName(QStringLiteral("tipus"))->AsInteger() == 3;
    cbRendeles->setEnabled(alv);
    btnAlvallalkozonak->setEnabled(alv);
}

// Does more than check: it may set sor in the buffer and update the label row. A false result
// keeps the dialog open. The database write comes last, so a refused OK leaves the database
// untouched.
bool TUjDiszpoForm::OkEllenorzes()
{
    auto I = [this](const char* m) { return udDiszpo->FieldByName(QString::fromLatin1(m))->AsInteger(); };
    // Both 0 and -1 stand for no order, hence the comparison with 1.
    if (I("tipus") == 3 && I("rendkod") < 1) {
        TervixShowMessage(L("Alvállalkozói szállításnál a rendelés megadása kötelező!"));
        return false;
    }
    if (TNyomdaProfil::Aktualis().DiszpoFuvarKotelezo() && I("autokod") < 1) {
        TervixShowMessage(L("A fuvar megadása kötelező!"));
        return false;
    }
    if (Nyomda1Csalad()) {
        // The line number follows the chosen article and replaces whatever sor held before.
        if (I("taskacikk") > 0 && Cikkek->Active() &&
            Cikkek->Locate(QStringLiteral("kod"), I("taskacikk")))
            Mezo("sor", Cikkek->FieldByName(QStringLiteral("sorszam"))->AsString());
        // A missing pallet label is only asked about; answering yes lets the row be saved without
        // it.
        if (I("raklapfo") < 1 && !TervixQuestion(L("A raklapcímke nincs megadva. Bezárja az ablakot?"), 1))
            return false;
    }
    // With fixkoteg set, the bundle size entered here is passed on to the row's own label; a row
    // without a label has nothing to update.
    if (udDiszpo->FieldByName(QStringLiteral("fixkoteg"))->AsBoolean() && I("cimke") > 0)
        GlobalPgConnection->ExecSQL(QStringLiteral("update cimke set koteg = $1 where kod = $2"), {I("koteg"), I("cimke")});
    return true;
}

void TUjDiszpoForm::btnOkClick()
{
    if (OkEllenorzes())
        SetModalResult(mrOk);
}

// After a label button has saved the row, closing this way counts as OK, so the callers take their
// saving branch and report the row as existing.
void TUjDiszpoForm::btnMegsemClick()
{
    SetModalResult(VoltMentes ? mrOk : mrCancel);
}

// Adds calendar days and keeps the time of day, so 08:00 stays 08:00. An empty date stays empty.
void TUjDiszpoForm::DatumNoveles(int Nap)
{
    TField* d = udDiszpo->FieldByName(QStringLiteral("datum"));
    if (!d->IsNull())
        Mezo("datum", DateTimeToQDateTime(d->AsDateTime()).addDays(Nap));
}

void TUjDiszpoForm::HataridoreClick()
{
    // Copies the date with its time; an empty datum clears felpakolas too.
    Mezo("felpakolas", MezoErtek(udDiszpo->FieldByName(QStringLiteral("datum"))));
}

// Only a warning: the date is kept and the dialog can still be closed with OK.
void TUjDiszpoForm::HataridoElhagyas()
{
    TField* d = udDiszpo->FieldByName(QStringLiteral("datum"));
    if (!d->IsNull() && GuiDatamodule::UnnepnapE(DateTimeToQDateTime(d->AsDateTime()).date()))
        TervixShowMessage(L("Figyelem! A megadott dátum ünnepnapra esik!"));
}

void TUjDiszpoForm::CikkTorlesClick()
{
    // Values below 1 mean no article; OkEllenorzes then leaves sor alone.
    Mezo("taskacikk", -1);
}

// Replaces the remark and the quantity with those of the current article: number "A12", name
// "Blokk" and db 500 give "A12 Blokk" and 500.
void TUjDiszpoForm::CikkValasztas()
{
    if (!Cikkek->Active() || Cikkek->IsEmpty())
        return;
    Mezo("megjegyzes", Cikkek->FieldByName(QStringLiteral("cikkszam"))->AsString() + L(" ") +
                           Cikkek->FieldByName(QStringLiteral("nev"))->AsString());
    Mezo("pld", Cikkek->FieldByName(QStringLiteral("db"))->AsFloat());
}

// Puts the address and the contact of the ordering partner into the row. A job bag without a
// contact person still yields the address, because both joins are left joins.
void TUjDiszpoForm::MegrendeloClick()
{
    auto t = Sor(L("select k.nev, k.mobil, k.tel as ktel, k.email, p.tel, p.company, p.zip, p.city, p.street, p.adoszam"
                   " from taska t left join partner p on p.code = t.partner left join nev k on k.kod = t.nev"
                   " where t.szam = :kod"),
                 Taska());
    if (t->Eof())
        return;
    auto S = [&t](const char* m) { return t->FieldByName(QString::fromLatin1(m))->AsString(); };
    Mezo("kontakt", S("nev"));
    // The phone is chosen in three steps: the contact's mobile, then the contact's other number,
    // and if the field is still empty after that, the partner's number.
    Mezo("tel", S("mobil").isEmpty() ? S("ktel") : S("mobil"));
    Mezo("email", S("email"));
    if (udDiszpo->FieldByName(QStringLiteral("tel"))->AsString().isEmpty())
        Mezo("tel", S("tel"));
    Mezo("ceg", S("company"));
    Mezo("isz", S("zip"));
    Mezo("varos", S("city"));
    Mezo("utca", S("street"));
    Mezo("adoszam", S("adoszam"));
}

void TUjDiszpoForm::MentesAlapLathatosag()
{
    bool cimke = false, raklap = false;
    MentesAlapCimkek(cimke, raklap);
    btnMentesAlap->setVisible(cimke || raklap);
}

// Tells which of the two labels could become the partner's default, that is, which is set in the
// row and differs from what the partner has. Types above 2 are not considered.
void TUjDiszpoForm::MentesAlapCimkek(bool& Cimke, bool& Raklap) const
{
    Cimke = Raklap = false;
    if (!udDiszpo->Active() || udDiszpo->IsEmpty() || udDiszpo->FieldByName(QStringLiteral("tipus"))->AsInteger() > 2)
        return;
    const int cimke = udDiszpo->FieldByName(QStringLiteral("cimke"))->AsInteger();
    const int raklapfo = udDiszpo->FieldByName(QStringLiteral("raklapfo"))->AsInteger();
    // One query answers both questions as text: "true|false" means that the package label differs
    // and the pallet label does not. A default that is null counts as different. Without a job bag
    // or partner the result is empty, splits into one part and leaves both answers false.
    const QStringList k = GlobalPgConnection
                              ->QueryValue(QStringLiteral("select coalesce((select concat_ws('|', ((select etikett from"
                                                          " cimke where kod = $2) is distinct from p.cimkekod)::text,"
                                                          " ($3::integer is distinct from p.raklapfo)::text) from taska t"
                                                          " join partner p on p.code = t.partner where t.szam = $1), '')"),
                                           {Taska(), cimke, raklapfo})
                              .toString()
                              .split(QLatin1Char('|'));
    if (k.size() != 2)
        return;
    // A row without its own label would also differ from a partner default that is set; the test
    // for a positive key keeps the button from offering to erase that default.
    Cimke = cimke > 0 && k[0] == QLatin1String("true");
    Raklap = raklapfo >= 1 && k[1] == QLatin1String("true");
}

// Works out the two answers again rather than relying on the button being visible, since the
// fields may have changed since then.
void TUjDiszpoForm::MentesAlapClick()
{
    bool cimke = false, raklap = false;
    MentesAlapCimkek(cimke, raklap);
    if (!cimke && !raklap)
        return;
    QStringList szavak;
    if (cimke)
        szavak << L("csomagcímkét");
    if (raklap)
        szavak << L("raklapcímkét");
    if (!TervixQuestion(L("Valóban beállítja a ") + szavak.join(L(" és ")) +
                        L(" a megrendelő alapértelmezett címkéjének?")))
        return;
    try {
        // The last two parameters switch each column on or off, so a label that was not offered
        // keeps its stored default. The partner gets the template of the label (etikett), not the
        // key of the label row.
        GlobalPgConnection->ExecSQL(
            QStringLiteral("update partner set cimkekod = case when $4 then (select etikett from cimke where kod = $2)"
                           " else cimkekod end, raklapfo = case when $5 then $3::integer else raklapfo end where code ="
                           " (select partner from taska where szam = $1)"),
            {Taska(), udDiszpo->FieldByName(QStringLiteral("cimke"))->AsInteger(),
             udDiszpo->FieldByName(QStringLiteral("raklapfo"))->AsInteger(), cimke, raklap});
    } catch (const Exception&) {
        TervixErrorMessage(L("A módosítás nem sikerült!"));
    }
    // After a successful update the row and the partner agree and the button disappears; after an
    // error it stays for another try.
    MentesAlapLathatosag();
}

// Fills the address from the partner of the chosen order, so it does nothing until rendkod points
// to an order in the list. A phone number already entered is kept.
void TUjDiszpoForm::AlvallalkozonakClick()
{
    const int rendeles = udDiszpo->FieldByName(QStringLiteral("rendkod"))->AsInteger();
    if (!Rendelesek->Active() || !Rendelesek->Locate(QStringLiteral("kod"), rendeles))
        return;
    const int partner = Rendelesek->FieldByName(QStringLiteral("partner"))->AsInteger();
    auto p = Sor(L("select * from partner where code = :kod"), partner);
    if (p->Eof())
        return;
    auto S = [&p](const char* m) { return p->FieldByName(QString::fromLatin1(m))->AsString(); };
    if (udDiszpo->FieldByName(QStringLiteral("tel"))->AsString().isEmpty())
        Mezo("tel", S("tel"));
    Mezo("ceg", S("company"));
    Mezo("isz", S("zip"));
    Mezo("varos", S("city"));
    Mezo("utca", S("street"));
    Mezo("adoszam", S("adoszam"));
    // From here on the partner selection starts from the subcontractor and not from the ordering
    // partner.
    partner_kod = partner;
}

// Takes the packing values of the line with the highest kod among those of the same job bag and
// type. Address, date and quantity of the current row are not touched.
void TUjDiszpoForm::ElozoAlapjanClick()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select * from szallit where taskaszam = :taska and tipus = :tipus and adattipus = 0 order by kod desc"
                   " limit 1")));
    q->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska());
    q->ParamByName(QStringLiteral("tipus"))->SetAsInteger(udDiszpo->FieldByName(QStringLiteral("tipus"))->AsInteger());
    q->Open();
    if (q->Eof())
        return;
    for (const char* m : {"koteg", "forgatas", "alap", "raklapsor", "cimke", "verzio", "dobozkod", "raklapkod"})
        Mezo(m, MezoErtek(q->FieldByName(QString::fromLatin1(m))));
    // The label key may just have changed, so the displayed name has to be worked out again.
    CimkeSzovegek();
}

void TUjDiszpoForm::KalkAlapjanClick()
{
    auto q = Sor(L("select d.* from munka_dobozok d join munka m on m.kod = d.munka where m.taska = :kod order by m.kod"
                   " limit 1"),
                 Taska());
    if (q->Eof()) {
        TervixShowMessage(L("A táskához nincs gyűjtődoboz kalkuláció!"));
        return;
    }
    // The munka with the lowest kod supplies these values; a null there clears the field, because
    // Beallit turns null into Clear.
    Mezo("dobozkod", MezoErtek(q->FieldByName(QStringLiteral("doboz_kod"))));
    Mezo("raklapkod", MezoErtek(q->FieldByName(QStringLiteral("raklap_kod"))));
    Mezo("koteg", MezoErtek(q->FieldByName(QStringLiteral("dobozbafer_db"))));
}

// Appends one line per article to the description. With an empty description and the articles A
// (500) and B (200) it becomes "A: 500 pld" and "B: 200 pld", parted by a carriage return; the
// trim removes the separator at the start.
void TUjDiszpoForm::LeirasMindClick()
{
    if (!Cikkek->Active())
        return;
    QString s = udDiszpo->FieldByName(QStringLiteral("memo"))->AsString();
    for (Cikkek->First(); !Cikkek->Eof(); Cikkek->Next())
        s += L("\r") + Cikkek->FieldByName(QStringLiteral("nev"))->AsString() + L(": ") +
             Cikkek->FieldByName(QStringLiteral("db"))->AsString() + L(" ") + Ford("pld");
    Mezo("memo", s.trimmed());
}

void TUjDiszpoForm::VtszSzin()
{
    TField* v = udDiszpo->Active() ? udDiszpo->FieldByName(QStringLiteral("vtsz")) : nullptr;
    if (v == nullptr || v->IsNull())
        return;
    // Numbers that EKAERVTSZ does not accept get a light red background.
    edVtsz->SetStyleColor(TervixEKAERConsts::EKAERVTSZ(v->AsString()) ? QColor() : QColor(255, 202, 205));
}

// Shows which label will apply, without writing to the row. The order is the row's own label, the
// label of the job bag, the partner's default and last the general default text. With no own label
// and a job bag label whose template is named X, the box reads "Táskán beállítva: X".
void TUjDiszpoForm::CimkeSzovegek()
{
    if (!udDiszpo->Active() || udDiszpo->IsEmpty())
        return;
    // A label row is named by its template.
    auto nev = [](int Kod) {
        return GlobalPgConnection
            ->QueryValue(QStringLiteral("select coalesce((select e.nev from cimke c join etikettfo e on e.kod ="
                                        " c.etikett where c.kod = $1), '')"),
                         {Kod})
            .toString();
    };
    const QString alap = Ford("Alapértelmezett cimke");
    const int cimke = udDiszpo->FieldByName(QStringLiteral("cimke"))->AsInteger();
    QString s = alap;
    if (cimke > 0) {
        // A label whose template has no name, or no longer exists, leaves the default text in
        // place.
        if (!nev(cimke).isEmpty())
            s = nev(cimke);
    } else {
        const int taskacimke =
            GlobalPgConnection
                ->QueryValue(QStringLiteral("select coalesce((select cimke from taska where szam = $1), 0)"), {Taska()})
                .toInt();
        if (taskacimke >= 1) {
            if (!nev(taskacimke).isEmpty())
                s = Ford("Táskán beállítva") + L(": ") + nev(taskacimke);
        } else {
            const QString p = GlobalPgConnection
                                  ->QueryValue(QStringLiteral("select coalesce((select e.nev from taska t join partner p"
                                                              " on p.code = t.partner join etikettfo e on e.kod ="
                                                              " p.cimkekod where t.szam = $1), '')"),
                                               {Taska()})
                                  .toString();
            if (!p.isEmpty())
                s = Ford("Partnernél beállítva") + L(": ") + p;
        }
    }
    edCimke->SetEditValue(s);
    const int gy = udDiszpo->FieldByName(QStringLiteral("gyujtocimke"))->AsInteger();
    // The collecting label has no fallback through the job bag or the partner.
    edGyujtocimke->SetEditValue(gy > 0 && !nev(gy).isEmpty() ? nev(gy) : alap);
    // The package label decides whether it can be saved as the partner's default, so callers of
    // this method get the button updated as well.
    MentesAlapLathatosag();
}

// The label window works on a saved row by its key, so the row is saved first, with the user's
// consent. KozbenMentes is set only while one of the two entry functions runs the dialog; without
// it the click does nothing.
void TUjDiszpoForm::CimkeGombClick(bool Gyujto)
{
    if (!udDiszpo->Active() || udDiszpo->IsEmpty() || !KozbenMentes)
        return;
    if (!TervixQuestion(L("Elmenti a diszpót?"), -1, nullptr, false, 48))
        return;
    const int kod = KozbenMentes();
    // Set only after the save returned: if it raises, Cancel still means cancel.
    VoltMentes = true;
    Kotegcimke::KotegcimkeMegnyitas(Taska(), kod, true, Gyujto);
    // The save cancelled the dataset, and a new row has only now received its key. Reading it
    // again also brings in what the label window stored in it.
    Megnyitas(kod);
    // The reloaded values become the new basis of comparison, so the final save writes only what
    // is changed from here on.
    Elotte = Ertekek();
    udDiszpo->Edit();
    CimkeSzovegek();
}

// The selection starts from partner_kod and returns the partner and, if one was chosen, the
// contact person. The address is replaced in either case, while the contact name changes only when
// a person was chosen.
void TUjDiszpoForm::PartnerClick()
{
    int partner = partner_kod, nev = 0;
    // A partner without contacts may be chosen: its own phone is taken.
    if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, false))
        return;
    auto p = Sor(L("select * from partner where code = :kod"), partner);
    if (p->Eof())
        return;
    auto S = [&p](const char* m) { return p->FieldByName(QString::fromLatin1(m))->AsString(); };
    QString tel;
    if (nev > 0) {
        TTervixNevData* k = TervixCommonTools::GetNevData(nev, true);
        Mezo("kontakt", k->daNev());
        // The mobile number comes first, then the person's other number; if both are empty, the
        // partner's phone is used below.
        tel = k->daMobil().isEmpty() ? k->daTel() : k->daMobil();
    }
    Mezo("tel", tel.isEmpty() ? S("tel") : tel);
    Mezo("ceg", S("company"));
    Mezo("isz", S("zip"));
    Mezo("varos", S("city"));
    Mezo("utca", S("street"));
    Mezo("adoszam", S("adoszam"));
    partner_kod = partner;
}

// Offers the addresses of partner_kod; for type 3 with an order chosen, that is first switched to
// the partner of the order.
void TUjDiszpoForm::CimekClick()
{
    if (!udDiszpo->Active() || udDiszpo->IsEmpty())
        return;
    const int rendeles = udDiszpo->FieldByName(QStringLiteral("rendkod"))->AsInteger();
    if (udDiszpo->FieldByName(QStringLiteral("tipus"))->AsInteger() == 3 && rendeles > 0 && Rendelesek->Active() &&
        Rendelesek->Locate(QStringLiteral("kod"), rendeles))
        partner_kod = Rendelesek->FieldByName(QStringLiteral("partner"))->AsInteger();
    // The address window receives the dataset itself, so the row is put into edit before the call.
    if (udDiszpo->State() == dsBrowse)
        udDiszpo->Edit();
    PartCimek::PartnerCimekMegnyitas(partner_kod, udDiszpo, QString());
}

// The message is put together from the fields as they stand in the dialog, unsaved entries
// included, and is addressed to the user that the job bag names in daGyekesKod.
void TUjDiszpoForm::UjUzenetClick()
{
    if (!udDiszpo->Active() || udDiszpo->IsEmpty())
        return;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(Taska(), true);
    auto S = [this](const char* m) { return udDiszpo->FieldByName(QString::fromLatin1(m))->AsString(); };
    const QString cr = QStringLiteral("\r");
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = L("Diszpó: ") + t->daTaskaszamPartnerCimFontos() + cr + L("Cím: ") + S("ceg") + cr + S("isz") +
               L(", ") + S("varos") + cr + S("utca") + cr + L("Mennyiség: ") + S("pld") + L(" ") + S("me") + cr +
               L("Leírás: ") + S("memo") + cr + L("Belső: ") + S("belso");
    p.CimzettUser = t->daGyekesKod();
    p.UzenetTipus = QStringLiteral("TSK");
    p.Taskaszam = t->daTaskaszam();
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

void TUjDiszpoForm::RaklapSablonClick()
{
    if (!udDiszpo->Active() || udDiszpo->IsEmpty())
        return;
    // Passed in as the current choice and returned as the new one; the row is changed only when
    // the selection was confirmed.
    int kod = udDiszpo->FieldByName(QStringLiteral("raklapfo"))->AsInteger();
    if (!KotegCimkeSelect::RaklapEtikettValasztas(kod))
        return;
    Mezo("raklapfo", kod);
    MentesAlapLathatosag();
}

namespace UjDiszpo {

namespace {

// The columns changed since the values the form compares with, written in
// one transaction.
void ValtozasokMentese(TUjDiszpoForm* f, int Kod)
{
    // If Elotte has pld 500 and the dialog now holds 600 with all else equal, the map contains pld
    // alone. An empty map is harmless, because DiszpoModositasMentes returns at once.
    QVariantMap valtozott;
    const QVariantMap most = f->Ertekek();
    for (auto i = most.cbegin(); i != most.cend(); ++i)
        if (Irhato(i.key()) && i.value() != f->Elotte.value(i.key()))
            valtozott.insert(i.key(), i.value());
    // Has to come after the values were read, since Cancel discards what was entered. The row is
    // written by the transaction below and not by the dataset.
    f->udDiszpo->Cancel();
    TPgTransaction tr(GlobalPgConnection);
    DiszpoModositasMentes(tr, Kod, valtozott);
    tr.Commit();
}

}  // namespace

TUjDiszpoForm* UjDiszpoFormPeldany()
{
    // The QPointer turns null when the form is deleted, so the next call builds a new one instead
    // of returning a dangling pointer.
    if (!GPeldany) {
        GPeldany = CreateForm<TUjDiszpoForm>(nullptr);
        Application()->OwnForm(GPeldany);
    }
    return GPeldany;
}

void UjDiszpoFormFelszabaditas()
{
    delete GPeldany.data();
}

// Returns true when a row was saved and sets UjKod only then. False means that the row or job bag
// to start from is missing, or that the user cancelled before anything was saved.
bool DiszpoFelvitel(int Taska, TUjDiszpoMod Mod, int& UjKod, double Pld, int Forras, int TaskaCikk)
{
    TUjDiszpoForm* f = UjDiszpoFormPeldany();
    bool cimke = false;
    if (Mod == udmMasolat || Mod == udmTovabbszallitas) {
        const QVariant c = GlobalPgConnection->QueryValue(QStringLiteral("select cimke from szallit where kod = $1"),
                                                          {Forras});
        if (c.isNull()) {
            TervixShowMessage(L("A diszpo nem található!"));
            return false;
        }
        // The question is asked only if the source line has a label of its own; otherwise there is
        // nothing to copy.
        cimke = c.toInt() > 0 && TervixQuestion(L("A címke adatokat is lemásolja?"), -1, nullptr, false, 48);
    }
    QVariantMap e;
    if (!UjDiszpoErtekek(Taska, Mod, Pld, Forras, TaskaCikk, cimke, e)) {
        TervixShowMessage(L("A diszpo nem található!"));
        return false;
    }
    // Opens the set without a row and appends a blank one, so the dialog can edit the new line
    // before it exists in the database.
    f->Megnyitas(-1);
    f->udDiszpo->Append();
    // Must be taken after Append and before the values are filled in: it shows what an untouched
    // field looks like.
    const QVariantMap ures = f->Ertekek();
    // Entries of the map without a matching field are skipped by Beallit, but they stay in the map
    // and are still inserted.
    for (auto i = e.cbegin(); i != e.cend(); ++i)
        Beallit(f->udDiszpo->FindField(i.key()), i.value());
    // The defaults and every value the dialog set.
    auto ujErtekek = [f, &e, &ures] {
        // Starts from the prepared map and adds the fields that differ from the blank row. Columns
        // found in neither are not named in the insert and get the database defaults.
        QVariantMap u = e;
        const QVariantMap most = f->Ertekek();
        for (auto i = most.cbegin(); i != most.cend(); ++i)
            if (Irhato(i.key()) && i.value() != ures.value(i.key()))
                u[i.key()] = i.value();
        return u;
    };
    // A label button saves the new row during the dialog; later saves edit it.
    int mentett = 0;
    // The first call inserts the row and remembers its key in mentett; later calls update that
    // row, so pressing a label button twice does not create two lines. The captured locals live
    // only as long as this function, which is why KozbenMentes is reset below.
    f->KozbenMentes = [f, Mod, &mentett, &ujErtekek] {
        if (mentett == 0) {
            // Read before Cancel, which empties the buffer.
            const QVariantMap u = ujErtekek();
            f->udDiszpo->Cancel();
            TPgTransaction tr(GlobalPgConnection);
            mentett = UjDiszpoMentes(tr, Mod, u);
            tr.Commit();
        } else {
            ValtozasokMentese(f, mentett);
        }
        return mentett;
    };
    // The direct mode counts as confirmed without showing the dialog and goes on to the insert
    // below.
    bool ok = Mod == udmKozvetlen;
    if (!ok) {
        f->DialogusMutatas();
        ok = f->ShowModal() == mrOk;
        f->DialogusBezaras();
    }
    f->KozbenMentes = nullptr;
    // The row already exists, so it is updated and not inserted again. Even if the dialog did not
    // end with OK the result is true, because the caller has to learn the new key.
    if (mentett > 0) {
        if (ok)
            ValtozasokMentese(f, mentett);
        else
            f->udDiszpo->Cancel();
        UjKod = mentett;
        f->Megnyitas(UjKod);
        return true;
    }
    if (!ok) {
        f->udDiszpo->Cancel();
        return false;
    }
    const QVariantMap u = ujErtekek();
    f->udDiszpo->Cancel();
    TPgTransaction tr(GlobalPgConnection);
    UjKod = UjDiszpoMentes(tr, Mod, u);
    tr.Commit();
    // Leaves the shared form on the saved row, with the values that the database gave it.
    f->Megnyitas(UjKod);
    return true;
}

// Edits an existing line under a record lock. The result is true if the dialog ended with OK and
// the changes were written, and false for key 0, a missing row, a lock that could not be taken or
// a cancel.
bool DiszpoSzerkesztes(int Kod)
{
    if (Kod == 0)
        return false;
    Naploz(L("Diszpo szerkesztés kezdete: ") + QString::number(Kod));
    TUjDiszpoForm* f = UjDiszpoFormPeldany();
    // This first opening only finds out whether the row exists, before a lock is requested for it.
    f->Megnyitas(Kod);
    if (f->udDiszpo->IsEmpty()) {
        Naploz(L("Nem létezik!"));
        TervixShowMessage(L("A diszpo nem található!"));
        return false;
    }
    // One editor per instruction: a second one is told who holds it.
    std::unique_ptr<TTvxRekordZarolo> zar;
    try {
        // The constructor raises when the lock cannot be had. Once taken, the lock belongs to zar
        // and is held through the dialog and the save, until the function returns.
        zar = std::make_unique<TTvxRekordZarolo>(L("diszpó"), QString::number(Kod));
    } catch (const Exception& e) {
        f->udDiszpo->Close();
        TervixErrorMessage(e.Message());
        return false;
    }
    // The row as it is under the lock: a delivery booked before it counts.
    f->Megnyitas(Kod);
    if (Nyomda431Csalad()) {
        Naploz(L("Paletta ellenőrzés."));
        // Active pallet labels only lead to a notice; editing goes on.
        if (GlobalPgConnection
                ->QueryValue(QStringLiteral("select exists (select 1 from palettak where diszpokod = $1 and aktiv)"), {Kod})
                .toBool())
            TervixShowMessage(L("Figyelem! A diszpóhoz aktív paletta címkék tartoznak."));
        Naploz(L(" - kész."));
    }
    Naploz(L("Diszpo rekord módosítás be."));
    // Taken after the row was read under the lock and before the edit starts, so that it holds the
    // stored values against which the save looks for changes.
    f->Elotte = f->Ertekek();
    f->udDiszpo->Edit();
    // The row exists from the start, so a save in the middle of the dialog is always an update and
    // returns the same key.
    f->KozbenMentes = [f, Kod] {
        ValtozasokMentese(f, Kod);
        return Kod;
    };
    Naploz(L("Dialógus mutatása."));
    f->DialogusMutatas();
    const bool ok = f->ShowModal() == mrOk;
    f->DialogusBezaras();
    f->KozbenMentes = nullptr;
    Naploz(L("Sikeres: ") + (ok ? L("igen") : L("nem")));
    if (ok) {
        Naploz(L("Diszpo rekord mentése."));
        // Writes what changed since Elotte, which CimkeGombClick renews after a save in the middle
        // of the dialog.
        ValtozasokMentese(f, Kod);
        f->Megnyitas(Kod);
        Naploz(L(" - kész."));
    } else {
        Naploz(L("Diszpo rekord elvetése."));
        // Drops the entries in the buffer; the database was not touched by them.
        f->udDiszpo->Cancel();
    }
    Naploz(L("Diszpo szerkesztés vége."));
    return ok;
}

}  // namespace UjDiszpo
