/*
 * Prints a dispatch instruction's labels in ranges and keeps the log of label numbers in step with
 * what came out. The button handlers describe a range on the shared Etikett object, with DB as the
 * number before the first label and Osszes as the last, and Futtatas then reserves, prints and
 * closes it. Nyomtatas prints the range as one report or, through PRNCimkek, as one script job per
 * label. Both report their progress in Utolso, which decides after a failure which numbers count
 * as printed. Etikett and the public input fields must be set before FormShow runs.
 */
#include "dispatch/labels/etikettnyomtatas.h"

#include "dispatch/labels/cimkeprn.h"
#include "dispatch/labels/etikettreport.h"
#include "dispatch/labels/gyujtonaplo.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/grid/gridcolumns.h"
#include "platform/report/cupsprint.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "ui/frmgetvalue.h"
#include "platform/core/utf8.h"

namespace {

// Division rounded up, for a from 0 and b from 1: 10 by 4 is 13 / 4 = 3. Callers test b first,
// since 0 would divide by zero.
int Felfele(int a, int b) { return (a + b - 1) / b; }

// Digits and the given controls only.
void Szuro(QChar& Key, const QString& Egyeb)
{
    if (!Key.isDigit() && !Egyeb.contains(Key))
        Key = QChar();
}

}  // namespace

TEtikettNyomtatasForm::TEtikettNyomtatasForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    for (TcxTextEdit* e : {ePld, eKoteg, eCsomag, eLapon, eLap})
        e->SetReadOnly(true);
    nyomtatottdb->SetText(QStringLiteral("1"));
    eDbtol->OnKeyPress = [](QObject*, QChar& Key) { Szuro(Key, QStringLiteral("\b\r")); };
    // The point is let through because the number of copies is read as a double and then cut to a
    // whole number.
    nyomtatottdb->OnKeyPress = [](QObject*, QChar& Key) { Szuro(Key, QStringLiteral(".\b\t")); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(0); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button1Click(1); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button1Click(2); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(2); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button4Click(10); });
    BitBtn1->SetModalResult(mrCancel);

    // The diszpo parameter is bound in FormShow, so the query stays closed until then.
    qGyujtok = CreateTervixQuery(this, QStringLiteral("select gyuj_kod, gyuj_sorszam, gyuj_mennyiseg, gyuj_x_ins_date,"
                                                      " gyuj_rogzitette from gyujtok where gyuj_diszpo = :diszpo"
                                                      " and gyuj_allapot = 1 order by gyuj_kod"));
    qGyujtok->setObjectName(QStringLiteral("qGyujtok"));
    FGyujtokSource = new TDataSource(this);
    FGyujtokSource->SetDataSet(qGyujtok);
    const TGridColumns oszlopok = {
        {QStringLiteral("gyuj_sorszam"), L("Sorszám")},
        {QStringLiteral("gyuj_mennyiseg"), L("Mennyiség")},
        {QStringLiteral("gyuj_x_ins_date"), L("Időpont"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
        {QStringLiteral("gyuj_rogzitette"), L("Rögzítette")},
    };
    tvGyujtok = CreateGridView(cxGrid1, QStringLiteral("tvGyujtok"), FGyujtokSource, oszlopok, {.ReadOnly = true});
    OnShow = [this](QObject*) { FormShow(); };
}

TEtikettNyomtatasForm::~TEtikettNyomtatasForm()
{
    // Called while the object is still a whole TEtikettNyomtatasForm; once the base destructor
    // runs, this class's part is gone.
    BeforeDestruction();
}

QString TEtikettNyomtatasForm::CsomagszamSzoveg(int Pld, int Koteg)
{
    return Koteg < 1 ? QStringLiteral("-HIBA-") : QString::number(Felfele(Pld, Koteg));
}

// Rounds up twice, first to bundles and then to sheets: 1000 pieces in bundles of 300 are 4
// bundles, and at 3 labels a sheet that makes 2 sheets.
QString TEtikettNyomtatasForm::LapszamSzoveg(int Pld, int Koteg, int Lapon)
{
    if (Koteg < 1 || Lapon < 1)
        return QStringLiteral("-HIBA-");
    return QString::number(Felfele(Felfele(Pld, Koteg), Lapon));
}

void TEtikettNyomtatasForm::FormShow()
{
    const QStringList nyomtatok = qrprinters::PrinterNames();
    cbNyomtato->SetItems(nyomtatok);
    cbNyomtato->SetItemIndex(qrprinters::DefaultPrinterIndex());
    // The template's printer replaces the default only when the system lists it under exactly this
    // name.
    if (nyomtatok.contains(NyomtatoNev))
        cbNyomtato->SetItemIndex(int(nyomtatok.indexOf(NyomtatoNev)));
    kezdo = GyujtoNaplo::UtolsoSorszam(FDiszpokod);
    eDbtol->SetText(QString::number(kezdo + 1));
    ePld->SetText(QString::number(pld));
    eKoteg->SetText(QString::number(koteg));
    eLapon->SetText(QString::number(lapon));
    eCsomag->SetText(CsomagszamSzoveg(pld, koteg));
    eLap->SetText(LapszamSzoveg(pld, koteg, lapon));
    const bool hibas = koteg < 1 || lapon < 1;
    // The ten-sheet button shows from 10 sheets up: with 100 a bundle and 10 labels a sheet, 10000
    // pieces show it and 9000 hide it.
    Button2->setVisible(!hibas && Felfele(Felfele(pld, koteg), lapon) > 9);
    // Offered only when a broken bundle is left over. The test of koteg comes first because the
    // modulo would divide by zero.
    Button4->setVisible(koteg >= 1 && pld % koteg != 0);
    // Closed before the parameter changes, so each showing reads the rows of the current
    // instruction.
    qGyujtok->Close();
    qGyujtok->ParamByName(QStringLiteral("diszpo"))->SetAsInteger(FDiszpokod);
    qGyujtok->Open();
}

void TEtikettNyomtatasForm::Button1Click(int Tag)
{
    TervixNaplo::Naploz(L("Etikett report ablak beállítása. Létezik: ") + (Etikett ? L("Igen") : L("Nem")));
    // The Etikett object is kept between clicks, so the mark of an earlier remainder label has to
    // be taken back.
    Etikett->maradek = false;
    Etikett->DB = eDbtol->Text().toInt() - 1;
    Etikett->kotegszam = koteg;
    // With "21" entered, DB is 20; at 8 labels a sheet, one sheet ends at 28 and ten sheets at
    // 100. The form's own Osszes is an end number and not a count, so a start of 21 with Osszes 50
    // prints 21 to 50.
    if (Tag == 0)
        Etikett->Osszes = Etikett->DB + lapon;
    else if (Tag == 1)
        Etikett->Osszes = Etikett->DB + 10 * lapon;
    else
        Etikett->Osszes = Osszes;
    Futtatas(koteg);
}

void TEtikettNyomtatasForm::Button4Click(int Tag)
{
    TervixNaplo::Naploz(L("Etikett report ablak beállítása. Létezik: ") + (Etikett ? L("Igen") : L("Nem")));
    // 1050 pieces in bundles of 100 leave 50.
    int mennyiseg = koteg >= 1 ? pld % koteg : 0;
    if (Tag == 10) {
        mennyiseg = 0;
        // Cancelling returns before the Etikett object has been touched.
        if (!frmGetValue::GetIntegerValue(L("Többlet címke nyomtatás"), L("Mennyiség:"), mennyiseg))
            return;
    }
    Etikett->maradek = true;
    // With 0 the sheet's own text stays in field 6, because both printing roads test for more than
    // 0.
    Etikett->maradekdb = mennyiseg;
    Etikett->DB = eDbtol->Text().toInt() - 1;
    Etikett->kotegszam = koteg;
    Etikett->Osszes = Etikett->DB + 1;
    Futtatas(mennyiseg);
}

void TEtikettNyomtatasForm::Futtatas(int Mennyiseg)
{
    const int tol = Etikett->DB + 1, ig = Etikett->Osszes;
    // The serial number of the first label, with DB full bundles before it: DB 20, 100 a bundle
    // and a start of 1 give 2001. The cast comes before the product so that it is worked out in 64
    // bits.
    Etikett->Sorszam = qint64(Etikett->DB) * koteg + kezdosorszam;
    // An empty range, such as a start beyond Osszes, ends here with nothing reserved.
    if (ig < tol)
        return;
    // Tested before the reservation, so a blank script uses up no label numbers.
    if (PRNBol && PRNText.trimmed().isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nincs PRN script!"));
        return;
    }
    // The numbers are the log's before anything prints: a second dialog
    // or a print that stops halfway can never give them again.
    GyujtoNaplo::Foglalas(FTaska, FDiszpokod, tol, ig - tol + 1, Mennyiseg);
    int utolso = tol - 1;   // the last label known printed
    try {
        Nyomtatas(utolso);
    } catch (const Exception&) {
        // If 21 to 30 stops after 24, then 21 to 24 are closed as printed and 25 to 30 as failed.
        // The exception goes on to the caller afterwards.
        GyujtoNaplo::Lezaras(FDiszpokod, tol, utolso, true);
        GyujtoNaplo::Lezaras(FDiszpokod, utolso + 1, ig, false);
        frmTervixMsgDialog::TervixErrorMessage(L("A nyomtatás során hiba lépett fel."));
        qGyujtok->Refresh();
        throw;
    }
    GyujtoNaplo::Lezaras(FDiszpokod, tol, ig, true);
    // Offers the next number, so another click carries on where this range ended.
    eDbtol->SetText(QString::number(ig + 1));
    qGyujtok->Refresh();
    TervixNaplo::Naploz(L("Etikett nyomtatás vége."));
}

void TEtikettNyomtatasForm::Nyomtatas(int& Utolso)
{
    if (PRNBol) {
        PRNCimkek(Utolso);
        return;
    }
    TQuickRep* r = Etikett->Report;
    // An empty text or 0 still gives one copy, and "2.5" gives 2.
    r->PrinterSettings.Copies = std::max(1, int(nyomtatottdb->Text().toDouble()));
    r->PrinterSettings.PrinterIndex = cbNyomtato->ItemIndex();
    TervixNaplo::Naploz(L("Etikettek nyomtatása."));
    r->ClearPrepared();
    r->Print();
    // Set only once Print has returned. An exception from it leaves Utolso before the first label,
    // so the whole range is marked failed.
    Utolso = Etikett->Osszes;
}

void TEtikettNyomtatasForm::PRNCimkek(int& Utolso)
{
    TervixNaplo::Naploz(L("******** Címke nyomtatás *************"));
    // The sheet's values are the same on each label, so they are read once. They get no added
    // carriage return, unlike those of SablonMezok; the script's own line breaks decide.
    QList<CimkePrn::TMezo> alap;
    TClientDataSet* d = Etikett->Cimkeadatok;
    for (d->First(); !d->Eof(); d->Next())
        alap.append({QStringLiteral("<mezo%1>").arg(d->FieldByName(QStringLiteral("tipus"))->AsInteger()),
                     d->FieldByName(QStringLiteral("ertek"))->AsString()});
    // One open destination for the whole series.
    cupsprint::TJobSeries sorozat(NyomtatoNev);
    for (int n = Etikett->DB + 1; n <= Etikett->Osszes; ++n) {
        // The label's own values come first, so they win over the sheet's.
        QList<CimkePrn::TMezo> mezok;
        // Only a remainder or surplus label brings its own quantity; otherwise the sheet's value
        // for this placeholder applies.
        if (Etikett->maradek && Etikett->maradekdb > 0)
            mezok.append({QStringLiteral("<mezo6>"), QString::number(Etikett->maradekdb)});
        mezok.append({QStringLiteral("<mezo7>"), Etikett->SorszamSzoveg(Etikett->Sorszam)});
        // The last serial number in the bundle: 2001 with 100 a bundle gives 2100.
        mezok.append({QStringLiteral("<mezo9>"), Etikett->SorszamSzoveg(Etikett->Sorszam + Etikett->kotegszam - 1)});
        mezok.append({QStringLiteral("<mezo11>"), QString::number(n)});
        mezok.append({QStringLiteral("<mezo13>"), QString::number(n) + QLatin1Char('/') + QString::number(Etikett->OsszesCimke)});
        mezok += alap;
        const QString kesz = CimkePrn::PRNMezokCsereje(PRNText, mezok, Konvertstring);
        TervixNaplo::Naploz(L("Cserélt:--------------------"));
        TervixNaplo::Naploz(kesz);
        const QString fajl = CimkePrn::PRNFajlIras(kesz);
        TervixNaplo::Naploz(L("Temp file:--------------------"));
        TervixNaplo::Naploz(fajl);
        TervixNaplo::Naploz(L("Nyomtató:--------------------"));
        TervixNaplo::Naploz(NyomtatoNev);
        CimkePrn::PRNNyomtatas(fajl, NyomtatoNev);
        // Moved on only after the job was accepted, so when PRNNyomtatas raises, Utolso still
        // names the label before.
        Utolso = n;
        // The report road does this in the band's AfterPrint, which does not run here.
        Etikett->Sorszam += Etikett->kotegszam;
    }
}
