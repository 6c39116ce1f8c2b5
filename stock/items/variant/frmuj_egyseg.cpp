/*
 * Edits one package record that the caller owns. Uj_Egyseg_Megnyitas opens the dialog, Beallitas
 * puts the record into edit mode, fills in the starting values and binds the controls to it, and
 * btnOKClick checks everything and posts. Quantity and serial range live in the record's fields,
 * while price, location and split size are held in separate controls and are taken over on OK. The
 * price and the split size go back to the caller through references.
 */
#include "stock/items/variant/frmuj_egyseg.h"

#include "framework/tervixrovid.h"
#include "stock/documents/dmvirel.h"
#include "stock/items/variant/frmlokaciovalasztas.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"

#include <QGroupBox>
#include <QLabel>

#include <cmath>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::R4;

constexpr int JogBeszerzesiAr = 83;

}  // namespace

namespace frmUj_Egyseg {

// On false vAr and vBontas are unchanged, and this function neither posts nor cancels aEgyseg. On
// true the record is already posted, and vBontas is -1 when no split size was entered.
bool Uj_Egyseg_Megnyitas(int aCikkKod, int aMozgasKod, TDataSet* aEgyseg, bool aLokacio, bool aBeszerzes,
                         bool aMennyisegEsSorszam, double& vAr, double& vBontas, bool aBontas,
                         double aKezdoMennyiseg)
{
    std::unique_ptr<Tfrm_Uj_Egyseg, TFormDeleter> f(CreateForm<Tfrm_Uj_Egyseg>(nullptr));
    f->Beallitas(aCikkKod, aMozgasKod, aEgyseg, aLokacio, aBeszerzes, aMennyisegEsSorszam, vAr, aBontas,
                 aKezdoMennyiseg);
    if (f->ShowModal() != mrOk)
        return false;
    vAr = f->Ar();
    vBontas = f->Bontas();
    return true;
}

}  // namespace frmUj_Egyseg

Tfrm_Uj_Egyseg::Tfrm_Uj_Egyseg(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    // An empty but valid query stands in until Lokaciok_Nyitasa supplies the real SQL, which
    // depends on the movement.
    q_lokacio = CreateTervixQuery(this, L("select 1 where false"));
    dsEgyseg = new TDataSource(this);
    dsEgyseg->setObjectName(L("dsEgyseg"));
    dsLokacio = new TDataSource(this);
    dsLokacio->SetDataSet(q_lokacio);
    setupUi(this);
    ceAr->SetDisplayFormat(L(",0.00;-,0.00"));
    cbLokacio->SetListSource(dsLokacio);
    cbLokacio->SetKeyFieldNames(L("KOD"));
    cbLokacio->SetListColumns({{L("NEV"), L("Név"), 0}});
    // The package count depends on a field of the record and on the split box, which is not bound
    // to a field, so both have to trigger the update.
    dsEgyseg->OnDataChange = [this](TDataSource*, TField*) { Csomagszam_Frissites(); };
    eBontas->OnEditValueChanged = [this](QObject*) { Csomagszam_Frissites(); };
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMennyiseg, &QPushButton::clicked, this, [this] { btnMennyisegClick(); });
    connect(btnTol, &QPushButton::clicked, this, [this] { btnTolClick(); });
    connect(btnIg, &QPushButton::clicked, this, [this] { btnIgClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnLokacio, &QPushButton::clicked, this, [this] { btnLokacioClick(); });
}

Tfrm_Uj_Egyseg::~Tfrm_Uj_Egyseg() = default;

// Needs FRaktar_Tipus to be set. The sort uses the alias el, so the base SQL from dmVirel has to
// name the location table that way.
void Tfrm_Uj_Egyseg::Lokaciok_Nyitasa()
{
    QString sql, tipus;
    dmVirel::Lokacio_Alap_SQL(sql);
    dmVirel::Raktartipus_Szures_SQL(FRaktar_Tipus, true, tipus, true);
    q_lokacio->Close();
    q_lokacio->SetSQLText(sql + tipus + L("order by el.nev"));
    q_lokacio->Open();
}

void Tfrm_Uj_Egyseg::Beallitas(int aCikkKod, int aMozgasKod, TDataSet* aEgyseg, bool aLokacio, bool aBeszerzes,
                               bool aMennyisegEsSorszam, double aAr, bool aBontas, double aKezdoMennyiseg)
{
    FEgyseg = aEgyseg;
    cbLokacio->setEnabled(aLokacio);
    btnLokacio->setEnabled(aLokacio);
    // The price can be edited only when the caller asks for it and the user has right 83.
    ceAr->setEnabled(aBeszerzes && GuiDatamodule::JogEllenorzes(JogBeszerzesiAr));
    gbBontas->setEnabled(aBontas);
    btnMennyiseg->setEnabled(aMennyisegEsSorszam);
    gbSorszamok->setEnabled(aMennyisegEsSorszam);
    // The kind has to be known before the locations are listed, and the list has to be open before
    // the record's location is selected in it.
    dmVirel::Mozgas_Cel_Raktar_Tipus(aMozgasKod, FRaktar_Tipus);
    Lokaciok_Nyitasa();
    cbLokacio->SetEditValue(aEgyseg->FieldByName(L("lokacio_kod"))->AsVariant());
    std::unique_ptr<TTervixQuery> cikk(CreateTervixQuery(nullptr, L("select me from cikk where kod = :kod")));
    cikk->ParamByName(L("kod"))->SetAsInteger(aCikkKod);
    cikk->Open();
    // The unit beside the quantity stays blank when the article is not found.
    lMe->setText(cikk->IsEmpty() ? QString() : cikk->FieldByName(L("me"))->AsString());
    // The caller may pass a record that is already being inserted or edited; calling Edit only in
    // the other states leaves that operation as it is.
    if (aEgyseg->State() != dsEdit && aEgyseg->State() != dsInsert)
        aEgyseg->Edit();
    // The starting quantity replaces whatever the record held.
    aEgyseg->FieldByName(L("mennyiseg"))->SetAsFloat(aKezdoMennyiseg);
    aEgyseg->FieldByName(L("egysegar"))->SetAsFloat(aAr);
    ceAr->SetValue(aAr);
    // Bound after the quantity and price are written, so the controls start from the filled
    // record.
    dsEgyseg->SetDataSet(aEgyseg);
    Csomagszam_Frissites();
}

double Tfrm_Uj_Egyseg::Ar() const
{
    return ceAr->Value();
}

bool Tfrm_Uj_Egyseg::Hiba(const QString& aUzenet)
{
    frmTervixMsgDialog::TervixShowMessage(aUzenet);
    return false;
}

void Tfrm_Uj_Egyseg::Csomagszam_Frissites()
{
    // The handlers are connected in the constructor, before Beallitas has supplied a record.
    if (!FEgyseg)
        return;
    const double q = R4(FEgyseg->FieldByName(L("mennyiseg"))->AsFloat());
    // An empty or unreadable split size counts as 0, and the label then shows 0 packages.
    // Otherwise a started package counts as a whole one: 10 split by 3 gives 4.
    double s = StrToFloatDef(eBontas->Text().trimmed(), 0);
    s = R4(s);
    // The quotient is rounded first so that 1,1 / 0,1 counts 11.
    const double db = q > 0 && s > 0 ? std::ceil(R4(q / s)) : 0.0;
    lCsomagokSzama->setText(L("csomagok száma: ") + FormatFloat(L(",##0."), db));
}

void Tfrm_Uj_Egyseg::btnOKClick()
{
    TDataSet* e = FEgyseg;
    if (ceAr->Value() < 0) {
        Hiba(L("Az ár nem lehet negatív érték!"));
        return;
    }
    // A location is required only where the caller enabled it; 0 is treated like no choice.
    if (cbLokacio->isEnabled()) {
        if (cbLokacio->EditValue().isNull() || cbLokacio->EditValue().toInt() == 0) {
            Hiba(L("A lokáció nincs kitöltve!"));
            return;
        }
        e->FieldByName(L("LOKACIO_KOD"))->SetAsInteger(cbLokacio->EditValue().toInt());
    }
    const double menny = e->FieldByName(L("mennyiseg"))->AsFloat();
    if (menny <= 0) {
        Hiba(L("Hibás mennyiség!"));
        return;
    }
    const double eredeti = e->FieldByName(L("eredeti_mennyiseg"))->AsFloat();
    // An original quantity of zero or null means there is no upper limit.
    if (eredeti > 0 && menny > eredeti) {
        Hiba(Format(L("Nem haladhatja meg az eredeti mennyiséget (%s)!"), {FormatFloat(L(",##0.00##"), eredeti)}));
        return;
    }
    const QString bontasSzoveg = eBontas->Text().trimmed();
    double bontas = -1;
    if (!bontasSzoveg.isEmpty()) {
        // Unreadable text falls back to -1 and so fails the range check below, while an empty box
        // skips the check and keeps -1 as the sign of no split.
        bontas = StrToFloatDef(bontasSzoveg, -1);
        if (bontas < 0 || bontas > menny) {
            Hiba(L("Érvénytelen bontás!"));
            return;
        }
    }
    TField* tol = e->FieldByName(L("sorsz_tol"));
    TField* ig = e->FieldByName(L("sorsz_ig"));
    // Serial numbers are either both absent or form a full range whose length equals the quantity:
    // 500 to 549 needs exactly 50.
    if (!tol->IsNull() || !ig->IsNull()) {
        if (tol->IsNull() || ig->IsNull() || ig->AsLargeInt() < tol->AsLargeInt() || tol->AsLargeInt() < 0
            || ig->AsLargeInt() < 0 || double(ig->AsLargeInt() - tol->AsLargeInt() + 1) != menny) {
            Hiba(L("A sorszám tartomány hibás!"));
            return;
        }
        if (!bontasSzoveg.isEmpty() && std::trunc(bontas) != bontas) {
            Hiba(L("Sorszámnál nem lehet tört bontás!"));
            return;
        }
    }
    // Set only once all checks have passed, just before the record is stored.
    FBontas = bontas;
    e->FieldByName(L("egysegar"))->SetAsFloat(ceAr->Value());
    try {
        e->Post();
    } catch (const Exception&) {
        // A failed Post drops the record's changes and passes the error on. SetModalResult is not
        // reached, so the dialog does not close as accepted.
        e->Cancel();
        throw;
    }
    SetModalResult(mrOk);
}

void Tfrm_Uj_Egyseg::btnMennyisegClick()
{
    TDataSet* e = FEgyseg;
    if (e->FieldByName(L("sorsz_tol"))->IsNull() || e->FieldByName(L("sorsz_ig"))->IsNull()) {
        Hiba(L("Hibás értékek!"));
        return;
    }
    if (e->State() != dsEdit && e->State() != dsInsert)
        e->Edit();
    // Quantity from the range: 500 to 549 gives 50. The buttons for the two ends solve the same
    // equation for the other values.
    e->FieldByName(L("mennyiseg"))->SetAsFloat(
        double(e->FieldByName(L("sorsz_ig"))->AsLargeInt() - e->FieldByName(L("sorsz_tol"))->AsLargeInt() + 1));
}

void Tfrm_Uj_Egyseg::btnTolClick()
{
    TDataSet* e = FEgyseg;
    if (e->FieldByName(L("sorsz_ig"))->IsNull() || e->FieldByName(L("mennyiseg"))->IsNull()) {
        Hiba(L("Hibás értékek!"));
        return;
    }
    if (e->State() != dsEdit && e->State() != dsInsert)
        e->Edit();
    // First number from the last one and the quantity: 549 and 50 give 500. A fractional quantity
    // is rounded to the nearest whole, so 49.6 counts as 50.
    e->FieldByName(L("sorsz_tol"))->SetAsLargeInt(e->FieldByName(L("sorsz_ig"))->AsLargeInt()
                                                  - std::llround(e->FieldByName(L("mennyiseg"))->AsFloat()) + 1);
}

void Tfrm_Uj_Egyseg::btnIgClick()
{
    TDataSet* e = FEgyseg;
    if (e->FieldByName(L("sorsz_tol"))->IsNull() || e->FieldByName(L("mennyiseg"))->IsNull()) {
        Hiba(L("Hibás értékek!"));
        return;
    }
    if (e->State() != dsEdit && e->State() != dsInsert)
        e->Edit();
    // Last number from the first one and the quantity: 500 and 50 give 549.
    e->FieldByName(L("sorsz_ig"))->SetAsLargeInt(e->FieldByName(L("sorsz_tol"))->AsLargeInt()
                                                 + std::llround(e->FieldByName(L("mennyiseg"))->AsFloat()) - 1);
}

void Tfrm_Uj_Egyseg::btnTorlesClick()
{
    TDataSet* e = FEgyseg;
    if (e->State() != dsEdit && e->State() != dsInsert)
        e->Edit();
    // Null, not 0, means no serial numbers, since 0 is a valid first number for btnOKClick.
    e->FieldByName(L("sorsz_tol"))->Clear();
    e->FieldByName(L("sorsz_ig"))->Clear();
}

void Tfrm_Uj_Egyseg::btnLokacioClick()
{
    // -1 tells the picker that there is no code to stand on.
    int kod = cbLokacio->EditValue().isNull() ? -1 : cbLokacio->EditValue().toInt();
    if (!frmLokacioValasztas::Lokacio_Valasztas(kod, FRaktar_Tipus))
        return;
    // The picker can also create and rename codes, so the list is read again before the chosen one
    // is set.
    Lokaciok_Nyitasa();
    cbLokacio->SetEditValue(kod);
}
