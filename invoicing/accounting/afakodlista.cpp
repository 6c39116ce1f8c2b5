/*
 * Edits a list of VAT codes and names held as one option text. The list is loaded into an
 * in-memory dataset, changed in a grid, and written back as "code=name" lines only when the whole
 * list passes the check. Both form classes share the base form's logic and differ in their window
 * title; the Szerkesztes template creates either one, sets it up and shows it.
 */
#include "invoicing/accounting/afakodlista.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixrovid.h"
#include "invoicing/registers/vtszform.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <memory>

namespace {

using TervixRovid::Ford;

// The codes are kept as text (up to 10 characters); a list of number codes
// is checked for numbers when saved.
void Mezok(TClientDataSet* T)
{
    T->FieldDefs().Add(QStringLiteral("kod"), ftString, 10);
    T->FieldDefs().Add(QStringLiteral("NEV"), ftString, 20);
    T->CreateDataSet();
}

template <class T>
bool Szerkesztes(const QString& Caption, const QString& Kulcs, bool SzovegesKod, const char* Hiba)
{
    // The form has no owner, so the smart pointer frees it on every way out.
    std::unique_ptr<T, TFormDeleter> f(CreateForm<T>(nullptr));
    // An empty caption keeps the title set by the form's constructor, as the Kulcs-Soft editor
    // relies on.
    if (!Caption.isEmpty())
        f->setWindowTitle(Caption);
    // Must come before ShowModal, as it loads the rows and sets the key that saving writes to.
    f->Beallitas(Kulcs, SzovegesKod, Ford(Hiba));
    return f->ShowModal() == mrOk;
}

const char* const KulcsHiba = "Egy vagy több Kulcs ÁFA kód v. név kitöltetlen (hibás); vagy nincs definálva egyetlen elem sem!";
const char* const AltalanosHiba = "Egy vagy több Kód v. név kitöltetlen (hibás); vagy nincs definálva egyetlen elem sem!";

}  // namespace

TAFAKodListaForm::TAFAKodListaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Lista = new TClientDataSet(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(Lista);
    // The grid holder and the buttons exist only after setupUi, so the view and the connections
    // have to follow it.
    setupUi(this);
    Mezok(Lista);
    tvLista = CreateGridView(gLista, QStringLiteral("tvLista"), dsLista, {{"kod", Ford("Kód")}, {"NEV", Ford("Név")}},
                             {.Appending = true, .Inserting = true});
    connect(btnMentes, &QPushButton::clicked, this, [this] { btnMentesClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    // Closes without writing; the changes lived only in the in-memory dataset and are lost with
    // the form.
    btnMegsem->SetModalResult(mrCancel);
}

TAFAKodListaForm::~TAFAKodListaForm() = default;

void TAFAKodListaForm::Beallitas(const QString& Opcio, bool SzovegesKod, const QString& Hiba)
{
    FOpcio = Opcio;
    FHiba = Hiba;
    FSzovegesKod = SzovegesKod;
    VTSzRegiszter::AFADefBetoltes(Opcio, Lista);
}

void TAFAKodListaForm::btnTorlesClick()
{
    // On an empty list the question is not even asked.
    if (Lista->IsEmpty() || !frmTervixMsgDialog::TervixConfirmDelete(Ford("az aktuális tételt")))
        return;
    Lista->Delete();
}

void TAFAKodListaForm::btnMentesClick()
{
    // Posts a row still being typed, so that the empty test and the loop below see it.
    if (Lista->State() == dsEdit || Lista->State() == dsInsert)
        Lista->Post();
    QStringList sorok;
    bool jo = !Lista->IsEmpty();
    for (Lista->First(); !Lista->Eof(); Lista->Next()) {
        const QString kod = Lista->FieldByName(QStringLiteral("kod"))->AsString().trimmed();
        const QString nev = Lista->FieldByName(QStringLiteral("NEV"))->AsString().trimmed();
        // With integer codes "27" passes, while "A1" and "1.5" make the list bad. The number
        // serves only for the test; the trimmed text is what gets saved.
        bool szam = true;
        kod.toInt(&szam);
        if (kod.isEmpty() || nev.isEmpty() || (!FSzovegesKod && !szam))
            jo = false;
        sorok << kod + QLatin1Char('=') + nev;
    }
    // One bad row, or a list without rows, blocks the whole save; the form stays open with the
    // rows as they are.
    if (!jo) {
        frmTervixMsgDialog::TervixErrorMessage(FHiba);
        return;
    }
    // The rows 27/Normal and 5/Reduced become "27=Normal" and "5=Reduced", parted by CR LF.
    GlobalOpcioTabla()->WriteText(FOpcio, sorok.join(QStringLiteral("\r\n")).trimmed());
    SetModalResult(mrOk);
}

Tfrm_KulcsAFADef::Tfrm_KulcsAFADef(QObject* AOwner) : TAFAKodListaForm(AOwner)
{
    setWindowTitle(Ford("Kulcs-Soft ÁFA definíciók"));
}

Tfrm_TervixparamsBeszedes::Tfrm_TervixparamsBeszedes(QObject* AOwner) : TAFAKodListaForm(AOwner)
{
    setWindowTitle(Ford("ÁFA kód definíciók"));
}

namespace AFAKodLista {

QString KulcsAFADefKulcs() { return QString::fromLatin1(VTSzRegiszter::KulcsAFADefOpcio); }

bool KulcsAFADefSzerkesztes()
{
    return Szerkesztes<Tfrm_KulcsAFADef>(QString(), KulcsAFADefKulcs(), false, KulcsHiba);
}

bool KodListaSzerkesztes(const QString& Caption, const QString& Kulcs, int Kind)
{
    // Any Kind other than 1 is handled as integer codes.
    return Szerkesztes<Tfrm_TervixparamsBeszedes>(Caption, Kulcs, Kind == 1, AltalanosHiba);
}

}  // namespace AFAKodLista
