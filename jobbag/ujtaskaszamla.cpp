/*
 * Shows a modal editor over one invoice item row that the caller supplies already in insert or
 * edit state. SetSzamla gives the row to the data source of the form, and the handlers write to
 * the same row through FSzamla, which they first test for null. Picking a currency copies its
 * rate, leaving the tariff number looks up its VAT, and picking the transport name can set both at
 * certain installations. OK and Cancel only set the modal result, so the row is still unposted
 * when control returns to the caller.
 */
#include "jobbag/ujtaskaszamla.h"

#include "base/kxsystools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/taska.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/core/utf8.h"

#include <QComboBox>

#include <memory>

namespace {

// Blank text returns a null variant without a query. Both callers read null as "leave the VAT as
// it is", so a failed lookup does not clear the field.
QVariant VtszAfa(const QString& Kod)
{
    QVariant afa;
    if (!Kod.trimmed().isEmpty())
        TervixQuery::GetSQLValue(L("select afa from vtsz where kod=:kod"), {L("kod")}, {Kod.trimmed()}, L("afa"), afa);
    return afa;
}

}  // namespace

TUjTaskaSzamlaForm::TUjTaskaSzamlaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    Termekdijak = CreateTervixQuery(this, L("select kod, nev from termekdij order by nev"));
    Devizak = CreateTervixQuery(this, L("select dev, arfolyam from dev order by dev"));
    Kategoriak = CreateTervixQuery(this, L("select kod, nev from taskateg order by nev"));
    // Starts without a dataset; SetSzamla attaches the row after construction and before the
    // dialog is shown.
    dsSzamla = forras("dsSzamla", nullptr);
    dsTermekdijak = forras("dsTermekdijak", Termekdijak);
    dsDevizak = forras("dsDevizak", Devizak);
    dsKategoriak = forras("dsKategoriak", Kategoriak);
    setupUi(this);
    ed_nev->SetItems({L("Szállítás"), L("Stúdió"), L("Film"), L("Levilágítás"), L("Stancszerszám"), L("Chromalin"),
                      L("Többlet példány"), L("Papírköltség"), L("Mutációs lemezek"), L("Behúzás"), L("Fix költség"),
                      L("Változó költség")});
    ed_me->SetItems({L("db"), L("pld"), L("ív"), L("kg"), L("m")});
    // The VAT is not typed here; it follows from the tariff number through the handlers below.
    ed_afa->SetReadOnly(true);
    Termekdijak->Open();
    Devizak->Open();
    ed_termekdij->SetListSource(dsTermekdijak);
    ed_termekdij->SetKeyFieldNames(L("kod"));
    ed_termekdij->SetListFieldNames(L("nev"));
    ed_dev->SetListSource(dsDevizak);
    ed_dev->SetKeyFieldNames(L("dev"));
    ed_dev->SetListFieldNames(L("dev;arfolyam"));
    // A currency picked fills its rate.
    ed_dev->OnClick = [this](QObject*) {
        // Locate moves Devizak to the picked currency, and the rate is then read from that row. A
        // currency that is not found leaves the old rate.
        if (FSzamla && Devizak->Locate(L("dev"), FSzamla->FieldByName(L("dev"))->AsString()))
            FSzamla->FieldByName(L("arfolyam"))->SetValue(Devizak->FieldByName(L("arfolyam"))->Value());
    };
    // The category list is opened only where the installation uses it; elsewhere the label and the
    // editor are hidden together.
    const bool kateg = TNyomdaProfil::Aktualis().SzamlaTetelKategoria();
    if (kateg) {
        Kategoriak->Open();
        ed_kateg->SetListSource(dsKategoriak);
        ed_kateg->SetKeyFieldNames(L("kod"));
        ed_kateg->SetListFieldNames(L("nev"));
    }
    lbl_kateg->setVisible(kateg);
    ed_kateg->setVisible(kateg);
    // The lookup waits until the field is left, so it runs once on the finished number.
    ed_vtsz->OnExit = [this](QObject*) { VTszComboClick(); };
    ed_nev->OnClick = [this](QObject*) { DBComboBox1Click(); };
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TUjTaskaSzamlaForm::~TUjTaskaSzamlaForm() = default;

void TUjTaskaSzamlaForm::SetSzamla(TDataSet* Szamla)
{
    FSzamla = Szamla;
    dsSzamla->SetDataSet(Szamla);
}

void TUjTaskaSzamlaForm::DoShow()
{
    ed_nev->setFocus();
    TTervixDevExForm::DoShow();
}

void TUjTaskaSzamlaForm::VTszComboClick()
{
    // A row in browse state does not accept field values, so there is nothing to fill.
    if (!FSzamla || FSzamla->State() == dsBrowse)
        return;
    const QVariant afa = VtszAfa(FSzamla->FieldByName(L("vtsz"))->AsString());
    if (!afa.isNull())
        FSzamla->FieldByName(L("afa"))->SetAsInteger(int(afa.toDouble()));
}

void TUjTaskaSzamlaForm::DBComboBox1Click()
{
    // The name is compared trimmed and without regard to case, so " szállítás " counts as well.
    if (!FSzamla || !TNyomdaProfil::Aktualis().Csalad114() ||
        FSzamla->FieldByName(L("nev"))->AsString().trimmed().compare(L("Szállítás"), Qt::CaseInsensitive) != 0)
        return;
    QString jelentes = L("\r\n") + L("Szállítás szöveg: ") + kxsystools::BoolToYesNo(true);
    jelentes += L("\r\n") + L("Van megfelelő VTSZ? ") + L("6024");
    // Without this tariff number in the code table neither field is touched, and only the log
    // entry at the end is written.
    if (TervixQuery::SQLHasRows(L("select kod from vtsz where kod=:kod"), {L("kod")}, {L("6024")})) {
        jelentes += L("\r\n") + L("VTSZ beállítása.");
        if (FSzamla->FieldByName(L("vtsz"))->AsString() != L("6024"))
            FSzamla->FieldByName(L("vtsz"))->SetAsString(L("6024"));
        TTaskaForm* t = Taska::TaskaForm();
        // The category is read from the open job bag editor; without it the code 0 is looked up.
        const int kateg = t && t->Taska->Active() ? t->Taska->FieldByName(L("kateg"))->AsInteger() : 0;
        jelentes += L("\r\n") + L("Táska kateg kód: ") + QString::number(kateg);
        QVariant katvtsz;
        TervixQuery::GetSQLValue(L("select vtsz from taskateg where kod=:kod"), {L("kod")}, {kateg}, L("vtsz"), katvtsz);
        jelentes += L("\r\n") + L("Kateg VTSZ kód: ") + katvtsz.toString();
        // The VAT comes from the category's tariff number, not from the 6024 just set, so the two
        // fields can belong to different numbers.
        const QVariant afa = VtszAfa(katvtsz.toString());
        if (!afa.isNull()) {
            jelentes += L("\r\n") + L("Létező VTSZ.") + L("\r\n") + L("ÁFA%: ") + afa.toString();
            FSzamla->FieldByName(L("afa"))->SetAsFloat(afa.toDouble());
            jelentes += L("\r\n") + L("Beállítva a tételhez.");
        }
    }
    TervixNaplo::Naploz(L("Revo feladás miatti korrekció?") + jelentes);
}

namespace UjTaskaSzamla {

bool UjTaskaSzamla_Szerkesztes(TDataSet* Szamla)
{
    // The form is destroyed on return, while Szamla stays with the caller.
    std::unique_ptr<TUjTaskaSzamlaForm> f(CreateForm<TUjTaskaSzamlaForm>(nullptr));
    f->SetSzamla(Szamla);
    return f->ShowModal() == mrOk;
}

}  // namespace UjTaskaSzamla
