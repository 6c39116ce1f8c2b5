/*
 * Lets the user type a set's code, lists that set's own clichés and stores a reference to each
 * ticked one in the target set. Klise_Importalas drives it: it sets CelSet before the window is
 * shown, StartClick fills the list on request, and Importalas writes the rows after OK. No cliché
 * data is copied; an inserted row carries the target set, the source cliché's code and the user.
 */
#include "production/cliches/klisesetimport.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"

#include <QLabel>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace KlisesetImport {

bool Klise_Importalas(int SetKod)
{
    std::unique_ptr<TKlisesetImportForm, TFormDeleter> f(CreateForm<TKlisesetImportForm>(nullptr));
    f->CelSet = SetKod;
    if (f->ShowModal() != mrOk)
        return false;
    f->Importalas();
    return true;
}

}  // namespace KlisesetImport

TKlisesetImportForm::TKlisesetImportForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    btnOk->setEnabled(false);
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
}

TKlisesetImportForm::~TKlisesetImportForm() = default;

void TKlisesetImportForm::StartClick()
{
    const int set = edSet->Text().trimmed().toInt();
    // toInt gives zero for empty or non-numeric text, so such input leaves the list as it was.
    if (set == 0)
        return;
    lbKlisek->Clear();
    lblUzenet->clear();
    if (set == CelSet) {
        btnOk->setEnabled(false);
        lblUzenet->setText(L("Ugyanaz a garnitúra!"));
        return;
    }
    // Rows that are references themselves are left out, so an import points at a cliché's own row.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select * from klise where klis_klisesetkod=:kod and klis_masikset=false order by klis_kod")));
    q->ParamByName(L("kod"))->SetAsInteger(set);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString megj = q->FieldByName(L("klis_megjegyzes"))->AsString();
        lbKlisek->AddItem(q->FieldByName(L("klis_nev"))->AsString() + (megj.isEmpty() ? QString() : L(" – ") + megj),
                          q->FieldByName(L("klis_kod"))->AsInteger());
    }
    btnOk->setEnabled(lbKlisek->Count() > 0);
}

int TKlisesetImportForm::Importalas()
{
    const QList<qint64> kodok = lbKlisek->CheckedObjects();
    // The ticked rows go in as one transaction; with nothing ticked the loop inserts none and the
    // result is 0.
    TPgTransaction tr(GlobalPgConnection, TPgTransactionMode::SavepointIfOpen);
    for (qint64 kod : kodok)
        TervixQuery::ExecSQLParams(L("insert into klise (klis_klisesetkod, klis_masikset, klis_masikkod, klis_x_ins_user)"
                                     " values (:set, true, :kod, :user)"),
                                   {L("set"), L("kod"), L("user")}, {CelSet, kod, TervixCommonTools::AktUserKod});
    tr.Commit();
    return int(kodok.size());
}
