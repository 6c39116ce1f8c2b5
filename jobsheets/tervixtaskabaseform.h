#pragma once
// The job-bag sheet: the base of every layout variant of the printed
// production sheet, the store of the rich-text notes the variants print and
// the choice of the variant for the installation and the job.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QTextEdit;
class TDataSet;
class TField;
class TQRRichText;
class TQuickRep;

// The rich-text notes of a job bag by index (0 printing, 1 prepress,
// 2 subcontracting, 3 delivery, 4 binding): the partner's standing note and
// the job bag's own note merged, stored as rich text per index.
class TRichEdit_Leiras_Kezelo : public QObject {
    Q_OBJECT
public:
    explicit TRichEdit_Leiras_Kezelo(QObject* AOwner = nullptr);
    ~TRichEdit_Leiras_Kezelo() override;

    QWidget* RichEditParent() const;
    void SetRichEditParent(QWidget* Parent);

    // Empties the store and the merging editor.
    void Torles();
    // Stores note aIndex: the partner's text, then the job bag's; printable
    // when the merged text is not empty. Either field may be null.
    void RichText_Tartalom_Letarolasa(int aIndex, TField* aPartnerCLOBMezo, TField* aHelyiCLOBMezo);
    // Loads note aIndex into a rich-text control of the report; oPrintable
    // false (and the control empty) when there is nothing to print.
    void QRRichText_Beallitasa(int aIndex, TQRRichText* aQRE, bool& oPrintable);
    // Whether note aIndex has something to print.
    bool Nyomtathato(int aIndex) const;

private:
    struct TBejegyzes {
        bool Nyomtathato = false;
        QString Tartalom;   // rich text (HTML of the merging editor)
    };
    std::map<int, TBejegyzes> FTarolo;
    QTextEdit* FRichEdit;
};

// A layout variant of the job-bag sheet. Callers drive it only through the
// virtual operations: Prepare loads one job bag into the form's data sets,
// Report hands out the report for preview, print or the archive, TaskaSQL
// gives the job-bag head row, UnPrepare closes the data sets again.
class TTervixTaskaBaseForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTervixTaskaBaseForm(QObject* AOwner = nullptr);
    ~TTervixTaskaBaseForm() override;

    virtual TQuickRep* Report();
    virtual TDataSet* TaskaSQL();
    // Loads the job bag numbered tsz; false with the error text when it
    // cannot. Archiv: rendering for the print archive, not for a person.
    virtual bool Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv);
    virtual void UnPrepare();

    TRichEdit_Leiras_Kezelo* RLK() const { return FRLK; }
    // Empties the note store and fills notes 0 to 4 from the job-bag head
    // row Fej (the partner's column, then the job bag's); nothing is stored
    // while Fej is closed.
    void JegyzetekLetarolasa(TDataSet* Fej);

    // "Ismeretlen táskaszám!" into vHibauzenet, shown when aMutassaAHibat.
    static void IsmeretlenTaskaszamHiba(bool aMutassaAHibat, QString& vHibauzenet);

    QString Taskaszam;
    int Taskakod = 0;

protected:
    // The last step before printing: logs the report's screen-resolution
    // adjustment as it was and switches it on.
    void AdjustScreenResBekapcsolas();
    bool FAdjustScreenRes = false;   // kept for the log: the engine lays out in report pixels anyway

private:
    TRichEdit_Leiras_Kezelo* FRLK;
};

namespace TaskaRiport {

// The layout variants, in the order of the choice's rules.
enum class TValtozat { Pack, Tolvenk, VJB, VQNX, Klise, MTekercs, Boritek, Alap };

// The variant for the installation and the job's technology code (-1 when
// the caller has none).
TValtozat Valtozat(int aTechKod);

// The creator of a variant's form; the sheet units register theirs at
// start-up. A variant without a creator falls back to the base sheet.
void Regisztralas(TValtozat Valtozat, std::function<TTervixTaskaBaseForm*()> Letrehozas);

// The plain text of the tool's properties of kind "T", trimmed; empty
// values left out when UresKihagy.
QString StancTulajdonsagok(int Kod, bool UresKihagy);

}  // namespace TaskaRiport

// The form of the variant that fits the installation and the job: one
// instance per variant, created on the first request and reused; nullptr
// when no sheet is registered at all.
TTervixTaskaBaseForm* TaskaRiportValasztas(int aTechKod);
