/*
 * Edits one template, which is a row of munka with ajanlat = -2. In such a row taska holds the
 * negated group code and verzio the negated picture code, so the form reads both with abs and
 * writes them with a minus sign. Megnyitas must run before the form is shown. Field edits stay
 * pending in Sablon until OK or delete posts them, while Valtozott records that the caller has to
 * reload.
 */
#include "jobbag/frmsablonmod.h"

#include "costing/editor/amod.h"
#include "costing/editor/munka.h"
#include "costing/editor/munkaformmod.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/frmikonkepszerk.h"
#include "jobbag/globalimagelist.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/imagelist.h"

#include <QLabel>
#include <QPixmap>

#include <cstdlib>
#include "platform/core/utf8.h"

namespace {
}  // namespace

namespace frmSablonMod {

std::function<bool(int, const QString&)> MunkaModositasProc = [](int MunkaKod, const QString& Cim) {
    return Munka::MunkaModositas(MunkaKod, Cim, mfmSablon);
};

bool SablonModositas(int SablonKod)
{
    std::unique_ptr<Tfrm_SablonMod> f(CreateForm<Tfrm_SablonMod>(nullptr));
    f->Megnyitas(SablonKod);
    // The modal result is ignored on purpose of Valtozott: after editing the groups and then
    // cancelling, the answer is still true.
    f->ShowModal();
    return f->Valtozott;
}

}  // namespace frmSablonMod

Tfrm_SablonMod::Tfrm_SablonMod(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Csoportok = CreateTervixQuery(this, L("select * from sablcsop order by nev"), true, L("kod"));
    CsoportSource = new TDataSource(this);
    CsoportSource->SetDataSet(Csoportok);
    Sablon = CreateTervixQuery(this,
                               L(" select Kod, Verzio, ajanlat, meretx, merety, pld, cim, taska, kottipus, oldal,  memo"
                                 " from munka where ajanlat = -2  and kod = :kod order by Kod "),
                               true, L("kod"));
    SablonSource = new TDataSource(this);
    SablonSource->setObjectName(L("SablonSource"));
    SablonSource->SetDataSet(Sablon);
    setupUi(this);
    CsoportCombo->SetListSource(CsoportSource);
    CsoportCombo->SetKeyFieldNames(L("kod"));
    CsoportCombo->SetListFieldNames(L("nev"));
    connect(btnKep, &QPushButton::clicked, this, [this] { btnKepClick(); });
    connect(btnCsoportok, &QPushButton::clicked, this, [this] { btnCsoportokClick(); });
    connect(btnReszelemek, &QPushButton::clicked, this, [this] { btnReszelemekClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
}

Tfrm_SablonMod::~Tfrm_SablonMod() = default;

void Tfrm_SablonMod::Megnyitas(int Kod)
{
    Csoportok->Open();
    // The query is closed first so that it runs again with the new code.
    Sablon->Close();
    Sablon->ParamByName(L("kod"))->SetAsInteger(Kod);
    Sablon->Open();
    if (Sablon->IsEmpty())
        throw Exception(L("Nem létező sablon!"));
    Valtozott = false;
    // A taska of -7 selects group 7; 0 means no group and leaves the combo empty.
    const int csoport = std::abs(Sablon->FieldByName(L("taska"))->AsInteger());
    CsoportCombo->SetEditValue(csoport > 0 ? QVariant(csoport) : QVariant());
    KepRajzolas();
}

void Tfrm_SablonMod::KepRajzolas()
{
    TGlobalImageList* lib = GlobalImageList::GetGlobalImageList();
    // Reads the field, not the stored row, so a newly picked but unposted picture is drawn too.
    int idx = lib->ImageIndex_ByID(std::abs(Sablon->FieldByName(L("verzio"))->AsInteger()));
    if (idx < 0)
        idx = 0;
    imgKep->setPixmap(QPixmap::fromImage(lib->Kep(idx)));
}

void Tfrm_SablonMod::btnKepClick()
{
    int kod = std::abs(Sablon->FieldByName(L("verzio"))->AsInteger());
    if (!frmIkonkepszerk::IkonkepValasztas(kod))
        return;
    // The row may already be in edit state from an earlier change; Edit is called only from
    // browse.
    if (Sablon->State() == dsBrowse)
        Sablon->Edit();
    Sablon->FieldByName(L("verzio"))->SetAsInteger(-kod);
    KepRajzolas();
}

void Tfrm_SablonMod::btnCsoportokClick()
{
    // The group list is reopened after editing, so the selected group is kept aside and set again
    // afterwards.
    const QVariant csoport = CsoportCombo->EditValue();
    Amod::ListaTorzsSzerkesztes(Csoportok, false, false, QString());
    Csoportok->Close();
    Csoportok->Open();
    CsoportCombo->SetEditValue(csoport);
    Valtozott = true;
}

void Tfrm_SablonMod::btnReszelemekClick()
{
    const int kod = Sablon->FieldByName(L("kod"))->AsInteger();
    if (frmSablonMod::MunkaModositasProc)
        frmSablonMod::MunkaModositasProc(kod, L("Sablon módosítás"));
    // A failed recalculation is only logged; the changes made in the calculation editor remain and
    // the form carries on.
    try {
        GetGyekData()->Szamol(kod);
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(L("Sablon számolás: ") + e.Message());
    }
    Valtozott = true;
    // The calculation editor works from the code, outside this dataset, so the row is read again
    // before the picture is redrawn.
    Sablon->Refresh();
    KepRajzolas();
}

void Tfrm_SablonMod::btnTorlesClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sablont?")))
        return;
    if (Sablon->State() == dsBrowse)
        Sablon->Edit();
    // Deleting only marks the row: with ajanlat -3 it no longer meets the -2 condition of the
    // template queries.
    Sablon->FieldByName(L("ajanlat"))->SetAsInteger(-3);
    Sablon->Post();
    Valtozott = true;
    SetModalResult(mrOk);
}

void Tfrm_SablonMod::btnOKClick()
{
    if (Sablon->State() == dsBrowse)
        Sablon->Edit();
    // Group 7 is stored as -7. An empty combo converts to 0, which Megnyitas shows as no group
    // again.
    Sablon->FieldByName(L("taska"))->SetAsInteger(-CsoportCombo->EditValue().toInt());
    Sablon->Post();
    Valtozott = true;
    SetModalResult(mrOk);
}

void Tfrm_SablonMod::btnMegsemClick()
{
    // Drops unposted field changes only. Valtozott is left alone, because group or calculation
    // edits may already have been made.
    if (Sablon->State() == dsEdit || Sablon->State() == dsInsert)
        Sablon->Cancel();
    SetModalResult(mrCancel);
}
