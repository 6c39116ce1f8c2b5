#pragma once
// The tab-separated accounting export of a period (installation family 1):
// the partners and lines of the outgoing and incoming invoices and the
// bank items of payments, each file windows-1250 with CRLF, tab between
// fields, dates and numbers in the files' own fixed Hungarian form. The
// files are written under temporary names and renamed only when all of
// them are written; only then is the period marked done (utolsofeladas)
// and each invoice recorded as posted, so none is exported twice.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_feladastolvenk.h"

#include <QString>
#include <QStringList>

#include <filesystem>

class TOctx_Feladas;
class TTervixQuery;

// "Feladás": the period, the nine codes, the main folder and the
// accountant's address, kept in the options; "OK" exports the period.
class TFeladasTolvenkForm : public TTervixDevExForm, public Ui::TFeladasTolvenkForm {
    Q_OBJECT
public:
    explicit TFeladasTolvenkForm(QObject* AOwner = nullptr);
    ~TFeladasTolvenkForm() override;

    // The codes as the edits hold them.
    void KodokAtadasa(TOctx_Feladas& Kodok) const;
    // Exports the period: its messages in one box, then "Kész."; an
    // error is shown and nothing is marked done.
    void btnOKClick();
    // Every control back to its option.
    void Mentes();
    // "Pénztár feladás": the cash-desk vouchers of a period as an HTML table.
    void btnPenztarClick();
};

namespace FeladasTolvenk {

// The period's folder under the main folder: "yyyymmdd-yyyymmdd".
std::filesystem::path ExportKonyvtar(const std::filesystem::path& FoKonyvtar, TDateTime Tol, TDateTime Ig);

struct TExportEredmeny {
    std::filesystem::path Konyvtar;
    // The files written, in the order written.
    QStringList Fajlok;
    // Missing partner data and invoices left out as already exported.
    QStringList Uzenetek;
};

// Writes the period's files with the codes of Kodok into the period's
// folder; raises on any failure with no file renamed, nothing recorded
// and utolsofeladas unchanged.
TExportEredmeny Export(TDateTime Tol, TDateTime Ig, const std::filesystem::path& FoKonyvtar, const TOctx_Feladas& Kodok);

// The cash-desk vouchers of the active company from Tol to the end of the
// day Ig: szam, datum, partnernev, bevetel, kiadas, partner, letrehozva
// shown in that order; the query opened.
void PenztarLekerdezes(TTervixQuery* Q, TDateTime Tol, TDateTime Ig);

// A value as the files hold it: tabs and line breaks become blanks.
QString Mezo(const QString& Ertek);

}  // namespace FeladasTolvenk
