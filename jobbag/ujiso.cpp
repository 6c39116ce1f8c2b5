/*
 * Records a new nonconformity report in isotetel. UjHibaFelvitel appends the row and shows the
 * form; on OK the six answers are joined under the job bag's heading into the single field leiras.
 * Attachments need a key to hang on, so opening them posts the row early, and from then on a
 * cancel has to delete what is already in the database. That work is split: the form's cancel
 * button removes the attachments, and UjHibaFelvitel then removes the row.
 */
#include "jobbag/ujiso.h"

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/attachments/fajlok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The blank line between the paragraphs of the question and of the stored description.
const QString CR2 = QStringLiteral("\r\r");

}  // namespace

TUjISOForm::TUjISOForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The condition is never true, so the query opens empty and serves only to append the new
    // report.
    ISO = CreateTervixQuery(this, QStringLiteral("select * from isotetel where 1=0"), true, QStringLiteral("kod"),
                            QStringLiteral("isotetel_kod_seq"));
    ISO->setObjectName(QStringLiteral("ISO"));
    dsISO = new TDataSource(this);
    dsISO->setObjectName(QStringLiteral("dsISO"));
    dsISO->SetDataSet(ISO);
    setupUi(this);
    // The form closes only when OkClick returns true; an empty required answer or a "no" to the
    // question keeps it open with its contents.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (OkClick())
            SetModalResult(mrOk);
    });
    connect(btnMegsem, &QPushButton::clicked, this, [this] {
        // The attachments go first, while the row still holds the key they are found by.
        MegsemClick();
        SetModalResult(mrCancel);
    });
    connect(btnFajlok, &QPushButton::clicked, this, [this] {
        if (ISO->State() == dsInsert)
            ISO->Post();   // the key the attachments hang on
        // Back to edit state after the early post, so the user can go on filling in the form. A
        // later Cancel undoes only the changes since that post, not the row itself.
        ISO->Edit();
        const int kod = ISO->FieldByName(QStringLiteral("kod"))->AsInteger();
        Fajlok::FajlokMegjelenitese(QStringLiteral("ISO"), kod, QString::number(kod), false);
    });
}

TUjISOForm::~TUjISOForm() = default;

// The row's taska field holds the job bag's number as text, while TTervixTaskaData loads by the
// internal szam, so the number is translated first.
void TUjISOForm::FejlecBeallitas()
{
    if (!ISO->Active() || ISO->IsEmpty()) {
        lblFejlec->clear();
        return;
    }
    QVariant szam;
    TervixQuery::GetSQLValue(QStringLiteral("select szam from taska where taskaszam=:t"), {QStringLiteral("t")},
                             {ISO->FieldByName(QStringLiteral("taska"))->AsString()}, QString(), szam);
    TTervixTaskaData t;
    t.Betoltes(szam.toInt());
    lblFejlec->setText(t.daTaskaszamPartnerCim());
}

void TUjISOForm::DoShow()
{
    // Done on showing because the constructor has no row yet; UjHibaFelvitel sets taska only after
    // the form is built. OkClick later copies this heading into the description.
    FejlecBeallitas();
    TTervixDevExForm::DoShow();
}

bool TUjISOForm::OkClick()
{
    // The position in this array ties each box to its name in nevek and its label in cimkek, so
    // the three must keep the same order.
    const QPlainTextEdit* dobozok[] = {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6};
    auto szoveg = [&](int i) { return dobozok[i]->toPlainText().trimmed(); };
    const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
    // Only this profile makes all six answers compulsory; elsewhere empty ones are just left out
    // of the description.
    if (csalad1) {
        static const char* const nevek[] = {"leírás", "mit érint ", "mennyi darab ", "mit csinált ", "kinek szólt ",
                                            "név, gépnév "};
        // Collects the names of all empty boxes, so one message lists everything still to be
        // filled in.
        QString uresek;
        for (int i = 0; i < 6; ++i)
            if (szoveg(i).isEmpty())
                uresek = TervixCommonTools::SzovegVesszovel(uresek) + U(nevek[i]);
        if (!uresek.isEmpty()) {
            frmTervixMsgDialog::TervixErrorMessage(U("A ") + uresek + U(" mező üres, kitöltése kötelező!"));
            return false;
        }
    }
    QString kerdes = U("Elmenti a lapot?");
    if (csalad1)
        kerdes = U("Köszönjük, hogy hibalapot rögzít! Ezzel Ön is hozzájárul ahhoz, hogy növelni tudjuk termékeink és "
                   "szolgáltatásaink minőségét.") +
                 CR2 +
                 U("+: A hibalap célja, hogy a gyártásközi hibákat kivizsgáljuk és olyan intézkedéseket hozzunk, "
                   "amelyekkel folyamatos fejleszteni tudjuk folyamatainkat.") +
                 CR2 +
                 U("-: A hibalapnak nem célja egymás hibáinak felhánytorgatása, ezért ha hibát észlel: legyen "
                   "kommunikatív, fogalmazzon lényegre törően és ne személyeskedjen!") +
                 CR2 + kerdes;
    if (!frmTervixMsgDialog::TervixQuestion(kerdes))
        return false;
    static const char* const cimkek[] = {"Mi a hiba? -",          "Mit érint a hiba? - ", "Mennyi darabot érint? - ",
                                         "Mit csinált? - ",       "Kinek szólt? - ",      "Név, gép, terület? - "};
    QString leiras = lblFejlec->text();
    // The sixth answer, who and where, comes first, then the others in form order. With "B2" in
    // Memo6 and "tok" in Memo2 the text is the heading, "Név, gép, terület? - B2", then "Mit érint
    // a hiba? - tok", with CR2 between them.
    for (int i : {5, 0, 1, 2, 3, 4})
        if (!szoveg(i).isEmpty())
            leiras += CR2 + U(cimkek[i]) + szoveg(i);
    // A row in insert or edit state is written as it is; only one at rest has to be put into edit
    // first.
    if (ISO->State() == dsBrowse)
        ISO->Edit();
    ISO->FieldByName(QStringLiteral("leiras"))->SetAsString(leiras);
    return true;
}

void TUjISOForm::MegsemClick()
{
    // Without a key nothing can have been attached to this report.
    if (ISO->FieldByName(QStringLiteral("kod"))->IsNull())
        return;
    UjISO::CsatolmanyokTorlese(QStringLiteral("ISO"), ISO->FieldByName(QStringLiteral("kod"))->AsInteger());
}

namespace UjISO {

// Works in three steps: collects the files that lie under the record's own folder, deletes the
// rows, then deletes the files. If the folder can't be prepared, the rows still go but no file is
// touched.
void CsatolmanyokTorlese(const QString& Tipus, int Kod)
{
    QString mappa, hiba, alk;
    try {
        if (!Fajlok::CsatolasiMappaElokeszites(Tipus, Kod, mappa, hiba, alk))
            mappa.clear();
    } catch (const std::exception& e) {
        // Logged and not passed on, so a folder problem doesn't stop the removal of the rows.
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        mappa.clear();
    }
    // The closing slash makes the prefix test stop at a whole folder name: a folder ending in /12
    // must not match a file under /123.
    const QString gyoker = mappa.isEmpty() ? QString() : QDir(mappa).canonicalPath() + QLatin1Char('/');
    QStringList fajlok;
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select file from fajlok where tipus=:tipus and kod=:kod")));
    q->ParamByName(QStringLiteral("tipus"))->SetAsString(Tipus);
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        // Resolves links and ".." before the comparison. A file that no longer exists gives an
        // empty path and is passed over.
        const QString f = QFileInfo(fajl_csatolas_funkciok::HelyiUtvonal(q->FieldByName(QStringLiteral("file"))->AsString()))
                              .canonicalFilePath();
        if (!gyoker.isEmpty() && !f.isEmpty() && f.startsWith(gyoker))
            fajlok << f;
    }
    // The paths had to be read before this, since they are stored in the rows being deleted.
    // Should the delete throw, the files are still in place.
    TervixQuery::ExecSQLParams(QStringLiteral("delete from fajlok where tipus=:tipus and kod=:kod"),
                               {QStringLiteral("tipus"), QStringLiteral("kod")}, {Tipus, Kod});
    // A file that can't be removed is logged and the loop goes on to the next.
    for (const QString& f : fajlok)
        if (!QFile::remove(f))
            TervixNaplo::NaplozHiba(QStringLiteral("A csatolt fájl nem törölhető: ") + f);
}

// Taskaszam is the job bag's number, stored as text in the row, not its internal key.
bool UjHibaFelvitel(const QString& Taskaszam)
{
    std::unique_ptr<TUjISOForm, TFormDeleter> f(CreateForm<TUjISOForm>(nullptr));
    f->ISO->Open();
    f->ISO->Append();
    f->ISO->FieldByName(QStringLiteral("taska"))->SetAsString(Taskaszam);
    f->ISO->FieldByName(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    if (f->ShowModal() != mrOk) {
        // Cancel comes before the key test: a row never posted disappears here, while one posted
        // for its attachments falls back to its stored state and keeps its key.
        if (f->ISO->State() == dsInsert || f->ISO->State() == dsEdit)
            f->ISO->Cancel();
        // A row posted for its attachments goes as well.
        if (!f->ISO->FieldByName(QStringLiteral("kod"))->IsNull())
            TervixQuery::ExecSQLParams(QStringLiteral("delete from isotetel where kod=:kod"), {QStringLiteral("kod")},
                                       {f->ISO->FieldByName(QStringLiteral("kod"))->AsInteger()});
        return false;
    }
    f->ISO->Post();
    return true;
}

}  // namespace UjISO
