/*
 * Replaces the work of a job bag with a copy of the work of a chosen quote or of another job bag.
 * TaskaMunkaCsereMegnyitas runs the dialog, whose selection handlers store a candidate work for
 * each source and whose OK handler puts the confirmed one into FMunkaszam. It then asks about
 * linked material requests, logs the swap and calls MunkaCsere, which deletes and copies in one
 * transaction. The two pickers are replaceable function variables, so the selection can be
 * supplied by something else.
 */
#include "jobbag/taskamunkacsere.h"

#include "communication/messages/tervixajanlatdata.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "quotes/leker.h"

#include <QLineEdit>
#include <QRadioButton>
#include "platform/core/utf8.h"

namespace {
const QString Idezojel = QStringLiteral("\"");
}  // namespace

namespace TaskaMunkaCsere {

// A picker fills its reference arguments and returns true; on false the dialog ignores them and
// keeps its earlier choice. An empty function is tolerated and makes the button do nothing.
std::function<bool(int&, int&, int&)> AjanlatValasztasProc = [](int& A, int& V, int& M) {
    return Leker::LekerAjanlatValasztas(A, V, M);
};
std::function<bool(QString&, int&)> TaskaValasztasProc = [](QString& T, int& M) {
    return Leker::LekerTaskaValasztas(T, M);
};

// Returns the code of the new work. A MunkaKod of 0 or less means there is no old work, and only
// the copy is made.
int MunkaCsere(int Szam, int MunkaKod, int UjForras)
{
    // The old work goes only together with the new one's arrival.
    TPgTransaction tr(DefaultPgConnection());
    TGyekData* gyek = GetGyekData();
    if (MunkaKod > 0)
        gyek->MunkaTorles(MunkaKod);
    const int uj = gyek->VerzioMasolas(UjForras, -1, Szam, -1, false);
    // The exception leaves before Commit, so the deletion of the old work is not committed either.
    if (uj < 0)
        throw Exception(L("A munka másolása nem sikerült!"));
    tr.Commit();
    return uj;
}

bool TaskaMunkaCsereMegnyitas(TDataSet* Taska, int Szam, int MunkaKod, bool VanDiszpo)
{
    (void)VanDiszpo;
    std::unique_ptr<TTaskaMunkaCsereForm> f(CreateForm<TTaskaMunkaCsereForm>(nullptr));
    if (f->ShowModal() != mrOk || f->FMunkaszam <= 0)
        return false;
    // One terhel row for the job bag is enough to ask. Declining returns false before anything is
    // logged or changed.
    if (TervixQuery::SQLHasRows(L("select terhel.taska from terhel where terhel.taska=:szam"), {L("szam")}, {Szam})
        && !frmTervixMsgDialog::TervixQuestion(
            L("A táskához anyagigénylés tartozik. A paraméterek lecserélésével elveszik a kapcsolat az igénylés és a "
              "tag között! Folytatja?")))
        return false;
    TervixNaplo::Naploz(L("Táska munka csere. Táska: %1, régi munka: %2, forrás: %3")
                            .arg(Szam)
                            .arg(MunkaKod)
                            .arg(f->FMunkaszam));
    MunkaCsere(Szam, MunkaKod, f->FMunkaszam);
    // The quote reference moves only when the work came from a quote. The radio button decides if
    // both candidates hold the same work code, say 120; with a job bag as the source, ajanlat and
    // verzio keep their values.
    if (f->FMunkaszam == f->FAMunkaszam && f->rbAjanlat->isChecked() && Taska) {
        // An edit already in progress is continued. The two fields are not posted here, so saving
        // them is left to the caller.
        if (Taska->State() == dsBrowse)
            Taska->Edit();
        Taska->FieldByName(L("ajanlat"))->SetAsInteger(f->FAszam);
        Taska->FieldByName(L("verzio"))->SetAsInteger(f->FVszam);
    }
    return true;
}

}  // namespace TaskaMunkaCsere

TTaskaMunkaCsereForm::TTaskaMunkaCsereForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    rbAjanlat->setChecked(true);
    edAjanlat->setText(L("-"));
    edTaska->setText(L("-"));
    connect(btnAjanlat, &QPushButton::clicked, this, [this] { btnAjanlatClick(); });
    connect(btnTaska, &QPushButton::clicked, this, [this] { btnTaskaClick(); });
    // Unlike btnMegsem, btnOK gets no modal result, because btnOKClick may close the dialog only
    // after its checks.
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TTaskaMunkaCsereForm::~TTaskaMunkaCsereForm() = default;

void TTaskaMunkaCsereForm::btnAjanlatClick()
{
    int a = -1, v = -1, m = -1;
    if (TaskaMunkaCsere::AjanlatValasztasProc && TaskaMunkaCsere::AjanlatValasztasProc(a, v, m))
        AjanlatValasztva(a, v, m);
}

void TTaskaMunkaCsereForm::btnTaskaClick()
{
    QString t;
    int m = -1;
    if (TaskaMunkaCsere::TaskaValasztasProc && TaskaMunkaCsere::TaskaValasztasProc(t, m))
        TaskaValasztva(t, m);
}

// Each source has its own fields, so a later job-bag choice does not erase this one. Quote 1520
// with version 2 is shown as "1520/2", followed by the customer's name and the title. Checking the
// radio button makes the latest choice the one that OK uses.
void TTaskaMunkaCsereForm::AjanlatValasztva(int Aszam, int Vszam, int MunkaKod)
{
    FAszam = Aszam;
    FVszam = Vszam;
    FAMunkaszam = MunkaKod;
    TTervixAjanlatData a;
    a.Betoltes(Aszam);
    edAjanlat->setText(QString::number(Aszam) + L("/") + QString::number(Vszam) + L(" ") + a.daMegrendelonev()
                       + L(" - ") + a.daCim());
    rbAjanlat->setChecked(true);
}

void TTaskaMunkaCsereForm::TaskaValasztva(const QString& Taskaszam, int MunkaKod)
{
    FTszam = Taskaszam;
    FTMunkaszam = MunkaKod;
    QString szoveg = Taskaszam;
    // Without task data the bare job bag number stays as the text.
    if (TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam))
        szoveg = t->daTaskaszamPartnerCim();
    edTaska->setText(szoveg);
    rbTaska->setChecked(true);
}

// Each refusal returns without a modal result, so the dialog stays open for another choice.
// FMunkaszam is set only after the user confirms, and a candidate code below 1 counts as nothing
// selected.
void TTaskaMunkaCsereForm::btnOKClick()
{
    if (rbAjanlat->isChecked()) {
        if (FAMunkaszam < 1) {
            frmTervixMsgDialog::TervixErrorMessage(L("Nincs kiválasztott ajánlat!"));
            return;
        }
        if (!frmTervixMsgDialog::TervixQuestion(L("Valóban lecseréli a táska paramétereit a ") + Idezojel
                                                + edAjanlat->text() + Idezojel + L(" ajánlat adataival?")))
            return;
        FMunkaszam = FAMunkaszam;
    } else {
        if (FTMunkaszam < 1) {
            frmTervixMsgDialog::TervixErrorMessage(L("Nincs kiválasztott táska!"));
            return;
        }
        if (!frmTervixMsgDialog::TervixQuestion(L("Valóban lecseréli a táska paramétereit a ") + Idezojel
                                                + edTaska->text() + Idezojel + L(" táska adataival?")))
            return;
        FMunkaszam = FTMunkaszam;
    }
    SetModalResult(mrOk);
}
