/*
 * Three modal dialogs share this code, entered through the TolvenkBemond functions.
 * SablonSzovegValasztas and MunkaSzovegek each keep one window alive between calls, hand it the
 * caller's dataset through a data source, then run Megnyitas, ShowModal and Bezaras in that order.
 * Megnyitas reopens the queries for the current caller; Bezaras posts what is pending and
 * remembers the current sentence for the next opening. BemondasSzerkesztes instead makes a fresh
 * dialog per call and leaves posting or cancelling to its caller. The rebuilt announcement text
 * goes into memo1 of the job row.
 */
#include "editions/tolvenk/tolvenkbemond.h"

#include "base/kxdstools.h"
#include "editions/tolvenk/tolvenkmondatok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "quotes/tolvenkajanlat.h"

#include <QPointer>

#include <memory>

namespace {

QString Bmd(const char* s) { return QString::fromUtf8(s); }
bool VanSora(TDataSet* d) { return d && d->Active() && !d->IsEmpty(); }
// Posts only in edit or insert state, so callers can use it in any state and with a null dataset,
// before a close or before copying a row.
void Rogzites(TDataSet* d)
{
    if (d && (d->State() == dsEdit || d->State() == dsInsert))
        d->Post();
}

// The sentence current when each window last closed.
QString EmlekezettMondat, EmlekezettSablon;

// Returns the window held in P, making it on first use. QPointer turns null when its object is
// destroyed, so a window deleted elsewhere is simply made again.
template <class T>
T* Peldany(QPointer<T>& P)
{
    if (!P) {
        P = CreateForm<T>(nullptr);
        P->setParent(nullptr);
    }
    return P;
}

// A row deleted; one that cannot go stays in the list and the reason is shown.
void SorTorles(TDataSet* D)
{
    try {
        D->Delete();
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixExceptionHandler(nullptr, e);
        D->Refresh();
    }
}

// A template deleted after the question.
void SablonTorles(TDataSet* Bemond)
{
    if (VanSora(Bemond) && frmTervixMsgDialog::TervixQuestion(Bmd("Valóban törli a kiválasztott sort?")))
        SorTorles(Bemond);
}

// The two kept windows. Fields set on them survive from one call to the next, so each caller must
// set its own values before Megnyitas.
QPointer<TBemondTorzsForm> MondatAblak;
QPointer<TBemondTorzs2Form> SzovegAblak;

}  // namespace

// ------------------------------------------------------------------ "Sablon-szöveg"

TBemondTorzsForm::TBemondTorzsForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // Sentences of one group in their order.
    Bemond = CreateTervixQuery(this, Bmd("select * from bemond where kod=:kod order by kod, sor, id"), true, Bmd("id"),
                               Bmd("bemond_id_seq"));
    Bemond->SetUpdatingTable(Bmd("bemond"));
    dsBemond = new TDataSource(this);
    dsBemond->setObjectName(Bmd("dsBemond"));
    dsBemond->SetDataSet(Bemond);
    // Has no dataset yet: SablonSzovegValasztas points it at the caller's dataset before each
    // opening.
    dsCel = new TDataSource(this);
    setupUi(this);
    tvBemond = PartnerRacs::Nezet(gridBemond, Bmd("tvBemond"), dsBemond, {{"", "sor", "sor"}, {"", "szoveg", "Szöveg"}});
    // Csoport is read when the row is added, not when the handler is set, so the reused window
    // puts a new sentence into the group of the current call.
    Bemond->OnNewRecord = [this](TDataSet* d) { d->FieldByName(Bmd("kod"))->SetAsInteger(Csoport); };
    tvBemond->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                      Qt::KeyboardModifiers, bool& Kezelve) {
        Beillesztes();
        Kezelve = true;
    };
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSor(); });
    connect(btnBeilleszt, &QPushButton::clicked, this, [this] { Beillesztes(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { Torles(); });
    btnBezar->SetModalResult(mrOk);
}

TBemondTorzsForm::~TBemondTorzsForm() = default;

// Run after dsCel, Mezo and Csoport are set. The memo is bound here and not in the constructor
// because the reused window may get another field on each call.
void TBemondTorzsForm::Megnyitas()
{
    Memo->DataBinding()->SetDataSource(dsCel);
    Memo->DataBinding()->SetDataField(Mezo);
    TervixQuery::ReopenByParam(Bemond, Bmd("kod"), Csoport, true);
    if (!EmlekezettMondat.isEmpty())
        Bemond->Locate(Bmd("szoveg"), EmlekezettMondat);
    // Either right opens the templates for changing. Without one the list can still be used: the
    // insert button is not touched here.
    const bool jog = TervixJogok::VanJogosultsag(2) || TervixJogok::VanJogosultsag(1006);
    btnUjSor->setEnabled(jog);
    btnTorles->setEnabled(jog);
    edSor->SetReadOnly(!jog);
    edSzoveg->SetReadOnly(!jog);
}

void TBemondTorzsForm::UjSor() { Bemond->Append(); }

void TBemondTorzsForm::Torles() { SablonTorles(Bemond); }

// Changes the caller's dataset but does not post it: the row stays in edit or insert state for the
// caller to store or drop. Nothing happens without a current sentence or an active target.
void TBemondTorzsForm::Beillesztes()
{
    TDataSet* cel = dsCel->DataSet();
    if (!VanSora(Bemond) || !cel || !cel->Active())
        return;
    // A template still being edited is stored before its text is copied.
    Rogzites(Bemond);
    // A target already in edit or insert state keeps its pending changes; Edit is called only from
    // browse state.
    if (cel->State() == dsBrowse)
        cel->Edit();
    TField* f = cel->FieldByName(Mezo);
    f->SetAsString(TolvenkMondatok::SablonBeillesztes(f->AsString(), Bemond->FieldByName(Bmd("szoveg"))->AsString()));
}

// The post comes first so that the remembered text is the stored one, and the close last because
// the text is read from the open list. An empty list leaves the earlier remembered sentence in
// place.
void TBemondTorzsForm::Bezaras()
{
    Rogzites(Bemond);
    if (VanSora(Bemond))
        EmlekezettMondat = Bemond->FieldByName(Bmd("szoveg"))->AsString();
    Bemond->Close();
}

// ------------------------------------------------------------------ "Sablonszöveg"

TBemondTorzs2Form::TBemondTorzs2Form(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Bmondfo = CreateTervixQuery(this, Bmd("select * from bemondfo "));
    // With mind true the fo condition has no effect and the whole kod group is listed; with mind
    // false the rows of one fo remain.
    Bemond = CreateTervixQuery(this, Bmd("select * from bemond where kod =:kod and (:mind or fo=:fo) order by kod, sor, id"),
                               true, Bmd("id"), Bmd("bemond_id_seq"));
    Bemond->SetUpdatingTable(Bmd("bemond"));
    Bemunka = CreateTervixQuery(this, Bmd("select * from bemunka where munka=:kod order by id"), true, Bmd("id"),
                                Bmd("bemunka_id_seq"));
    Bemunka->SetUpdatingTable(Bmd("bemunka"));
    // the values are forints (per copy, sheet or set)
    kxdstools::SetFieldFormatsOnOpen(Bemond, {Bmd("ertek=,0.00")});
    kxdstools::SetFieldFormatsOnOpen(Bemunka, {Bmd("ertek=,0.00"), Bmd("rogzitve=yyyy.mm.dd. hh:nn")});
    dsBemond = new TDataSource(this);
    dsBemond->setObjectName(Bmd("dsBemond"));
    dsBemond->SetDataSet(Bemond);
    dsBemunka = new TDataSource(this);
    dsBemunka->setObjectName(Bmd("dsBemunka"));
    dsBemunka->SetDataSet(Bemunka);
    dsMunka = new TDataSource(this);
    setupUi(this);
    tvBemond = PartnerRacs::Nezet(gridBemond, Bmd("tvBemond"), dsBemond,
                                  {{"", "sor", "sor"}, {"", "szoveg", "Szöveg"}, {"", "ertek", "Érték"}, {"", "ft", "Ft"}});
    tvBemunka = PartnerRacs::Nezet(gridBemunka, Bmd("tvBemunka"), dsBemunka,
                                   {{"", "szoveg", "Szöveg"}, {"", "ertek", "Érték"}, {"", "ft", "Ft"}});
    edRogzitette->SetReadOnly(true);
    edRogzitve->SetReadOnly(true);
    // The same kod that Szures asks for; a row with another value would drop out of the list at
    // the next reopening.
    Bemond->OnNewRecord = [](TDataSet* d) { d->FieldByName(Bmd("kod"))->SetAsInteger(1); };
    // Ties a new text to the job currently in dsMunka and records the user's name. Without a job
    // row munka is left unset.
    Bemunka->OnNewRecord = [this](TDataSet* d) {
        TDataSet* m = dsMunka->DataSet();
        if (VanSora(m))
            d->FieldByName(Bmd("munka"))->SetAsInteger(m->FieldByName(Bmd("kod"))->AsInteger());
        d->FieldByName(Bmd("rogzitette"))->SetAsString(TervixCommonTools::CurUserData.nev);
    };
    tvBemond->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                      Qt::KeyboardModifiers, bool& Kezelve) {
        Felvesz();
        Kezelve = true;
    };
    connect(chkSzures, &QCheckBox::clicked, this, [this] { Szures(); });
    // The activated signal comes only from a choice by the user, so refilling the combo in
    // CsoportokFeltoltese does not start Szures.
    connect(cbCsoport, &QComboBox::activated, this, [this] { Szures(); });
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { Felvesz(); });
    connect(btnSablonUj, &QPushButton::clicked, this, [this] { SablonUj(); });
    connect(btnSablonTorles, &QPushButton::clicked, this, [this] { SablonTorles(); });
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSor(); });
    connect(btnVegere, &QPushButton::clicked, this, [this] { Vegere(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { Torles(); });
    // The template groups are kept with the other simple lists of the master data.
    btnTorzsadatok->setEnabled(false);
    btnBezaras->SetModalResult(mrOk);
}

TBemondTorzs2Form::~TBemondTorzs2Form() = default;

// Cleared first because the window is reused and the groups would otherwise be listed twice. Each
// item carries the group's kod as its data, which Szures reads back.
void TBemondTorzs2Form::CsoportokFeltoltese()
{
    cbCsoport->clear();
    if (!Bmondfo->Active())
        Bmondfo->Open();
    for (Bmondfo->First(); !Bmondfo->Eof(); Bmondfo->Next())
        cbCsoport->addItem(Bmondfo->FieldByName(Bmd("nev"))->AsString(), Bmondfo->FieldByName(Bmd("kod"))->AsInteger());
}

// The groups are filled before Szures, which takes its filter from the combo, and the remembered
// template is looked up only once Szures has opened the list.
void TBemondTorzs2Form::Megnyitas()
{
    TDataSet* m = dsMunka->DataSet();
    CsoportokFeltoltese();
    Valtozott = false;
    // Without a job row the parameter is -1 in place of a job's kod.
    TervixQuery::ReopenByParam(Bemunka, Bmd("kod"), VanSora(m) ? m->FieldByName(Bmd("kod"))->AsInteger() : -1, true);
    Szures();
    if (!EmlekezettSablon.isEmpty())
        Bemond->Locate(Bmd("szoveg"), EmlekezettSablon);
    // For a job with ok set, deleting is disabled and the five editors of the job text become
    // read-only.
    const bool lezart = VanSora(m) && m->FieldByName(Bmd("ok"))->AsBoolean();
    btnTorles->setEnabled(!lezart);
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edMSzoveg, edMAngol, edMNemet, edMErtek, edMFt})
        e->SetReadOnly(lezart);
    // Template changes need one of three rights, one more than in the other window. This is
    // independent of the job's ok.
    const bool jog = TervixJogok::VanJogosultsag(2) || TervixJogok::VanJogosultsag(1006) || TervixJogok::VanJogosultsag(15);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSablonUj, btnSablonTorles})
        w->setEnabled(jog);
    for (TcxCustomEdit* e :
         std::initializer_list<TcxCustomEdit*>{edSSor, edSSzoveg, edSAngol, edSNemet, edSErtek, edSFt, edSCsoport})
        e->SetReadOnly(!jog);
    Elozo->setPlainText(VanSora(m) ? m->FieldByName(Bmd("memo1"))->AsString() : QString());
}

// A pending template edit is posted before the query is closed. The parameters are then set on the
// closed query, so the filter takes effect with Open.
void TBemondTorzs2Form::Szures()
{
    Rogzites(Bemond);
    Bemond->Close();
    Bemond->ParamByName(Bmd("kod"))->SetAsInteger(1);
    Bemond->ParamByName(Bmd("mind"))->SetAsBoolean(!chkSzures->isChecked());
    // With no group selected fo becomes -1; the value matters only while the filter box is
    // checked.
    Bemond->ParamByName(Bmd("fo"))->SetAsInteger(cbCsoport->currentIndex() >= 0 ? cbCsoport->currentData().toInt() : -1);
    Bemond->Open();
}

void TBemondTorzs2Form::SablonUj() { Bemond->Append(); }

void TBemondTorzs2Form::SablonTorles() { ::SablonTorles(Bemond); }

// Adds a job text, copies the five shared fields from the template and shows it for editing. The
// row is posted only on OK, so a cancelled dialog leaves no row behind. Later changes to the job
// text do not reach the template.
void TBemondTorzs2Form::Felvesz()
{
    if (!VanSora(Bemond) || !Bemunka->Active())
        return;
    Rogzites(Bemond);
    Bemunka->Append();
    for (const char* m : {"szoveg", "szovegen", "szovegde", "ertek", "ft"})
        Bemunka->FieldByName(Bmd(m))->SetAsVariant(Bemond->FieldByName(Bmd(m))->AsVariant());
    if (TolvenkBemond::BemondasSzerkesztes(Bemunka)) {
        Bemunka->Post();
        Valtozott = true;
    } else {
        Bemunka->Cancel();
    }
}

// The same steps as Felvesz, starting from a row without template values.
void TBemondTorzs2Form::UjSor()
{
    if (!Bemunka->Active())
        return;
    Bemunka->Append();
    if (TolvenkBemond::BemondasSzerkesztes(Bemunka)) {
        Bemunka->Post();
        Valtozott = true;
    } else {
        Bemunka->Cancel();
    }
}

void TBemondTorzs2Form::Torles()
{
    if (!VanSora(Bemunka))
        return;
    SorTorles(Bemunka);
    Valtozott = true;
}

// The row is posted first because SzovegVegere gets only its id, not the values on the screen. The
// refresh afterwards rereads the list, and the cursor goes to the last row.
void TBemondTorzs2Form::Vegere()
{
    if (!VanSora(Bemunka))
        return;
    Rogzites(Bemunka);
    try {
        TolvenkMondatok::SzovegVegere(Bemunka->FieldByName(Bmd("id"))->AsInteger());
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixExceptionHandler(this, e);
    }
    Valtozott = true;
    Bemunka->Refresh();
    Bemunka->Last();
}

// The job texts are posted and closed before MunkaSzovegFrissites, so the announcement text is
// built from stored rows. A job with ok set is rebuilt only when Valtozott shows a change made
// here; one without it is rebuilt on each close.
void TBemondTorzs2Form::Bezaras()
{
    if (VanSora(Bemond))
        EmlekezettSablon = Bemond->FieldByName(Bmd("szoveg"))->AsString();
    Rogzites(Bemunka);
    Bemunka->Close();
    TDataSet* m = dsMunka->DataSet();
    if (VanSora(m) && (Valtozott || !m->FieldByName(Bmd("ok"))->AsBoolean()))
        TolvenkBemond::MunkaSzovegFrissites(m);
    Rogzites(Bemond);
    Bemond->Close();
    Bmondfo->Close();
}

// ------------------------------------------------------------------ "Bemondani"

TUjBemondForm::TUjBemondForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Source = new TDataSource(this);
    Source->setObjectName(Bmd("Source"));
    setupUi(this);
    cbFt->addItems(TolvenkBemond::Egysegek());
    // The combo is not bound to the data, so the choice is written by hand, and only while the row
    // is being edited or inserted.
    connect(cbFt, &QComboBox::activated, this, [this](int) {
        if (TDataSet* d = Source->DataSet(); d && d->State() != dsBrowse)
            d->FieldByName(Bmd("ft"))->SetAsString(cbFt->currentText());
    });
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TUjBemondForm::~TUjBemondForm() = default;

// Shows the unit stored in the row. A unit missing from the list gives index -1, an empty
// selection, and the field keeps its value until the user picks another.
void TUjBemondForm::DoShow()
{
    TTervixDevExForm::DoShow();
    if (TDataSet* d = Source->DataSet())
        cbFt->setCurrentIndex(cbFt->findText(d->FieldByName(Bmd("ft"))->AsString()));
    edSzoveg->setFocus();
}

namespace TolvenkBemond {

QStringList Egysegek()
{
    return {Bmd("Ft"), Bmd("Ft/pld"), Bmd("Ft/ív"), Bmd("Ft/garn."), Bmd("info")};
}

void SablonSzovegValasztas(TDataSource* Forras, const QString& Mezo, int Csoport)
{
    TBemondTorzsForm* f = Peldany(MondatAblak);
    f->dsCel->SetDataSet(Forras ? Forras->DataSet() : nullptr);
    f->Mezo = Mezo;
    f->Csoport = Csoport;
    f->Megnyitas();
    f->ShowModal();
    f->Bezaras();
}

void MunkaSzovegek(TDataSet* Munka)
{
    TBemondTorzs2Form* f = Peldany(SzovegAblak);
    f->dsMunka->SetDataSet(Munka);
    f->Megnyitas();
    f->ShowModal();
    f->Bezaras();
}

// The dialog lives for this call only; the deleter frees it on return. Szovegek should already be
// in edit or insert state, as the unit combo writes nothing in browse state.
bool BemondasSzerkesztes(TDataSet* Szovegek)
{
    std::unique_ptr<TUjBemondForm, TFormDeleter> f(CreateForm<TUjBemondForm>(nullptr));
    f->Source->SetDataSet(Szovegek);
    return f->ShowModal() == mrOk;
}

// Needs a current row in Munka. Pending changes are posted before the text is built, then the row
// is put back into edit state to take memo1. The question appears only for a job with bemondva
// set, and a no leaves that flag as it is.
void MunkaSzovegFrissites(TDataSet* Munka)
{
    Rogzites(Munka);
    Munka->Edit();
    QString szoveg;
    TolvenkAjanlat::VerzioLeirasNyelven(Munka->FieldByName(Bmd("kod"))->AsInteger(), QStringLiteral("HU"), szoveg);
    Munka->FieldByName(Bmd("memo1"))->SetAsString(szoveg);
    if (Munka->FieldByName(Bmd("bemondva"))->AsBoolean() &&
        frmTervixMsgDialog::TervixQuestion(Bmd("Újra elküldhető legyen?")))
        Munka->FieldByName(Bmd("bemondva"))->SetAsBoolean(false);
}

}  // namespace TolvenkBemond
