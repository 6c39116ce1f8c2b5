/*
 * Lets the user enter the surplus of one job bag or state that there was none. Rogzites loads the
 * data and runs the form modally; both answer buttons go through Mentes, which saves in a
 * transaction of its own. The form closes with a confirming result only after a successful save.
 * Betoltes has to come first, as it sets the job bag that Mentes saves to.
 */
#include "dispatch/instructions/tobbletpldform.h"

#include "dispatch/instructions/tobbletpld.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

}  // namespace

TTobbletPldForm::TTobbletPldForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // Negative values are kept out here, but 0 can still be entered and is refused in Mentes.
    Mennyiseg->SetMinValue(0);
    Mennyiseg->SetMaxValue(999999999);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnNemLett, &QPushButton::clicked, this, [this] { btnNemLettClick(); });
}

TTobbletPldForm::~TTobbletPldForm()
{
    BeforeDestruction();
}

void TTobbletPldForm::Betoltes(int aTaska)
{
    FTaska = aTaska;
    // The left joins keep the job bag's row even without a partner or an earlier surplus.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select t.taskaszam, t.cim, coalesce(t.tobbletatvesztipus, 0) as tipus,"
                                " coalesce(t.tobbletdb, 0) as tobbletdb, p.tobbletinfo, b.mennyiseg, b.megjegyzes"
                                " from taska t left join partner p on p.code = t.partner left join taskatobblet b on"
                                " b.taska = t.szam where t.szam = :szam")));
    q->ParamByName(QStringLiteral("szam"))->SetAsInteger(aTaska);
    q->Open();
    // An unknown job bag leaves the fields unfilled; saving it then raises the exception of
    // TobbletMentes.
    if (q->Eof())
        return;
    auto f = [&q](const char* m) { return q->FieldByName(QString::fromLatin1(m)); };
    Taska->setText(f("taskaszam")->AsString() + L(" ") + f("cim")->AsString());
    Altalaban->setText(f("tobbletinfo")->AsString());
    Egyeztetes->setText(TobbletPld::EgyeztetesSzoveg(f("tipus")->AsInteger(), f("tobbletdb")->AsFloat()));
    Mennyiseg->SetValue(f("mennyiseg")->AsInteger());
    Megjegyzes->SetText(f("megjegyzes")->AsString());
}

bool TTobbletPldForm::Mentes(bool NemLett)
{
    TobbletPld::TTobblet t;
    t.Taska = FTaska;
    t.Mennyiseg = NemLett ? 0 : Mennyiseg->Value();
    t.NemLettTobblet = NemLett;
    t.Megjegyzes = Megjegyzes->Text();
    if (!NemLett) {
        if (t.Mennyiseg == 0) {
            frmTervixMsgDialog::TervixShowMessage(L("Nem adott meg mennyiséget!"));
            return false;
        }
        const int db = TobbletPld::Kiszallitando(FTaska, t.Mennyiseg);
        // Asked only when the policy lets something go out, and before the transaction starts, so
        // none is held open while the user decides. Answering no still saves the surplus, just
        // without an instruction.
        t.Diszpora = db > 0 && frmTervixMsgDialog::TervixQuestion(L("Felveszi a diszpóra a(z) ") + QString::number(db) +
                                                                  L(" darab többletet?"));
    }
    // The surplus row and its instruction are saved together: a failure
    // leaves neither, so the next try makes one instruction only.
    TPgTransaction tr(GlobalPgConnection.data());
    TobbletPld::TobbletMentes(tr, t);
    // An exception in the save skips this commit and the modal result, so the form is not closed
    // as confirmed.
    tr.Commit();
    return true;
}

void TTobbletPldForm::btnOKClick()
{
    if (Mentes(false))
        SetModalResult(mrOk);
}

void TTobbletPldForm::btnNemLettClick()
{
    if (Mentes(true))
        SetModalResult(mrYes);
}

bool TTobbletPldForm::Rogzites(int Taska)
{
    std::unique_ptr<TTobbletPldForm> f(CreateForm<TTobbletPldForm>(nullptr));
    f->Betoltes(Taska);
    const TModalResult r = f->ShowModal();
    // The two buttons close with different results, and both mean that a surplus row was saved.
    return r == mrOk || r == mrYes;
}
