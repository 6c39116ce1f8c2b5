/*
 * Runs the GS1 label series of a job bag from input to storage. CimkesorozatLetrehozasa loads the
 * dialog, and after OK turns its fields into a series, generates the packages, prints them through
 * an in-memory dataset and offers to save them. Within the dialog, each change of an input field
 * leads to Szamolas, which reads everything back through Sorozat, so the figures shown and the
 * series generated come from the same values.
 */
#include "dispatch/labels/gs1csomagcimkeform.h"

#include "dispatch/labels/rrgs1cimke.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/gui/dialogs.h"

#include <algorithm>
#include <memory>
#include "platform/core/utf8.h"

namespace {

}  // namespace

TfrmCimkeSorszamtartomany::TfrmCimkeSorszamtartomany(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    for (TcxTextEdit* e : {eTaskaszam, eCim, eTerjedelem, eEan, eGtin})
        e->SetReadOnly(true);
    // Zero can be entered, so an incomplete input is possible while typing; Szamolas copes with it
    // and btnRendbenClick refuses it where it matters.
    for (TcxSpinEdit* e : {eTol, eIg, eEgyTermeken, eCsomagban, eOsszes}) {
        e->SetMinValue(0);
        e->SetMaxValue(9999999);
        e->OnChange = [this](QObject*) { Szamolas(); };
    }
    eElotag->OnChange = [this](QObject*) { Szamolas(); };
    connect(cbKiloves, &QCheckBox::toggled, this, [this] { Szamolas(); });
    connect(btnRendben, &QPushButton::clicked, this, [this] { btnRendbenClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TfrmCimkeSorszamtartomany::~TfrmCimkeSorszamtartomany()
{
    BeforeDestruction();
}

void TfrmCimkeSorszamtartomany::Betoltes(int Szam)
{
    // The left join keeps a job bag that has no munka row, and its pld then counts as 1. The other
    // coalesce calls give null numbers a usable default in the same way.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select t.szam, t.taskaszam, t.cim, t.terjedelem, t.sorszamjel, t.ean2 as csomag_ean,"
                                " coalesce(t.sorszamdb, 1) as sorszamdb, coalesce(t.sorszamhossz, 0) as sorszamhossz,"
                                " coalesce(t.ean2_db, 1) as csomagban_db, coalesce(m.pld, 1) as pld,"
                                " coalesce(t.sorszamtol, 0) as sorszamtol, coalesce(t.sorszamig, 0) as sorszamig, t.cikkszam"
                                " from taska t left join munka m on m.taska = t.szam where t.szam = :szam limit 1")));
    q->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
    q->Open();
    if (q->Eof())
        throw Exception(L("Nincs ilyen táska: ") + QString::number(Szam));
    const auto S = [&](const char* f) { return q->FieldByName(QLatin1String(f))->AsString(); };
    const auto I = [&](const char* f) { return q->FieldByName(QLatin1String(f))->AsInteger(); };
    // Filling the controls can fire their OnChange handlers. The flag makes Szamolas return at
    // once while the fields are half filled, and a single calculation follows at the end.
    FBetoltes = true;
    // FSorozat keeps only what has no control in the window, the job bag's key and the serial
    // length. Sorozat starts from it and adds the fields.
    FSorozat = {};
    FSorozat.Taska = Szam;
    FSorozat.SorszamHossz = I("sorszamhossz");
    Munkacim = S("cim");
    Cikkszam = S("cikkszam");
    eTaskaszam->SetText(S("taskaszam"));
    eCim->SetText(Munkacim);
    eTerjedelem->SetText(S("terjedelem"));
    eEan->SetText(S("csomag_ean").trimmed());
    eGtin->SetText(RRGS1Cimke::GTIN14(S("csomag_ean")));
    eElotag->SetText(S("sorszamjel").toUpper());
    int tol = I("sorszamtol"), ig = I("sorszamig");
    // A job bag without a range is offered 1 to its copies, so 500 copies give 1 to 500. This does
    // not make it a serial job: the check box below follows the stored sorszamig, not the value
    // put into the field.
    if (tol == 0 && ig == 0) {
        tol = 1;
        ig = I("pld");
    }
    eTol->SetValue(tol);
    eIg->SetValue(ig);
    // The query replaces null by 1, and max does the same for a stored 0 or a negative number.
    eEgyTermeken->SetValue(std::max(1, I("sorszamdb")));
    eCsomagban->SetValue(std::max(1, I("csomagban_db")));
    eOsszes->SetValue(I("pld"));
    cbSorszamozott->setChecked(I("sorszamig") > 0);
    // The serial fields and the total copies exclude each other: one group is shown and the other
    // hidden, matching the branch that Tartomany will take.
    for (QWidget* w : {static_cast<QWidget*>(eElotag), static_cast<QWidget*>(eTol), static_cast<QWidget*>(eIg),
                       static_cast<QWidget*>(eEgyTermeken), static_cast<QWidget*>(lElotag), static_cast<QWidget*>(lTol),
                       static_cast<QWidget*>(lIg), static_cast<QWidget*>(lEgyTermeken)})
        w->setVisible(cbSorszamozott->isChecked());
    eOsszes->setVisible(!cbSorszamozott->isChecked());
    lOsszes->setVisible(!cbSorszamozott->isChecked());
    FBetoltes = false;
    Szamolas();
}

GS1CsomagCimke::TSorozat TfrmCimkeSorszamtartomany::Sorozat() const
{
    GS1CsomagCimke::TSorozat s = FSorozat;
    s.Taskaszam = eTaskaszam->Text();
    s.CsomagEan = eEan->Text();
    // The prefix is raised to upper case again here because the user may have typed over the
    // loaded one.
    s.Elotag = eElotag->Text().toUpper();
    s.Sorszamozott = cbSorszamozott->isChecked();
    s.Tol = eTol->Value();
    s.Ig = eIg->Value();
    s.EgyTermeken = std::max(1, eEgyTermeken->Value());
    s.CsomagbanDb = eCsomagban->Value();
    s.OsszesPld = eOsszes->Value();
    s.Kiloves = cbKiloves->isChecked();
    return s;
}

void TfrmCimkeSorszamtartomany::Szamolas()
{
    if (FBetoltes)
        return;
    const GS1CsomagCimke::TSorozat s = Sorozat();
    // These are the range and count conditions of Ellenorzes without its messages, so the count is
    // worked out only for a range that can be split. The EAN and the batch are not looked at, and
    // the package count appears even while those are wrong.
    if (s.CsomagbanDb < 1 || (s.Sorszamozott ? s.Tol > s.Ig : s.OsszesPld < 1)) {
        eCsomagszam->setText(QStringLiteral("000/000"));
    } else {
        // With serials 1 to 250 and 100 to a package n is 3, shown as "001/003" and "1 lap (A4)".
        const int n = GS1CsomagCimke::CsomagokSzama(s);
        eCsomagszam->setText(GS1CsomagCimke::CsomagszamKijelzes(n));
        eLapok->setText(QStringLiteral("%1 lap (A4)").arg(GS1CsomagCimke::Lapok(n, s.Kiloves)));
    }
    // The text shows the first and last number of the whole range, not those of a single package.
    eGS1->setText(RRGS1Cimke::GS1Szoveg(s.CsomagEan, s.Taskaszam,
                                        GS1CsomagCimke::SorszamSzoveg(s.Elotag, s.Tol, s.SorszamHossz), 0,
                                        GS1CsomagCimke::SorszamSzoveg(s.Elotag, s.Ig, s.SorszamHossz)));
}

void TfrmCimkeSorszamtartomany::btnRendbenClick()
{
    // On a refusal the window stays open with its fields untouched, so the input can be corrected.
    // mrOk is set only after the check, and CimkesorozatLetrehozasa relies on that when it
    // generates without checking again.
    const QString hiba = GS1CsomagCimke::Ellenorzes(Sorozat());
    if (!hiba.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return;
    }
    SetModalResult(mrOk);
}

namespace GS1CsomagCimkeForm {

TClientDataSet* CimkeSorok(QObject* Owner, const QList<GS1CsomagCimke::TCsomag>& Csomagok, const QString& Munkacim,
                           const QString& Cikkszam, int SorszamHossz, bool Kiloves)
{
    // With a null Owner the caller has to free the dataset, as CimkesorozatLetrehozasa does
    // through its unique_ptr.
    auto* d = new TClientDataSet(Owner);
    for (const char* f : {"taskaszam", "csomagszam", "csomag_ean", "sorszam_elotag", "egyedi_cimke", "munkacim", "cikkszam"})
        d->FieldDefs().Add(QLatin1String(f), ftString, 200);
    for (const char* f : {"csomagban_db", "sorszamtol", "sorszamig", "lapszam", "sorszamhossz"})
        d->FieldDefs().Add(QLatin1String(f), ftInteger);
    d->CreateDataSet();
    // A copy is sorted, so the caller's list stays in package order for saving. The stable sort
    // groups the rows by page and keeps package order within each page: 20 packages come out as 1,
    // 4, 7 .. 19, then 2, 5, 8 and so on.
    QList<GS1CsomagCimke::TCsomag> sorok = Csomagok;
    if (Kiloves)
        std::stable_sort(sorok.begin(), sorok.end(),
                         [](const auto& a, const auto& b) { return a.lapszam < b.lapszam; });
    for (const GS1CsomagCimke::TCsomag& c : sorok) {
        d->Append();
        const auto S = [d](const char* f, const QString& v) { d->FieldByName(QLatin1String(f))->SetAsString(v); };
        S("taskaszam", c.taskaszam);
        S("csomagszam", c.csomagszam);
        S("csomag_ean", c.csomag_ean);
        S("sorszam_elotag", c.sorszam_elotag);
        S("egyedi_cimke", QString(c.egyedi_cimke));
        S("munkacim", Munkacim);
        S("cikkszam", Cikkszam);
        d->FieldByName(QStringLiteral("csomagban_db"))->SetAsInteger(c.csomagban_db);
        // Without serials the two fields are not set at all, which keeps them distinct from a
        // serial of 0.
        if (c.sorszamtol)
            d->FieldByName(QStringLiteral("sorszamtol"))->SetAsInteger(*c.sorszamtol);
        if (c.sorszamig)
            d->FieldByName(QStringLiteral("sorszamig"))->SetAsInteger(*c.sorszamig);
        d->FieldByName(QStringLiteral("lapszam"))->SetAsInteger(c.lapszam);
        d->FieldByName(QStringLiteral("sorszamhossz"))->SetAsInteger(SorszamHossz);
        d->Post();
    }
    // Appending leaves the cursor on the last row; a reader that starts from the current row needs
    // it back at the first.
    d->First();
    return d;
}

bool CimkesorozatLetrehozasa(int Szam)
{
    std::unique_ptr<TfrmCimkeSorszamtartomany> f(CreateForm<TfrmCimkeSorszamtartomany>(nullptr));
    f->Betoltes(Szam);
    if (f->ShowModal() != mrOk)
        return false;
    const GS1CsomagCimke::TSorozat s = f->Sorozat();
    const int n = GS1CsomagCimke::CsomagokSzama(s);
    // Declining a long run still returns true, since the result only tells that the dialog was
    // closed with OK. Nothing has been generated at that point.
    if (n > 1000
        && !frmTervixMsgDialog::TervixQuestion(
            L("Összesen %1 csomagcimkét fog legenerálni, ez hosszabb ideig is eltarthat.\rFolytatja?").arg(n)))
        return true;
    // The series is generated once and the same list is printed and saved, so the stored rows
    // match the labels shown.
    const QList<GS1CsomagCimke::TCsomag> csomagok = GS1CsomagCimke::Generalas(s);
    std::unique_ptr<TClientDataSet> sorok(CimkeSorok(nullptr, csomagok, f->Munkacim, f->Cikkszam, s.SorszamHossz, s.Kiloves));
    RRGS1Cimke::GS1CimkekNyomtatasa(sorok.get(), true, true);
    // Whether the job bag already has a series is checked only in Mentes. Its labels can therefore
    // be printed here again, but saving them throws.
    if (frmTervixMsgDialog::TervixQuestion(L("Kívánja menteni a csomagcimkéket?")))
        GS1CsomagCimke::Mentes(Szam, csomagok);
    return true;
}

}  // namespace GS1CsomagCimkeForm
