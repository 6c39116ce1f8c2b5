/*
 * Loads a saved invoice into the installation's single layout form and prints, previews or exports
 * it from there. The form is shared state: one call loads the invoice, a later one sets the copy
 * flags and runs the report, and an export then reads the same report, so no other invoice may be
 * loaded in between. KimenoSzamlaMegtekintes makes the usual round of check, load, printer
 * settings and run, while SzamlaPDF and UjProformaKimenet call it with TEszkoz::Elokeszites and
 * export afterwards. Each print, preview or export is followed by SorszamozasNaploLezaras with the
 * kind of output.
 */
#include "invoicing/output/szamlanyomtatas.h"
#include "hooks/kommunikaciohooks.h"

#include "ui/frmnyomtasicelvalasztasa.h"
#include "dispatch/notes/nyomtat.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixutils.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "invoicing/output/rszamlaalap.h"
#include "invoicing/output/szamlaelrendezes.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/report/quickrep.h"
#include "ui/frmgetvalue.h"
#include "ui/kxquickreptools.h"
#include "ui/tervixqrprevform.h"

#include <QFile>
#include <QVariant>

#include <map>
#include <memory>
#include "platform/core/utf8.h"

namespace szamlanyomtatas {

namespace {

using TervixRovid::Tr;
QString IgenNem(bool b) { return b ? L("igen") : L("nem"); }

}  // namespace

// Later calls return the same object with whatever was last loaded and set on it. The static map
// owns the form, so callers must not delete it.
TRSzamlaAlapForm* SzamlaFormLetrehozasa()
{
    // One layout per installation code, kept for the run of the program.
    static std::map<int, std::unique_ptr<TRSzamlaAlapForm>> formok;
    const int kod = TNyomdaProfil::Aktualis().Kod();
    std::unique_ptr<TRSzamlaAlapForm>& f = formok[kod];
    if (!f)
        f = std::make_unique<TRSzamlaAlapForm>(szamlaelrendezes::TelepitesElrendezese(kod));
    return f.get();
}

// The prefix picks the tables: "p" for proformas, empty for invoices. The next load replaces this
// one, as the form is shared.
void NyomtatandoSzamlaBetoltese(const QString& TablaPrefix, int SzamlaKod)
{
    SzamlaFormLetrehozasa()->KeszSzamlaBetoltese_Es_DataSetek_Beallitasa(TablaPrefix, SzamlaKod);
}

// Runs the invoice already in the shared form and loads none itself, so NyomtatandoSzamlaBetoltese
// must come first. Cancelling the device or the copies question returns before the form is
// touched.
bool SzamlaNyomtatasa(const QString& ForrasAblak, bool Masolat, TEszkoz Eszkoz, int Peldany)
{
    TervixNaplo::Naploz(L("Számla nyomtatása eljárás kezdete.\nAblak: ") + ForrasAblak + L("\nMásolat: ")
                        + IgenNem(Masolat) + L("\nEszköz: ") + QString::number(static_cast<int>(Eszkoz))
                        + L("\nNyomtatandó: ") + QString::number(Peldany));
    TRSzamlaAlapForm* f = SzamlaFormLetrehozasa();
    if (Eszkoz == TEszkoz::Kerdes) {
        TervixNaplo::Naploz(L("Nincs megadott cél eszköz - dialógus lesz."));
        // The answer is taken by its number. Zero means nothing was chosen, and a number without a
        // case below ends in the default branch and prints nothing.
        Eszkoz = static_cast<TEszkoz>(Nyomtat::NyomtatasiModKerdes());
        if (Eszkoz == TEszkoz::Kerdes)
            return false;
    }
    // Only a real print asks for the count. The other devices take -1 as it is, and preparing
    // raises it to 1.
    if (Eszkoz == TEszkoz::Nyomtato && Peldany == -1) {
        TervixNaplo::Naploz(L("Nem volt megadva példányszám, bekérjük."));
        int db = 1;
        if (!frmGetValue::GetIntegerValue(Tr("Példányszám"), Tr("Példányszám:"), db, false, 1, 99))
            return false;
        Peldany = db;
        TervixNaplo::Naploz(L("Új példányszám: ") + QString::number(Peldany));
    }
    f->Forras_Ablak = ForrasAblak;
    // The form outlives the run, so the mark of an earlier test print has to be taken off here.
    f->Proba = false;
    TQuickRep* r = f->Report();
    // The report object is reused; pages prepared for an earlier run must not be shown or exported
    // as this invoice.
    r->ClearPrepared();
    switch (Eszkoz) {
    case TEszkoz::Nyomtato:
    case TEszkoz::Elokeszites:
        TervixNaplo::Naploz(L("Mód: nyomtatás/PDF."));
        f->SzamlaDBCaption = Tr("A számla") + L(" ") + QString::number(std::max(1, Peldany)) + L(" ") +
                             Tr("példányban készült") + L(".");
        f->Masolat = Masolat;
        // A count below 1 still gives one copy: -1 or 0 becomes 1, while 3 stays 3 both here and
        // in the caption above.
        f->Darab = std::max(1, Peldany);
        f->Osszes = f->Darab;
        // For TEszkoz::Elokeszites the work stops with the form set up. The caller exports the
        // report and then closes the numbering log itself.
        if (Eszkoz == TEszkoz::Nyomtato) {
            r->Print();
            f->SorszamozasNaploLezaras(L("Print"));
        }
        break;
    case TEszkoz::Proba:
        TervixNaplo::Naploz(L("Mód: előszámla."));
        f->SzamlaDBCaption = L("!") + Tr("PRÓBA") + L("! ") + Tr("példány");
        f->Darab = f->Osszes = 1;
        // A test print is not a copy, whatever the caller passed in Masolat.
        f->Masolat = false;
        f->Proba = true;
        r->PreviewModal();
        f->SorszamozasNaploLezaras(L("Preview"));
        // Cleared after the window closes, so that the test caption does not stay on the kept
        // form.
        f->SzamlaDBCaption.clear();
        break;
    case TEszkoz::Elonezet:
    case TEszkoz::ElonezetGombokNelkul:
    case TEszkoz::ESzamlaElonezet:
        TervixNaplo::Naploz(L("Mód: megtekintés."));
        f->SzamlaDBCaption.clear();
        f->Darab = f->Osszes = 1;
        // What is shown on the screen counts as a copy; the Masolat argument has no effect in this
        // branch.
        f->Masolat = true;
        if (Eszkoz == TEszkoz::ElonezetGombokNelkul) {
            // Both must be called before PreviewModal, since that call returns only when the
            // preview is over.
            TervixQRPrevForm::HidePrintButtonOnce();
            TervixQRPrevForm::HidePdfExportButtonOnce();
        }
        r->PreviewModal();
        f->SorszamozasNaploLezaras(L("Preview"));
        f->SzamlaDBCaption.clear();
        break;
    default:
        TervixNaplo::Naploz(L("Számla nyomtatása eljárás vége."));
        return false;
    }
    TervixNaplo::Naploz(L("Számla nyomtatása eljárás vége."));
    return true;
}

// Raises an exception for an unknown code before anything is loaded. The e-invoice preview
// replaces the asked device only for a real invoice that is not merely being prepared: PDF export
// must get through, and a proforma's code belongs to pszamfo, so looking it up in szamfo could hit
// a different invoice.
void KimenoSzamlaMegtekintes(const QString& ForrasAblak, int SzamlaKod, bool Masolat, int Peldany, TEszkoz Eszkoz,
                             bool Proforma)
{
    TervixNaplo::Naploz(L("Kimenő számla előnézet meghívása. Paraméterek: \nSzámla kód: ") + QString::number(SzamlaKod)
                        + L("\nMásolat: ") + IgenNem(Masolat) + L("\nProforma: ") + IgenNem(Proforma)
                        + L("\nCél eszköz: ") + QString::number(static_cast<int>(Eszkoz)) + L("\nNyomtatandó: ")
                        + QString::number(Peldany));
    // Goes into the SQL text as a table name prefix, which a parameter cannot carry. It can only
    // be "p" or empty; the code itself is bound.
    const QString prefix = Proforma ? L("p") : QString();
    if (!TervixQuery::SQLHasRows(L("select 1 from ") + prefix + L("szamfo where kod = :kod"), {L("kod")}, {SzamlaKod}))
        throw Exception(Format(L("Nem létező számla (kód: %d)!"), {SzamlaKod}));
    NyomtatandoSzamlaBetoltese(prefix, SzamlaKod);
    TervixNaplo::Naploz(L("Nyomtatandó példányszám: ") + QString::number(Peldany));
    TRSzamlaAlapForm* f = SzamlaFormLetrehozasa();
    f->Forras_Ablak = ForrasAblak;
    TTervixEgyediTalcaInfoRec cel;
    const bool vanCel = frmNyomtasiCelValasztasa::NyomtatoBeallitasBetoltese(L("Szamla.SzamlaNyomtatas"), cel);
    TKXQRPrinterSettingsRecord mentett;
    TQRPrinterSettings& ps = f->Report()->PrinterSettings;
    if (vanCel) {
        // The settings belong to the report that is kept between runs, so they are saved before
        // the workstation's target overwrites them.
        kxquickreptools::StorePrinterSettings(mentett, &ps, true);
        // The tray as the printer names it; a tray it lacks is left to its default.
        ps.UseCustomBinCode = cel.TalcaKod >= 0;
        // A negative tray code means none: -1 switches the custom code off above and is stored as
        // 0 here.
        ps.CustomBinCode = std::max(0, cel.TalcaKod);
        ps.CustomBinSource = cel.TalcaNev;
        ps.PrinterIndex = kxquickreptools::FindPrinterIndex(cel.NyomtatoNev);
        ps.Duplex = cel.DuplexMod > 0;
        ps.ExtendedDuplex = cel.DuplexMod;
    }
    // Puts the printer settings back when the function is left, also by an exception. It refers to
    // mentett and must be declared after it, so that it is destroyed first.
    struct TVissza {
        bool Kell;
        const TKXQRPrinterSettingsRecord& R;
        ~TVissza()
        {
            if (Kell)
                kxquickreptools::RestorePrinterSettings(R);
        }
    } vissza{vanCel, mentett};
    // An e-invoice is only shown: the customer gets the copy the portal signs.
    SzamlaNyomtatasa(ForrasAblak, Masolat,
                     Eszkoz != TEszkoz::Elokeszites && !Proforma && IsESzamlaKod(SzamlaKod) ? TEszkoz::ESzamlaElonezet
                                                                                            : Eszkoz,
                     Peldany);
    TervixNaplo::Naploz(L("Kimenő számla előnézet vége."));
}

bool ESzamlazasBekapcsolva() { return GlobalOpcioTabla()->ReadBool(L("ESzamla.Bekapcsolva"), false); }

// With the switch off the database is not asked at all. A null eszamla counts as no e-invoice.
bool IsESzamlaKod(int SzamlaKod)
{
    if (!ESzamlazasBekapcsolva())
        return false;
    QVariant e;
    TervixQuery::GetSQLValue(L("select eszamla from szamfo where kod = :kod"), {L("kod")}, {SzamlaKod}, QString(), e);
    return e.toBool();
}

// The export works on the shared form, so it has to follow the preparation directly. The invoice
// is prepared as an original, not as a copy.
QByteArray SzamlaPDF(int SzamlaKod, bool Proforma, int Peldany)
{
    KimenoSzamlaMegtekintes(L("PDF"), SzamlaKod, false, Peldany, TEszkoz::Elokeszites, Proforma);
    TRSzamlaAlapForm* f = SzamlaFormLetrehozasa();
    QByteArray pdf = f->Report()->ExportToPDFBytes();
    f->SorszamozasNaploLezaras(L("PDF"));
    return pdf;
}

void UjProformaKimenet(int Kod, int Peldany, int Valasz)
{
    if (Valasz != mrYes) {
        // Any count but 0 prints; -1 also goes this way and makes SzamlaNyomtatasa ask for the
        // copies.
        if (Peldany != 0) {
            KimenoSzamlaMegtekintes(QStringLiteral("ÚJ SZÁMLA"), Kod, false, Peldany, TEszkoz::Nyomtato, true);
            return;
        }
        QVariant szam;
        TervixQuery::GetSQLValue(L("select szamlaszam from pszamfo where kod = :kod"), {L("kod")}, {Kod}, QString(), szam);
        frmTervixMsgDialog::TervixShowMessage(L("A proforma számla száma: ") + szam.toString());
        return;
    }
    TervixNaplo::Naploz(L("PDF mentése."));
    KimenoSzamlaMegtekintes(QStringLiteral("ÚJ SZÁMLA"), Kod, false, 1, TEszkoz::Elokeszites, true);
    TRSzamlaAlapForm* f = SzamlaFormLetrehozasa();
    const QString fajl = TervixUtils::GetTempKonyvtar() + L("/Profszamla") + QString::number(Kod) + L(".pdf");
    // Deletes the temporary PDF when the function is left, also after a failed write or an
    // exception. The file therefore exists only until the composer call below has returned.
    struct TTorles {
        QString Fajl;
        ~TTorles() { QFile::remove(Fajl); }
    } torles{fajl};
    // The result is kept so that the numbering log is closed before a failed write raises the
    // exception.
    const bool irva = f->Report()->ExportToPDF(fajl);
    f->SorszamozasNaploLezaras(L("PDF"));
    if (!irva)
        throw Exception(L("A PDF nem írható: ") + fajl);
    QVariant szam, partner;
    TervixQuery::GetSQLValue(L("select szamlaszam from pszamfo where kod = :kod"), {L("kod")}, {Kod}, QString(), szam);
    TervixQuery::GetSQLValue(L("select partner from pszamfo where kod = :kod"), {L("kod")}, {Kod}, QString(), partner);
    TTervixPartnerData p;
    p.MegNyitas(partner.toInt(), true);
    QString html;
    TervixUtils::SzovegHTMLbe(GlobalOpcioTabla()->ReadText(L("szamla.profemail"), QString()), true, QString(), html);
    // Without a registered composer the result is false. That and a failed send are only logged,
    // since the proforma is already saved.
    const bool elment = KommunikacioHooks.EmailSzerkesztoMegnyitasaProc &&
                        KommunikacioHooks.EmailSzerkesztoMegnyitasaProc(
                            html, L("---"), 0, partner.toInt(), false, szam.toString() + L(" számú proforma számla"),
                            TervixUtils::EmailCimFormazas(p.daCegnev(), p.daSzamlaEmail(), L("TO:")), fajl);
    TervixNaplo::Naploz(elment ? L("Sikeres levél küldés.") : L("A  levél küldés nem sikerült!"));
}

}  // namespace szamlanyomtatas
