// The stored invoice images of the list: the e-invoices' certified PDFs and
// every listed invoice's image written to a folder, and one e-invoice sent
// to its customer by hand.

#include "invoicing/accounting/szamlist.h"

#include "base/kxfilesystools.h"
#include "base/kxmswintools.h"
#include "communication/mail/tervixemail.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using TervixRovid::Ford;

// The states whose stored PDF both exports treat as a finished e-invoice. A head without a state
// is read as 0 and so does not count. The sending by hand has a narrower test of its own and does
// not use this one.
bool Feltoltott(int Allapot) { return Allapot == 20 || Allapot == 30 || Allapot == 40; }

// The defaults stand for an invoice that was not found, so Van must be checked wherever a missing
// head has to be told from one with empty data.
struct TFej {
    bool Van = false, ESzamla = false;
    int Ceg = 0, Allapot = 0, Partner = 0;
    QString Szamlaszam;
};

// Reads the head from szamfo by its key instead of from the list's row, so the decision rests on
// the state stored now, not on the one loaded when the list was opened. Without a row the defaults
// come back and nothing is raised.
TFej FejOlvasas(int Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select szamlaszam, cegkod, coalesce(allapot, 0) as allapot, eszamla, partner from szamfo"
                                " where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    TFej f;
    if (q->IsEmpty())
        return f;
    f.Van = true;
    f.Szamlaszam = q->FieldByName(QStringLiteral("szamlaszam"))->AsString();
    f.Ceg = q->FieldByName(QStringLiteral("cegkod"))->AsInteger();
    f.Allapot = q->FieldByName(QStringLiteral("allapot"))->AsInteger();
    f.ESzamla = q->FieldByName(QStringLiteral("eszamla"))->AsBoolean();
    f.Partner = q->FieldByName(QStringLiteral("partner"))->AsInteger();
    return f;
}

// The stored image: false without a row; Pdf empty when the row has none.
bool PdfOlvasas(int Kod, QByteArray& Pdf)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select pdf from szamfopdf where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    // Pdf stays as the caller passed it here, so the return value has to be tested before the
    // bytes.
    if (q->IsEmpty())
        return false;
    Pdf = q->FieldByName(QStringLiteral("pdf"))->AsBytes();
    return true;
}

// Writes the whole content, replacing an existing file, and raises with the path on failure. The
// flush is part of the test because QFile buffers: a full disk may show up only when the buffer is
// written out, after write has already reported the full size.
void Iras(const QString& Fajl, const QByteArray& Adat)
{
    QFile f(Fajl);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Adat) != Adat.size() || !f.flush())
        throw Exception(L("A fájl nem írható: ") + Fajl);
}

}  // namespace

namespace SzamList {

// Number 2024/15 of company 3 gives C3-SZ2024-15.pdf in the folder. The company is in the name
// because two companies may use the same invoice number.
QString ExportFajlNev(const QString& Mappa, int Ceg, const QString& Szamlaszam)
{
    QString sz = Szamlaszam;
    // Has to come before the general cleaning, which puts "_" for what it replaces; the slash is
    // meant to become "-".
    sz.replace(QLatin1Char('/'), QLatin1Char('-'));
    // a backslash or a control character never makes a folder or a bad name
    sz = kxfilesystools::MakeValidFileName(sz, false, QStringLiteral("_"), false);
    return QDir(Mappa).filePath(QStringLiteral("C") + QString::number(Ceg) + QStringLiteral("-SZ") + sz + QStringLiteral(".pdf"));
}

}  // namespace SzamList

// Walks the list with its own cursor and saves the PDFs of the uploaded e-invoices. The rows are
// independent: an error is logged, remembered in hibas and the walk goes on.
void TSzamListForm::b_eszamla_exportClick()
{
    if (!SQL->Active() || SQL->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(Ford("Ez a funkció kiexportálja a fenti listában szereplő e-számlák PDF képét az"
                                                 " adatbázisból. Valóban ezt akarja?")))
        return;
    QString mappa;
    if (!SelectDirectory(Ford("Export mappa"), QString(), mappa, this))
        return;
    QString naplo;
    bool hibas = false;
    for (SQL->First(); !SQL->Eof(); SQL->Next()) {
        const int kod = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
        naplo += L("\rSzámla kód/szám: ") + QString::number(kod) + QLatin1Char('/')
                 + SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString();
        try {
            const TFej f = FejOlvasas(kod);
            naplo += L("\rSzámlaszám: ") + f.Szamlaszam;
            // An e-invoice in state 30 is saved; one in state 0, or a paper invoice in any state,
            // is only noted in the log and does not count as an error. A head deleted since the
            // list was opened also lands in that branch, as its ESzamla is false.
            if (f.ESzamla && Feltoltott(f.Allapot)) {
                naplo += L("\r e-számla rekord megnyitása.");
                QByteArray pdf;
                // A missing record and an empty image are raised with separate texts, and the
                // catch below turns them into log lines of this invoice.
                if (!PdfOlvasas(kod, pdf))
                    throw Exception(L("Az e-számlához tartozó rekord nem található!"));
                if (pdf.isEmpty())
                    throw Exception(L("A számlához tartozó PDF nem található!"));
                const QString fajl = SzamList::ExportFajlNev(mappa, f.Ceg, f.Szamlaszam);
                naplo += L("\rMentés fájlba: ") + fajl;
                Iras(fajl, pdf);
                naplo += L("\r - mentve.");
            } else {
                naplo += L("\r - nem e-számla, vagy nem feltöltendő állapotú.");
            }
        } catch (const std::exception& e) {
            naplo += L("\r### HIBA TÖRTÉNT: ") + ExceptionMessage(e);
            hibas = true;
        }
    }
    QString uzenet = Ford("Az exportálás véget ért.");
    if (hibas)
        uzenet += QStringLiteral("\r") + Ford("A mentés során hibák is előfordultak.");
    try {
        // The log is written after a faultless run too. The hint to read it follows the write, so
        // it appears only when there were errors and the log really exists; a failed write is
        // reported in its place.
        Iras(kxmswintools::CreateTempFileName(QStringLiteral("TVXESZEXP"), QStringLiteral(".log")), naplo.toUtf8());
        if (hibas)
            uzenet += QStringLiteral("\r") + Ford("Kérem, hogy tekintse meg a naplót!");
    } catch (const Exception& e) {
        uzenet += QStringLiteral("\r") + Ford("Napló mentési hiba: ") + e.Message();
    }
    frmTervixMsgDialog::TervixShowMessage(uzenet);
}

void TSzamListForm::LetroltszmlakpekPDFexportlsa1Click()
{
    if (!SQL->Active() || SQL->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford("Nincs mit exportálni!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(
            Ford("Ez a funkció egy mappába helyezi a listában szereplő számlák számlaképeit PDF formátumban.\r\nValóban futtatni"
                 " akarja az exportálást?\r\nFontos: az E-számlák esetében csak akkor lesz biztonsági tanúsítvánnyal ellátott a"
                 " PDF, amennyiben az e-számla már fel lett töltve a QorVantára!")))
        return;
    QString mappa;
    if (!SelectDirectory(Ford("Cél mappa"), QString(), mappa, this, true))
        return;
    // Tested once up front, so a bad folder gives one message instead of an error for each
    // invoice.
    const QFileInfo mi(mappa);
    if (!mi.isDir() || !mi.isWritable()) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A mappa nem írható!") + QStringLiteral("\r\n") + mappa);
        return;
    }
    // Only files count here; a folder holding nothing but subfolders raises no question.
    if (!QDir(mappa).entryList(QDir::Files).isEmpty()
        && !frmTervixMsgDialog::TervixQuestion(
            Ford("A mappában már vannak fájlok, amiket felül fogunk írni. Ennek ellenőre folytatja?")))
        return;
    QString hibak;
    // Adds one error and rewrites the whole log each time, so the file is complete up to the last
    // error even if the run breaks off. A failure to write it goes to the program's log and must
    // not leave the lambda, since it is also called from the catch of the loop. A non-empty hibak
    // later marks the run as faulty.
    const auto hiba = [&](const QString& Tetel, const QString& Szoveg) {
        hibak += QStringLiteral("\r\n - ") + Tetel + QStringLiteral("\r\n") + Szoveg;
        try {
            Iras(QDir(mappa).filePath(QStringLiteral("hibanaplo.txt")), hibak.toUtf8());
        } catch (const Exception& e) {
            TervixNaplo::NaplozHiba(e.Message());
        }
    };
    for (SQL->First(); !SQL->Eof(); SQL->Next()) {
        const int kod = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
        // Built before the try so that the catch can still name the invoice.
        const QString tetel = L("Számla kód/szám: ") + QString::number(kod) + QLatin1Char('/')
                              + SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString();
        try {
            const TFej f = FejOlvasas(kod);
            const QString fajl = SzamList::ExportFajlNev(mappa, f.Ceg, f.Szamlaszam);
            // Cuts the four characters of ".pdf", which ExportFajlNev must keep as its ending:
            // C3-SZ2024-15.pdf leaves C3-SZ2024-15, and the error text becomes
            // C3-SZ2024-15.hiba.txt beside it.
            const QString alap = fajl.left(fajl.size() - 4);
            QByteArray pdf;
            if (!PdfOlvasas(kod, pdf)) {
                const QString s = Ford("Nem létező számlakép rekord!");
                Iras(alap + QStringLiteral(".hiba.txt"), (tetel + QStringLiteral("\r\n") + s).toUtf8());
                hiba(tetel, s);
            } else if (pdf.isEmpty()) {
                const QString s = Ford("A tételhez tartozó számlakép üres!");
                Iras(alap + QStringLiteral(".hiba.txt"), (tetel + QStringLiteral("\r\n") + s).toUtf8());
                hiba(tetel, s);
            } else {
                Iras(fajl, pdf);
                // The PDF is kept in this case as well, with a warning next to it. An e-invoice in
                // state 0 gets both the .pdf and the .figy.txt, while a paper invoice gets just
                // the .pdf.
                if (f.ESzamla && !Feltoltott(f.Allapot)) {
                    const QString s = Ford("A számlakép nem használható e-Számlaként, mivel az állapota nem megfelelő (valószínűleg"
                                           " nincs biztonsági tanúsítvánnyal ellátva)!");
                    Iras(alap + QStringLiteral(".figy.txt"), (tetel + QStringLiteral("\r\n") + s).toUtf8());
                    hiba(tetel, s);
                }
            }
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(ExceptionMessage(e));
            hiba(tetel, Ford("Ismeretlen hiba: ") + ExceptionMessage(e));
        }
    }
    // The loop leaves the cursor past the last row; this puts the list back on its first row, not
    // on the one selected before.
    SQL->First();
    QString uzenet = Ford("Az exportálás véget ért!");
    if (!hibak.isEmpty())
        uzenet += QStringLiteral("\r\n") + Ford("A következő hibákat találtuk:\r\n") + hibak;
    frmTervixMsgDialog::TervixShowMessage(uzenet);
}

// Works on the current row only: the stored PDF goes to a temporary file, the mail editor opens
// with it attached, and the state changes only after a second confirmation.
void TSzamListForm::b_eszla_allapot_modClick()
{
    if (!SQL->Active() || SQL->IsEmpty())
        return;
    const int kod = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
    const TFej f = FejOlvasas(kod);
    if (!f.Van || !f.ESzamla) {
        frmTervixMsgDialog::TervixShowMessage(Ford("Nem e-számla!"));
        return;
    }
    // Narrower than Feltoltott: 30 is refused here, while 40 is accepted, so an invoice already
    // sent by hand can be sent again.
    if (f.Allapot != 20 && f.Allapot != 40) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A számla státusza nem megfelelő!"));
        return;
    }
    QString nev = f.Szamlaszam;
    // The customer sees this name on the attachment: 2024/15 becomes "2024-15 számla.pdf". The
    // backslash is turned into "-" here too, before the cleaning could make it "_".
    nev.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    nev = kxfilesystools::MakeValidFileName(nev, false, QStringLiteral("_"), false) + L(" számla.pdf");
    QByteArray pdf;
    if (!PdfOlvasas(kod, pdf)) {
        frmTervixMsgDialog::TervixShowMessage(Ford("Az e-számlához tartozó rekord nem található!"));
        return;
    }
    if (pdf.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A számlához tartozó PDF nem található!"));
        return;
    }
    // A folder of its own lets the file keep its readable name without meeting one from an earlier
    // sending.
    const QString fajl = QDir(kxmswintools::CreateUniqueTempFolder(QStringLiteral("TVXESZLA"))).filePath(nev);
    Iras(fajl, pdf);
    std::unique_ptr<TTervixQuery> p(
        CreateTervixQuery(nullptr, QStringLiteral("select company, szamlaemail from partner where code = :kod")));
    p->ParamByName(QStringLiteral("kod"))->SetAsInteger(f.Partner);
    p->Open();
    // Without a partner row the recipient is left empty and the editor still opens.
    const QString cimzett = p->IsEmpty() ? QString()
                                         : TervixUtils::EmailCimFormazas(p->FieldByName(QStringLiteral("company"))->AsString(),
                                                                         p->FieldByName(QStringLiteral("szamlaemail"))->AsString(),
                                                                         QStringLiteral("TO:"));
    if (!TervixEmail::EmailSzerkesztoMegnyitasa(L("Tisztelt Cím!\rÖnnek új e-számlája érkezett."), QStringLiteral("KSZ"), kod,
                                                f.Partner, false, L("E-számla"), cimzett, fajl))
        return;
    if (!frmTervixMsgDialog::TervixQuestion(Ford("Átállítja a számlát \"manuálisan küldött\" állapotúra?")))
        return;
    // 40 is the state the question calls sent by hand; for an invoice already in 40 the value
    // stays the same.
    DefaultPgConnection()->ExecSQL(QStringLiteral("update szamfo set allapot = 40 where kod = $1"), {kod});
    // Reopening shows the new state but loses the position, so the row is found again by the key
    // saved at the start.
    SQL->Close();
    SQL->Open();
    SQL->Locate(QStringLiteral("kod"), kod);
}
