/*
 * Runs the windows for settling outgoing invoices: entering, changing and deleting payments,
 * picking an unsettled invoice, and listing payments on screen, in a report or as HTML. TFizetForm
 * keeps one invoice in FSzamla, and its buttons work on that invoice and on the current row of its
 * payments. SzamlaKereses loads the invoice and has to run before a payment can be posted, since
 * it enables "OK". Changes to payments go through Kiegyenlites, while the forms gather input, log
 * and show the result. One TFizetForm is kept and reused between openings, so Megnyitas must set
 * its state each time.
 */
#include "invoicing/accounting/fizet.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/output/szamlanyomtatas.h"
#include "invoicing/accounting/kiegyenlites.h"
#include "invoicing/accounting/szamlistnyomtatas.h"
#include "platform/report/quickrep.h"
#include "partners/partner.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"

#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QValidator>

#include <initializer_list>
#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

// What is typed into the number search comes out in capitals.
class TNagybetus : public QValidator {
public:
    using QValidator::QValidator;
    // Changes the text in place and accepts whatever it holds, so typing is never blocked; an
    // unknown number simply finds no invoice.
    State validate(QString& Input, int&) const override
    {
        Input = Input.toUpper();
        return Acceptable;
    }
};

// Two decimals with thousands separated; the part after the semicolon applies to negative amounts.
const char* const OsszegFormatum = ",0.00;-,0.00";

// The amounts of the data set shown in the amount format.
void OsszegFormatumok(TDataSet* D, std::initializer_list<const char*> Mezok)
{
    // A name the data set lacks, or a field that isn't numeric, is skipped, because the cast then
    // gives null.
    for (const char* m : Mezok)
        if (auto* f = qobject_cast<TNumericField*>(D->FindField(QString::fromLatin1(m))))
            f->SetDisplayFormat(QString::fromLatin1(OsszegFormatum));
}

}  // namespace

TFizetForm::TFizetForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    FSzamla = new TTervixKimenoSzamlaData(this);
    FSzamla->setObjectName(QStringLiteral("FSzamla"));
    dsSzamla = new TDataSource(this);
    dsSzamla->setObjectName(QStringLiteral("dsSzamla"));
    dsSzamla->SetDataSet(FSzamla);
    // The key -1 stands for no invoice, the same state SzamlaKereses sets for an empty number. It
    // is opened here before the payments are bound and the formats are put on the fields.
    FSzamla->Megnyitas(-1);
    dsFizetesek = new TDataSource(this);
    dsFizetesek->setObjectName(QStringLiteral("dsFizetesek"));
    dsFizetesek->SetDataSet(FSzamla->dsFizetesek());
    setupUi(this);
    edSzamlaszam->LineEdit()->setValidator(new TNagybetus(edSzamlaszam));
    edErtek->SetDisplayFormat(QString::fromLatin1(OsszegFormatum));
    edDatum->SetDate(DateTimeToQDate(Date()));
    mMemo->SetReadOnly(true);
    OsszegFormatumok(FSzamla->dsFizetesek(), {"dertek"});
    OsszegFormatumok(FSzamla, {"dnetto", "dafa", "dbrutto", "dfizetett", "dtartozik"});
    tvFizetesek = CreateGridView(gFizetesek, QStringLiteral("tvFizetesek"), dsFizetesek,
                                 {{"dertek", Ford("Érték"), {}, 0, true, false, QString::fromLatin1(OsszegFormatum)},
                                  {"datum", Ford("Dátum")},
                                  {"szam", Ford("Szám")}},
                                 {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("id")});
    // While the number is being typed, only the invoice and the buttons follow; leaving the edit
    // also fills in the amount and the currency mark.
    edSzamlaszam->OnChange = [this](QObject*) { SzamlaKereses(false); };
    edSzamlaszam->OnExit = [this](QObject*) { SzamlaKereses(true); };
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnJavitas, &QPushButton::clicked, this, [this] { btnJavitasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnKiegyenlitetlen, &QPushButton::clicked, this, [this] { btnKiegyenlitetlenClick(); });
    connect(btnSzamla, &QPushButton::clicked, this, [this] { btnSzamlaClick(); });
    connect(btnEsemenyek, &QPushButton::clicked, this, [this] { btnEsemenyekClick(); });
    connect(btnListazas, &QPushButton::clicked, this, [] {
        std::unique_ptr<TKiegystatform, TFormDeleter> f(CreateForm<TKiegystatform>(nullptr));
        // The same form serves both directions, so this must be set before it is shown: the query
        // and the choice of report depend on it.
        f->Bejovo = false;
        f->ShowModal();
    });
    btnBezaras->SetModalResult(mrCancel);
}

TFizetForm::~TFizetForm() = default;

// Has to set everything in both branches, because the form may still carry the state of its last
// use. With a number given, the search is locked to that invoice and the list button hidden;
// without one, the form starts empty and can be searched.
void TFizetForm::Megnyitas(const QString& Szamlaszam)
{
    btnOK->setEnabled(false);
    btnSzamla->setEnabled(false);
    edSzamlaszam->SetStyleColor(QColor());
    if (!Szamlaszam.isEmpty()) {
        edSzamlaszam->SetText(Szamlaszam.toUpper());
        edSzamlaszam->SetReadOnly(true);
        btnKiegyenlitetlen->setVisible(false);
        SzamlaKereses(true);
    } else {
        edSzamlaszam->SetText(QString());
        edSzamlaszam->SetReadOnly(false);
        edErtek->SetValue(0);
        btnKiegyenlitetlen->setVisible(true);
        SzamlaKereses(false);
    }
}

// Loads the invoice of the typed number within the active company and enables the buttons that
// need one. With Kilepes it also proposes the open debt as the amount and marks the currency.
void TFizetForm::SzamlaKereses(bool Kilepes)
{
    const QString szam = edSzamlaszam->Text().trimmed();
    if (szam.isEmpty())
        FSzamla->Megnyitas(-1);
    else
        FSzamla->Megnyitas(szam, SzData::AktivCeg());
    const bool van = FSzamla->Letezik();
    btnOK->setEnabled(van);
    btnSzamla->setEnabled(van);
    btnEsemenyek->setEnabled(van);
    if (van)
        FSzamla->TetelReset();
    // Stopping here while the user types keeps the amount from being overwritten at each
    // keystroke.
    if (!Kilepes)
        return;
    edErtek->SetValue(van ? FSzamla->daDevTartozas().ToDouble() : 0.0);
    // The edit turns pink when there is nothing to pay, that is, when the invoice is fully settled
    // or wasn't found.
    edErtek->SetStyleColor(edErtek->Value() != 0 ? QColor() : QColor(255, 128, 128));
    QFont f = dlDev->font();
    // A rate other than 1 is taken as foreign currency and shown in bold red. Both properties are
    // set each time, so the mark disappears when a forint invoice follows.
    const bool deviza = van && FSzamla->daArfolyamBcd() != TBcd(1);
    f.setBold(deviza);
    dlDev->setFont(f);
    QPalette p = dlDev->palette();
    p.setColor(QPalette::WindowText, deviza ? QColor(Qt::red) : QColor(Qt::black));
    dlDev->setPalette(p);
}

// Posts the entered amount as a new payment of the loaded invoice, then makes the form ready for
// the next one.
void TFizetForm::btnOKClick()
{
    TervixNaplo::Naploz(QStringLiteral("Új számla kiegyenlítés felvitele."));
    TBcd ertek;
    // The edit gives a double; rounding it to two decimals as text yields an exact decimal value.
    // 0.1 + 0.2 becomes 0.30, and 0.004 becomes 0.00, which the next check refuses. Negative
    // amounts pass.
    TBcd::TryFromText(QString::number(edErtek->Value(), 'f', 2).toLatin1(), ertek);
    if (ertek.IsZero())
        return;
    const TDateTime datum = QDateTimeToDateTime(QDateTime(edDatum->Date(), QTime(0, 0)));
    TervixNaplo::Naploz(QStringLiteral("Érték: ") + FormatFloat(QString::fromLatin1(OsszegFormatum), edErtek->Value())
                        + QStringLiteral(" / Dátum: ") + DateToStr(datum));
    // These are notices only: after either of them the payment is still entered. A cancelled
    // invoice gets just the first one.
    if (FSzamla->FBN(QStringLiteral("stornozott"))->AsBoolean())
        frmTervixMsgDialog::TervixShowMessage(Ford("Sztornózott számla!"));
    else if (FSzamla->daStorno())
        frmTervixMsgDialog::TervixShowMessage(Ford("Sztornó számla!"));
    TervixNaplo::Naploz(QStringLiteral("Új fizetés rekord hozzáadása."));
    try {
        Kiegyenlites::FizetesFelvitel(FSzamla, {datum, ertek, edSzam->Text(), cbBanki->isChecked(), {}});
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Kiegyenlítés rekord hozzáadási hiba: ") + e.Message());
        // Logged and raised again, so the user sees the error and the steps below, which report
        // success, don't run.
        throw;
    }
    TervixNaplo::Naploz(QStringLiteral("Rekord hozzáadva."));
    // Proposes what is still owed: after 40000 posted on a debt of 100000, the edit shows 60000.
    edErtek->SetValue(FSzamla->daDevTartozas().ToDouble());
    // The focus goes back only when another number can be typed; a form opened for one given
    // invoice keeps its number read-only.
    if (edSzamlaszam->isEnabled() && !edSzamlaszam->ReadOnly())
        edSzamlaszam->setFocus();
    TervixNaplo::Naploz(QStringLiteral("Kész."));
    TervixNaplo::Naploz(QStringLiteral("Új számla kiegyenlítés felvitel vége."));
}

// The dialog edits the current row of the payments directly. The row is put into edit state first,
// and the result decides between saving through Kiegyenlites and Cancel, so the dialog itself
// stores nothing.
void TFizetForm::btnJavitasClick()
{
    TDataSet* f = FSzamla->dsFizetesek();
    if (!FSzamla->Letezik() || !f->Active() || f->IsEmpty())
        return;
    // Checked before Edit, so an exported payment never enters edit state.
    if (Kiegyenlites::FizetesFeladva(f)) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A tétel feladva, már nem módosítható!"));
        return;
    }
    TervixNaplo::Naploz(QStringLiteral("Új kiegyenlítés felvitele."));
    f->Edit();
    std::unique_ptr<TUjFizetForm, TFormDeleter> d(CreateForm<TUjFizetForm>(nullptr));
    d->dsFizetes->SetDataSet(f);
    d->lblDev->setText(FSzamla->daDev());
    if (d->ShowModal() == mrOk) {
        TervixNaplo::Naploz(QStringLiteral("Új kiegyenlítés mentése."));
        try {
            // Unlike in btnOKClick, the error ends here: it is logged and shown, and the form
            // stays usable.
            Kiegyenlites::FizetesMentes(FSzamla);
        } catch (const Exception& e) {
            TervixNaplo::NaplozHiba(e.Message());
            frmTervixMsgDialog::TervixErrorMessage(Ford("A módosítás során a következő hiba történt: ") + e.Message());
        }
    } else {
        TervixNaplo::Naploz(QStringLiteral("Új kiegyenlítés visszavonása."));
        f->Cancel();
    }
    TervixNaplo::Naploz(QStringLiteral(" - kész."));
}

void TFizetForm::btnTorlesClick()
{
    TDataSet* f = FSzamla->dsFizetesek();
    // Without an invoice or a payment there is no current row to delete, so the question isn't
    // asked.
    if (!FSzamla->Letezik() || !f->Active() || f->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(Ford("Valóban törli a kijelölt sort?")))
        return;
    TervixNaplo::Naploz(QStringLiteral("Kiegyenlítés törlése."));
    Kiegyenlites::FizetesTorles(FSzamla);
    TervixNaplo::Naploz(QStringLiteral(" - kész."));
}

void TFizetForm::btnKiegyenlitetlenClick()
{
    QString szam;
    if (!Fizet::KiegyenlitetlenSzamlaValasztas(szam))
        return;
    edSzamlaszam->SetText(szam);
    // Called directly because choosing from the list doesn't pass through leaving the edit; this
    // fills in the amount at once.
    SzamlaKereses(true);
}

void TFizetForm::btnSzamlaClick()
{
    if (FSzamla->Letezik())
        szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("KIEGYENLÍTÉSEK"), FSzamla->daKod(), true, -1,
                                                 szamlanyomtatas::TEszkoz::Elonezet, false);
}

void TFizetForm::btnEsemenyekClick()
{
    if (FSzamla->Letezik())
        Partner::PartnerCRMListaMegnyitasProc(FSzamla->daPartner());
}

// The data source is created without a data set; the caller attaches the payments, already in edit
// state, before showing the form. The buttons only set the result that btnJavitasClick acts on.
TUjFizetForm::TUjFizetForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsFizetes = new TDataSource(this);
    dsFizetes->setObjectName(QStringLiteral("dsFizetes"));
    setupUi(this);
    edErtek->SetDisplayFormat(QString::fromLatin1(OsszegFormatum));
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TUjFizetForm::~TUjFizetForm() = default;

// Only builds the query and the grid. SetSQL has to be called before the form is shown, because it
// supplies the company and opens the query.
TKiegylistForm::TKiegylistForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Szamlak = CreateTervixQuery(this, Kiegyenlites::KiegyenlitetlenSQL());
    Szamlak->setObjectName(QStringLiteral("Szamlak"));
    dsSzamlak = new TDataSource(this);
    dsSzamlak->SetDataSet(Szamlak);
    setupUi(this);
    const QString fmt = QString::fromLatin1(OsszegFormatum);
    tvSzamlak = CreateGridView(gSzamlak, QStringLiteral("tvSzamlak"), dsSzamlak,
                               {{"szamlaszam", Ford("Számlaszám")},
                                {"nev", Ford("Vevő")},
                                {"kelt", Ford("Kelt")},
                                {"fizetes", Ford("Határidő")},
                                {"total", Ford("Bruttó"), {}, 0, true, false, fmt},
                                {"dfizetett", Ford("Fizetett"), {}, 0, true, false, fmt},
                                {"tart", Ford("Tartozik"), {}, 0, true, false, fmt},
                                {"dev", Ford("Dev.")}},
                               {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TKiegylistForm::~TKiegylistForm() = default;

void TKiegylistForm::SetSQL()
{
    TervixQuery::ReopenByParam(Szamlak, QStringLiteral("aktivceg"), SzData::AktivCeg(), true);
    // The formats are set after the reopening, when the query has its fields; the cursor then goes
    // to the last row.
    OsszegFormatumok(Szamlak, {"total", "dfizetett", "tart"});
    Szamlak->Last();
}

TKiegystatform::TKiegystatform(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Has no statement yet: Megnyitas composes it from the filters at each run. The partner list,
    // by contrast, is opened once here and stays the same while the form lives.
    Lekerdezes = CreateTervixQuery(this, QString());
    Lekerdezes->setObjectName(QStringLiteral("Lekerdezes"));
    Partnerek = CreateTervixQuery(this, QStringLiteral("select code, company from partner order by company"));
    dsPartnerek = new TDataSource(this);
    dsPartnerek->SetDataSet(Partnerek);
    setupUi(this);
    edTol->SetDate(DateTimeToQDate(Date()));
    edIg->SetDate(DateTimeToQDate(Date()));
    Partnerek->Open();
    lcPartner->SetListSource(dsPartnerek);
    lcPartner->SetKeyFieldNames(QStringLiteral("code"));
    lcPartner->SetListFieldNames(QStringLiteral("company"));
    lcPartner->SetColumnCaption(0, Ford("Név"));
    edDev->SetText(QStringLiteral("HUF"));
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TKiegystatform::~TKiegystatform() = default;

// Copies the controls into the filter. The values are passed even when their box is not ticked;
// the flags ending in Szures tell whether they count. The first entry of cmbBanki means bank
// payments, any other the rest.
void TKiegystatform::Megnyitas()
{
    Kiegyenlites::TLekerdezesSzuro sz;
    sz.Bejovo = Bejovo;
    sz.Tol = QDateTimeToDateTime(QDateTime(edTol->Date(), QTime(0, 0)));
    sz.Ig = QDateTimeToDateTime(QDateTime(edIg->Date(), QTime(0, 0)));
    sz.SzamSzures = cbSzam->isChecked();
    sz.Szam = edSzam->Text();
    sz.PartnerSzures = cbPartner->isChecked();
    sz.Partner = lcPartner->EditValue().toInt();
    sz.DevSzures = cbDev->isChecked();
    sz.Dev = edDev->Text();
    sz.BankiSzures = cbBanki->isChecked();
    sz.Banki = cmbBanki->currentIndex() == 0;
    Kiegyenlites::LekerdezesBeallitas(Lekerdezes, sz, SzData::AktivCeg());
    Lekerdezes->Open();
}

// Opens the query afresh and gives the caller the report for the form's direction. The report
// works on Lekerdezes, which belongs to this form, so it mustn't outlive the form.
std::unique_ptr<TRKiegyStatForm> TKiegystatform::Nyomtatvany()
{
    {
        // The block limits the wait cursor to the query; the cursor is restored before the report
        // is built.
        TWaitCursor homokora;
        Megnyitas();
    }
    std::unique_ptr<TRKiegyStatForm> r =
        Bejovo ? std::make_unique<TRKiegyStat2Form>() : std::make_unique<TRKiegyStatForm>();
    r->Init(Lekerdezes,
            windowTitle() + QLatin1Char(' ') + edTol->Date().toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral(" - ")
                + edIg->Date().toString(QStringLiteral("yyyy.MM.dd")),
            cbDev->isChecked());
    return r;
}

void TKiegystatform::btnOKClick()
{
    std::unique_ptr<TRKiegyStatForm> r = Nyomtatvany();
    r->Report->PreviewModal();
}

void TKiegystatform::btnExportClick()
{
    {
        TWaitCursor homokora;
        Megnyitas();
    }
    QString fajl;
    TervixUtils::ExportHTMLFajlba(Lekerdezes, true, fajl);
}

namespace Fizet {

namespace {
QPointer<TFizetForm>& Peldany()
{
    // A QPointer turns null by itself when the form is destroyed, so the next opening creates a
    // new one instead of using a dead pointer.
    static QPointer<TFizetForm> f;
    return f;
}
}  // namespace

// Null until the window has been opened for the first time. Afterwards it returns the kept form,
// even while that is closed.
TFizetForm* AktivFizetForm() { return Peldany().data(); }

void SzamlaKiegyenlitesMegnyitas(const QString& Szamlaszam)
{
    if (!Peldany())
        Peldany() = CreateForm<TFizetForm>(nullptr);
    Peldany()->Megnyitas(Szamlaszam);
    Peldany()->ShowModal();
}

// Szamlaszam is changed only when the result is true. "OK" on an empty list counts as no choice.
bool KiegyenlitetlenSzamlaValasztas(QString& Szamlaszam)
{
    std::unique_ptr<TKiegylistForm, TFormDeleter> f(CreateForm<TKiegylistForm>(nullptr));
    f->SetSQL();
    const bool ok = f->ShowModal() == mrOk && !f->Szamlak->IsEmpty();
    // Read before the Close below, while the chosen row is still the current one.
    if (ok)
        Szamlaszam = f->Szamlak->FieldByName(QStringLiteral("szamlaszam"))->AsString();
    f->Szamlak->Close();
    return ok;
}

}  // namespace Fizet
